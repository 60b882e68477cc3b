// One blessing row: activation button, level and progress, power, timer.
#pragma once

#include <string>

#include "core/EnumData.h"
#include "engine/Behaviour.h"

namespace engine {
// Ties one row's widgets to the blessing at its index. The pointers are wired from outside and the
// methods test them before use, so a partly wired row still works.
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

class RewardAdService;

class BlessingItem final : public engine::Behaviour {
public:
    // Also the position of the row's entry in GameData::blessings.
    int index = 0; // its BlessingType
    engine::ui::Button* _watchAd = nullptr;
    engine::ui::Text* _lvlText = nullptr;
    engine::ui::Text* _rwToLvlText = nullptr;
    engine::ui::Image* _bar = nullptr;
    engine::ui::Text* _powerText = nullptr;
    engine::ui::Text* _timerText = nullptr;
    engine::ui::Text* _cdTime = nullptr;
    engine::Object* _activete = nullptr;
    engine::Object* _buttonIcon = nullptr;
    RewardAdService* _adManager = nullptr;
    // Empty until Awake builds it; WatchAd passes it to the ad service.
    std::string _rwId;

    static std::string TypeName(int index);
    // "+40%" for a factor of 1.4.
    static std::string BonusText(float factor);

    void Awake() override;
    void SetData();
    void SetTime(int overTime);
    void SetCdTime(int cd);
    void WatchAd();

private:
    void SetActiveLook(int overTime);
};
