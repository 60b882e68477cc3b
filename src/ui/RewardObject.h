// One reward slot: back (rarity) sprite, icon and count of a reward.
#pragma once

#include <optional>

#include "core/RewardItem.h"
#include "engine/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class RewardObject final : public engine::Behaviour {
public:
    std::optional<RewardItem> _item; // authored: shown with _rwCount when the slot starts
    int _rwCount = 0;
    engine::ui::Image* _back = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _countText = nullptr;

    void Start() override;
    void SetReward(const RewardItem& item, int count);
};
