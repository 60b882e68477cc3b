// One of the four relic slots of the relic panel: the relic's icon, a lock while it is not
// found, the select frame, the equipped marker and the enhance marker.
#pragma once

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine
class NotificationItem;
class RelicItem;

class RelicUIItem final : public engine::Behaviour {
public:
    RelicItem* item = nullptr;
    engine::Event<RelicItem*> ChoseRelic;

    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::Object* _lock = nullptr;
    engine::Object* _selectFrame = nullptr;
    engine::Object* _equipped = nullptr;
    NotificationItem* _notification = nullptr;

    void SetData(RelicItem* relic);
    void Select();
    void Deselect();
    void SetEquip();
    void SetNotification(EnumData::CurrencyType type);
};
