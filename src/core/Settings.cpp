// Sound and number settings, kept in the game state.
#include "core/Settings.h"

#include "core/GameData.h"
#include "core/MyString.h"
#include "core/Sounds.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

// Connects the panel's controls to the sound mixer, the number format and GameData::settings.
// Awake subscribes the handlers, then puts the saved values into the controls and applies them
// directly. After that, each handler applies a change at once and records it in the settings. Null
// controls are skipped.
void Settings::Awake() {
    if (_musicSlider) _musicSlider->onValueChanged += [this](float v) { OnMusicSlider(v); };
    if (_soundSlider) _soundSlider->onValueChanged += [this](float v) { OnSoundSlider(v); };
    if (_muteToggle) _muteToggle->onValueChanged += [this](bool on) { OnMuteToggle(on); };
    for (size_t i = 0; i < _notationButtons.size(); ++i)
        if (_notationButtons[i]) _notationButtons[i]->onClick += [this, i] { OnNotation(static_cast<int>(i)); };
    // The saved values are applied as they are: moving a slider switches mute off, so
    // restoring the sliders through their handlers would lose a saved mute.
    const SettingsData saved = GameData::settings;
    if (_musicSlider) _musicSlider->SetValueWithoutNotify(saved.musicVolume);
    if (_soundSlider) _soundSlider->SetValueWithoutNotify(saved.soundVolume);
    if (_muteToggle) _muteToggle->SetIsOnWithoutNotify(saved.mute);
    Sounds::SetMusicVolume(saved.musicVolume);
    Sounds::SetSoundsVolume(saved.soundVolume);
    Sounds::Mute(saved.mute);
    // Must run before ShowNotation, which reads the notation back from MyString; a saved value
    // that is no notation thus highlights the letters button.
    MyString::SetNotation(static_cast<MyString::Notation>(saved.notation));
    ShowNotation();
}

void Settings::OnSoundSlider(float value) {
    Sounds::SetSoundsVolume(value);
    // Switching the toggle off reaches OnMuteToggle, which unmutes the mixer and clears the saved
    // mute; without a toggle, a mute stays on.
    if (_muteToggle) _muteToggle->SetIsOn(false);
    GameData::settings.soundVolume = value;
}

void Settings::OnMusicSlider(float value) {
    Sounds::SetMusicVolume(value);
    if (_muteToggle) _muteToggle->SetIsOn(false);
    GameData::settings.musicVolume = value;
}

void Settings::OnMuteToggle(bool isOn) {
    Sounds::Mute(isOn);
    GameData::settings.mute = isOn;
}

void Settings::OnNotation(int index) {
    // With three notations, index 2 selects engineering and 3 is ignored, so no invalid number
    // reaches the settings from here.
    if (index < 0 || index >= MyString::kNotationCount) return;
    if (Sounds::chooseSound) Sounds::chooseSound->ButtonClick(0);
    GameData::settings.notation = index;
    MyString::SetNotation(static_cast<MyString::Notation>(index));
    ShowNotation();
}

void Settings::ShowNotation() {
    const auto chosen = static_cast<size_t>(MyString::notation());
    // A button's position is its notation value, so a null entry still holds its slot: with
    // scientific chosen, index 1 gets _onSprite.
    for (size_t i = 0; i < _notationButtons.size(); ++i)
        if (_notationButtons[i]) _notationButtons[i]->sprite = i == chosen ? _onSprite : _offSprite;
}

bool Settings::FollowToURL(const std::string& url) { return engine::Services::urlOpener().Open(url); }
