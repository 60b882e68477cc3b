// A dungeon's entry on the hub: its entry count (keys, else rewarded entries), level, the
// button that opens its start panel, and the markers that say an entry is waiting.
#pragma once

#include <string>

#include "core/EnumData.h"
#include "dungeons/DungeHandler.h"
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

class DungeUIItem final : public engine::Behaviour {
public:
    int _index = 0;
    EnumData::DungeonType _type = EnumData::DungeonType::goldRush;
    engine::ui::Image* _keyIcon = nullptr;
    engine::ui::Button* _startButton = nullptr;
    engine::ui::Text* _keyCountText = nullptr;
    engine::ui::Text* _levelText = nullptr;
    engine::Object* _locker = nullptr;
    engine::Object* _keyNotification = nullptr;
    engine::Object* _adNotification = nullptr;
    std::string _keySprite = "icon_key", _adSprite = "icon_gift";
    std::string _keyButtonSprite = "button_green", _adButtonSprite = "button_blue";
    int _maxLevel = 0;

    void Init();
    void SetIndex(int index, const DungeHandler::DungeData& data);
    void UpdateData();
    void OnEnable() override { UpdateData(); }

private:
    engine::Subscription _subs;
    bool _init = false;
};
