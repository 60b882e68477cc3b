// The settings panel: music and sound sliders, the mute toggle, and the web links.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine::ui {
class Slider;
class Toggle;
} // namespace engine::ui

class Settings final : public engine::Behaviour {
public:
    engine::ui::Slider* _musicSlider = nullptr;
    engine::ui::Slider* _soundSlider = nullptr;
    engine::ui::Toggle* _muteToggle = nullptr;

    void Awake() override;
    void OnSoundSlider(float value);
    void OnMusicSlider(float value);
    void OnMuteToggle(bool isOn);
    // Opens an authored web address in the system browser (web addresses only).
    bool FollowToURL(const std::string& url);
};
