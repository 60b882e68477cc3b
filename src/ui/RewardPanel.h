// The reward pop-up: rewards queue up and show one at a time with the pop-up's "start"
// then looping "idle" animation; the tap-to-close hint appears after a second.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Object;
class SkeletonAnimation;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

class ModalQueue;

class RewardPanel final : public engine::Behaviour {
public:
    struct RewardData {
        std::string icon;
        int count = 0;
        std::string caption; // read instead of the count when set (a hero has no count)
    };

    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _countText = nullptr;
    engine::Object* _tapToClose = nullptr;
    engine::SkeletonAnimation* _animation = nullptr; // optional
    engine::Object* _panel = nullptr;                // null: this object
    ModalQueue* _queue = nullptr;                    // optional: the pop-up waits its turn in it

    ~RewardPanel() override;

    void SetData(const std::string& icon, int count, const std::string& caption = {});
    void Close();
    // Shown with its tap-to-close hint up: a close now is what the player asked for.
    bool CanClose();

    const std::deque<RewardData>& queue() const { return _rData; }
    static std::string CountText(int count);

private:
    void ShowFirst();
    engine::Object* panel();

    std::deque<RewardData> _rData;
    uint64_t _tapTimer = 0;
};
