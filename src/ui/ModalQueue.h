// One pop-up at a time: pop-ups that come on their own (a reward, a change of power, the
// defeat) show one after another. One that comes while another is up waits in line and
// shows once everything before it has closed. Pop-ups the queue serves must sit below its
// object, which stays active.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Object;
}
class RayLockerBack;

class ModalQueue final : public engine::Behaviour {
public:
    // Panels the player opened on it are up too, for pop-ups that must not cover them.
    RayLockerBack* _backdrop = nullptr;

    // Asks to show the pop-up whose own object is `panel` (it is up while shown): `show`
    // runs at once when nothing is up and nobody waits, else when its turn comes. With
    // `overPanels` it waits for the queue's pop-ups only, not for the player's panels: it
    // answers a press made in one of them. A pop-up with `yield` is a passing notice: it
    // waits like the others, but one that does not yield takes its place at once, after
    // `yield` has hidden it.
    void Request(engine::Object* panel, std::function<void()> show, bool overPanels = false,
                 std::function<void()> yield = {});
    // The pop-up goes: what it still waits for is dropped.
    void Forget(engine::Object* panel);
    size_t waiting() const { return _line.size(); }

    void Update() override;

private:
    struct Entry {
        engine::Object* panel = nullptr;
        std::function<void()> show;
        bool overPanels = false;
        bool yields = false;
    };
    struct Known {
        engine::Object* panel = nullptr;
        std::function<void()> yield;
    };
    bool Up(const Entry& e) const;
    void Pump();

    std::vector<Known> _known; // every pop-up that has asked
    std::deque<Entry> _line;
};
