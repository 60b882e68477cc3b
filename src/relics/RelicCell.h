// The slot of one relic type on the search screen: locked until a relic of the type has
// been found, then empty until one is equipped, then showing the equipped relic, whose
// effect it switches on (and the replaced relic's off).
#pragma once

#include <functional>

#include "core/EnumData.h"
#include "engine/Behaviour.h"

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine
class NotificationItem;
class RelicItem;
struct RelicTypeItem;

class RelicCell final : public engine::Behaviour {
public:
    EnumData::RelicType _type = EnumData::RelicType::book;
    engine::ui::Image* _back = nullptr;
    engine::ui::Image* _icon = nullptr;     // the equipped relic
    engine::ui::Image* _typeIcon = nullptr; // the type, shown while locked and beside the relic
    engine::ui::Image* _placeholder = nullptr;
    engine::ui::Text* _levelText = nullptr;
    engine::ui::Text* _typeText = nullptr; // the type's name under the slot
    engine::Object* _lock = nullptr;
    NotificationItem* _readyNotification = nullptr;   // unlocked with an empty slot
    NotificationItem* _enhanceNotification = nullptr; // the equipped relic's enhance is affordable
    std::string _lockedSprite = "relic_cell_locked";
    std::string _radySprite = "relic_cell_ready";
    std::string _radyTypeSprite = "relic_slot_empty";
    std::string _setSprite = "relic_cell_set";
    // Opens the relic panel for the type, showing the given relic (null: the panel's choice).
    std::function<void(EnumData::RelicType, RelicItem*)> openPanel;

    EnumData::RelicType type() const { return _type; }
    bool isRady() const { return _isRady; }
    RelicItem* relic() const { return _relic; }

    // The type's own icon and name, once the catalogue is known.
    void SetType(const RelicTypeItem& type);
    void SetRady();
    void SetData(RelicItem* relic);
    void OnClick();
    void SetNotification(EnumData::CurrencyType type);
    // Shows the equipped relic's level again (after an enhance).
    void RefreshLevel();

private:
    RelicItem* _relic = nullptr;
    bool _isRady = false;
};
