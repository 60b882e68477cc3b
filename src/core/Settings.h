// The settings panel: music and sound sliders, the mute toggle, the number notation, and the
// web links.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine::ui {
class Button;
class Slider;
class Toggle;
} // namespace engine::ui

class Settings final : public engine::Behaviour {
public:
    engine::ui::Slider* _musicSlider = nullptr;
    engine::ui::Slider* _soundSlider = nullptr;
    engine::ui::Toggle* _muteToggle = nullptr;
    // One button per notation, in MyString::Notation order; the chosen one wears _onSprite.
    std::vector<engine::ui::Button*> _notationButtons;
    std::string _onSprite = "button_green";
    std::string _offSprite = "button_blue";

    void Awake() override;
    void OnSoundSlider(float value);
    void OnMusicSlider(float value);
    void OnMuteToggle(bool isOn);
    // Writes every number from now on in notation `index` (a MyString::Notation value) and
    // keeps the choice in the settings.
    void OnNotation(int index);
    // Opens an authored web address in the system browser (web addresses only).
    bool FollowToURL(const std::string& url);

private:
    void ShowNotation();
};
