// Sound settings: the crossed mixer names, mute, saved values at start, and web links.
#include "core/Settings.h"

#include "GameFixture.h"
#include "core/MyString.h"
#include "core/Sounds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

// Drives the sound settings through their real sliders and toggle, then reads the results back
// from the audio parameters and from GameData::settings. Make fills the three pointers; a test
// that builds its own Settings, as the notation test does, leaves them null.
class SettingsTest : public GameFixture {
protected:
    // Values that should count as saved have to be in GameData::settings before this call, because
    // activating the object at the end is what applies them.
    Settings* Make() {
        engine::Object& root = Scene();
        music = root.CreateChild("Music")->AddComponent<engine::ui::Slider>();
        sound = root.CreateChild("Sound")->AddComponent<engine::ui::Slider>();
        for (auto* s : {music, sound}) {
            // The range is in place before Settings awakes, so saved values such as -25 and -15
            // already fit the sliders when they arrive.
            s->minValue = -80;
            s->maxValue = 0;
        }
        mute = root.CreateChild("Mute")->AddComponent<engine::ui::Toggle>();
        engine::Object* obj = root.CreateChild("Settings");
        obj->SetActive(false);
        auto* st = obj->AddComponent<Settings>();
        st->_musicSlider = music;
        st->_soundSlider = sound;
        st->_muteToggle = mute;
        obj->SetActive(true); // awakes now, with its references set
        return st;
    }
    engine::ui::Slider* music = nullptr;
    engine::ui::Slider* sound = nullptr;
    engine::ui::Toggle* mute = nullptr;
};

TEST_F(SettingsTest, MusicSliderDrivesSoundsVolumeAndUnmutes) {
    Make();
    mute->SetIsOn(true);
    EXPECT_EQ(audio.GetParameter("MasterVolume"), -80);
    EXPECT_TRUE(GameData::settings.mute);
    // One slider move while muted has to do three things: set its own volume, switch the toggle
    // off and bring MasterVolume back from -80 to 0.
    music->SetValue(-20);
    EXPECT_EQ(audio.GetParameter("SoundsVolume"), -20);
    EXPECT_FALSE(mute->isOn());
    EXPECT_EQ(audio.GetParameter("MasterVolume"), 0);
    EXPECT_FALSE(GameData::settings.mute);
    EXPECT_EQ(GameData::settings.musicVolume, -20);
    sound->SetValue(-30);
    // The crossing is in the mixer names alone: the sound slider drives MusicVolume, yet its value
    // is saved as soundVolume.
    EXPECT_EQ(audio.GetParameter("MusicVolume"), -30);
    EXPECT_EQ(GameData::settings.soundVolume, -30);
}

TEST_F(SettingsTest, SavedValuesApplyAtStartAndMuteSurvives) {
    // The first number belongs to the sound slider and the second to the music slider, so -15 and
    // -25 also show whether the two were swapped on the way in.
    GameData::settings = {-15, -25, true};
    Make();
    EXPECT_EQ(music->value(), -25);
    EXPECT_EQ(sound->value(), -15);
    // Moving a slider by hand unmutes, so setting the sliders at start must not count as such a
    // move, or a saved mute would be lost.
    EXPECT_TRUE(mute->isOn());
    EXPECT_EQ(audio.GetParameter("SoundsVolume"), -25);
    EXPECT_EQ(audio.GetParameter("MusicVolume"), -15);
    EXPECT_EQ(audio.GetParameter("MasterVolume"), -80);
    EXPECT_TRUE(GameData::settings.mute);
}

TEST_F(SettingsTest, NotationButtonsChooseAndTheSavedChoiceAppliesAtStart) {
    GameData::settings.notation = 2;
    std::vector<engine::ui::Button*> buttons;
    for (const char* name : {"Letters", "Scientific", "Engineering"})
        buttons.push_back(Scene().CreateChild(name)->AddComponent<engine::ui::Button>());
    engine::Object* obj = Scene().CreateChild("Settings");
    obj->SetActive(false);
    auto* st = obj->AddComponent<Settings>();
    st->_notationButtons = buttons;
    obj->SetActive(true);
    EXPECT_EQ(MyString::notation(), MyString::Notation::engineering);
    // Engineering notation keeps the exponent a multiple of three, so 1.5e14 becomes 150e12;
    // scientific notation further down gives 1.5e14 for the same number.
    EXPECT_EQ(MyString::Suffixation(1.5e14), "150e12");
    EXPECT_EQ(buttons[2]->sprite, st->_onSprite);
    EXPECT_EQ(buttons[0]->sprite, st->_offSprite);
    buttons[1]->Click();
    EXPECT_EQ(GameData::settings.notation, 1);
    EXPECT_EQ(MyString::Suffixation(1.5e14), "1.5e14");
    EXPECT_EQ(buttons[1]->sprite, st->_onSprite);
    EXPECT_EQ(buttons[2]->sprite, st->_offSprite);
}

// A saved setting the game does not know is dropped at load, and the message names it.
TEST(SettingsDataTest, UnknownNotationIsDroppedToLetters) {
    // The known choices run from 0 to 2, so 3 and -1 are the nearest values outside on either
    // side.
    const struct {
        int32_t saved, kept;
        bool dropped;
    } rows[] = {{0, 0, false}, {2, 2, false}, {3, 0, true}, {-1, 0, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.saved);
        SettingsData s;
        s.notation = r.saved;
        const std::string message = s.HoldToRange();
        EXPECT_EQ(s.notation, r.kept);
        EXPECT_EQ(message.find("notation") != std::string::npos, r.dropped) << message;
    }
}

TEST_F(SettingsTest, OnlyWebAddressesOpen) {
    Settings* st = Make();
    EXPECT_TRUE(st->FollowToURL("https://example.org/privacy"));
    EXPECT_FALSE(st->FollowToURL("file:///etc/passwd"));
    EXPECT_FALSE(st->FollowToURL("javascript:alert(1)"));
    // The scheme is right here, but the space in the address is enough to refuse it.
    EXPECT_FALSE(st->FollowToURL("https://example.org/a b"));
}

TEST_F(SettingsTest, ButtonClickPicksTheCue) {
    auto* s = Scene().CreateChild("Sounds")->AddComponent<Sounds>();
    EXPECT_EQ(Sounds::chooseSound, s);
    EXPECT_EQ(audio.music, "backGroundSmith");
    s->ButtonClick(2);
    s->ButtonClick(1);
    // 7 has no cue of its own and falls to the general button sound.
    s->ButtonClick(7);
    EXPECT_EQ(audio.played, (std::vector<std::string>{"buyAtCoins", "buttonCraftFigth", "otherButtons"}));
}

TEST_F(SettingsTest, RandomPitchDoesNotRestartAFreshSound) {
    auto* s = Scene().CreateChild("Sounds")->AddComponent<Sounds>();
    SoundSource src{"enemyHit"};
    s->RandomPitch(src, 0.1f);
    EXPECT_GE(src.pitch, 0.9f);
    EXPECT_LE(src.pitch, 1.1f);
    s->RandomPitch(src, 0.1f); // still within its first 0.1 s
    EXPECT_EQ(audio.played.size(), 1u);
    // 0.15 s is past the 0.1 s in which a repeat is held back, so the next call plays again.
    Step(0.15);
    s->RandomPitch(src, 0.1f);
    EXPECT_EQ(audio.played.size(), 2u);
}

} // namespace
