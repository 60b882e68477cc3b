// The relic panel of one type: its four relics in slots, the shown relic's level, bonuses
// and effect, and the enhance and equip buttons; next and previous cycle the slots.
#pragma once

#include <functional>
#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class RelicBase;
class RelicItem;
class RelicUIItem;

class ChoseRelicPanel final : public engine::Behaviour {
public:
    RelicBase* _relicBase = nullptr;
    std::vector<RelicUIItem*> _relicUI; // the four slots
    engine::ui::Text* _nameText = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _levelText = nullptr;
    engine::ui::Text* _typeText = nullptr;
    engine::ui::Image* _typeIcon = nullptr;
    engine::ui::Text* _descriptionText = nullptr;
    engine::ui::Text* _atkText = nullptr;
    engine::ui::Text* _hpText = nullptr;
    engine::ui::Text* _priceText = nullptr;
    engine::ui::Text* _shovelText = nullptr;
    engine::ui::Button* _enhanceButton = nullptr;
    engine::ui::Button* _equipButton = nullptr;
    engine::Object* _unowned = nullptr;
    std::function<void()> open;      // shows the panel
    std::function<void()> onEnhance; // the owned totals follow the new level

    int _choseIndex = -1;
    int _indexUI = 0;

    // Binds the slots, buttons and shovel changes; called once by the scene.
    void Init();
    void ShowRelics(EnumData::RelicType type);
    void GetRelicInfo(RelicItem* relic);
    void SetUIText(RelicItem* relic);
    void GetItemIndex(RelicItem* relic);
    void SetEnhancePrice();
    void Enhance();
    void Equip();
    void NexItem(bool isNext);
    RelicItem* shown() const;

private:
    engine::Subscription _subs;
};
