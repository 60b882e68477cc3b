// The modal backdrop: a dark layer that takes every press. Panels shown on it are stacked;
// only the top one lies above the backdrop, the others wait in their own places below it.
#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Object;
}
class BlackBack;

class RayLockerBack final : public engine::Behaviour {
public:
    struct Entry {
        engine::Object* panel = nullptr;
        engine::Object* parent = nullptr;
        int position = 0;
    };

    ~RayLockerBack() override;
    void OnEnable() override;
    void Update() override;

    void SetBack(engine::Object* panel, engine::Object* parent, int position);
    void Remove();
    void RemoveAll();

    const std::vector<Entry>& stack() const { return _childs; }
    engine::Object* top() const { return _childs.empty() ? nullptr : _childs.back().panel; }
    // A panel stands on the backdrop and is shown: the screen behind it takes no input.
    bool covering() const;
    // True while panels are being moved; their show hooks must not restack them then.
    bool moving() const { return _moving > 0; }

    // Panels that talk to this backdrop, so that neither side dangles when one goes.
    void Track(BlackBack* b);
    void Forget(BlackBack* b);
    void ForgetPanel(engine::Object* panel);

private:
    void PutBack(const Entry& e);
    void PutBackAll();
    void PlaceOnTop(const Entry& e);

    std::vector<Entry> _childs;
    std::vector<BlackBack*> _tracked;
    float _second = 0;
    int _moving = 0;
};
