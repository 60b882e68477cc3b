// The main screen's shell: named areas for the battle, counters, exclusive tabs, the modal
// settings panel and its wiring to the mixer's parameters, and the keyboard routes.
#include "scene/MainScreen.h"

#include "GameFixture.h"
#include "battle/Controll.h"
#include "core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/CurrencyUIItem.h"
#include "ui/MultiCloser.h"
#include "ui/RayLockerBack.h"

namespace {

// Builds the main screen without the rest of the game scene and drives it through a pointer,
// direct calls and raised events. The refs point into objects the scene owns after SetUp, and
// results are read back from the panels, the mixer parameters and the saved settings.
class MainScreenTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Authored detached, then woken as a scene is, the way the scene loader does it.
        auto shell = std::make_unique<engine::Object>("Shell");
        refs = scene::BuildMainScreen(*shell);
        Scene().AddChild(std::move(shell));
        // One frame runs before any test reads or presses the new widgets.
        Step(1.0 / 60);
    }
    // The tab component and its button share one object; the index must be below the six panels.
    engine::ui::Button* TabButton(size_t i) { return refs.panels[i].tab->object()->GetComponent<engine::ui::Button>(); }
    scene::MainScreenRefs refs;
    engine::ui::Pointer pointer;
};

TEST_F(MainScreenTest, ProvidesTheAreasTheBattleFills) {
    ASSERT_NE(refs.battleView, nullptr);
    EXPECT_EQ(refs.battleView->name(), "BattleView");
    EXPECT_EQ(refs.levelInfo->name(), "LevelInfo");
    EXPECT_EQ(refs.battleView->position(), (engine::Vec2{0, 0}));
    ASSERT_EQ(refs.panels.size(), 6u);
    // The battle view must not swallow presses: taps there belong to the battlefield.
    EXPECT_EQ(pointer.HitTest({270, 300}), nullptr);
    EXPECT_NE(pointer.HitTest(refs.coinCounter), nullptr);
}

TEST_F(MainScreenTest, CountersShowTheBalances) {
    EventManager::AddCoins(2500, false);
    EventManager::AddGems(40, false);
    EXPECT_EQ(refs.coins->_text->text, "2.5k");
    EXPECT_EQ(refs.gems->_text->text, "40");
}

TEST_F(MainScreenTest, TabsAreExclusiveAndTapsReachThem) {
    const engine::Rect r0 = TabButton(0)->screenRect();
    // Press and release at the same point with the same pointer id make up one tap.
    pointer.Press(0, r0.center());
    pointer.Release(0, r0.center());
    EXPECT_TRUE(refs.panels[0].panel->activeSelf());
    const engine::Rect r3 = TabButton(3)->screenRect();
    pointer.Press(0, r3.center());
    pointer.Release(0, r3.center());
    EXPECT_FALSE(refs.panels[0].panel->activeSelf());
    EXPECT_TRUE(refs.panels[3].panel->activeSelf());
    EXPECT_EQ(refs.panels[3].title->text, "Summon");
    // A press on the open panel stays on it.
    EXPECT_NE(pointer.HitTest(refs.panels[3].contentRect.center()), nullptr);
    // The result tells whether there was anything to close: true for the open panel, then false
    // once none is left.
    EXPECT_TRUE(refs.screen->CloseTop());
    EXPECT_FALSE(refs.panels[3].panel->activeSelf());
    EXPECT_FALSE(refs.screen->CloseTop());
    refs.screen->OpenTab(5);
    EXPECT_TRUE(refs.panels[5].panel->activeSelf());
}

TEST_F(MainScreenTest, SettingsOpenOnTheBackdropAndDriveTheMixer) {
    const engine::Rect gear = refs.settingsButton->screenRect();
    pointer.Press(0, gear.center());
    pointer.Release(0, gear.center());
    ASSERT_TRUE(refs.settingsPanel->activeSelf());
    EXPECT_TRUE(refs.backdrop->object()->activeSelf());
    EXPECT_EQ(refs.backdrop->top(), refs.settingsPanel);
    // The bar under the backdrop cannot be pressed.
    EXPECT_EQ(pointer.HitTest(TabButton(0)->screenRect().center())->object(), refs.backdrop->object());

    refs.muteToggle->SetIsOn(true);
    EXPECT_FLOAT_EQ(audio.GetParameter("MasterVolume"), -80);
    const engine::Rect slider = engine::ui::Pointer::VisibleRect(*refs.musicSlider);
    // A second pointer id stands for another finger. A quarter of the way along gives -60, as a
    // linear range from -80 to 0 would: -80 + 80 / 4.
    pointer.Press(1, {slider.x + slider.w / 4, slider.center().y});
    pointer.Release(1, {slider.x + slider.w / 4, slider.center().y});
    EXPECT_FLOAT_EQ(refs.musicSlider->value(), -60);
    EXPECT_FLOAT_EQ(audio.GetParameter("SoundsVolume"), -60); // the music slider's parameter
    // Moving the slider also lifts the mute set above, and the new volume is written to the
    // settings as well as the mixer.
    EXPECT_FALSE(refs.muteToggle->isOn());
    EXPECT_FLOAT_EQ(GameData::settings.musicVolume, -60);

    EXPECT_TRUE(refs.screen->CloseTop());
    EXPECT_FALSE(refs.settingsPanel->activeSelf());
    // The backdrop has to go with its last panel, or it would keep blocking the tab bar.
    EXPECT_FALSE(refs.backdrop->object()->activeSelf());
}

// Raises the position event directly, without the pointer, so the closing seen here comes from the
// reported position alone. The same outside point is ignored right after opening and closes the
// panel half a second later.
TEST_F(MainScreenTest, ATapOutsideTheSettingsClosesThemOnceSettled) {
    refs.screen->OpenSettings();
    ASSERT_TRUE(refs.settingsPanel->activeSelf());
    Controll::getPositionEvent.Raise({10, 10}); // the opening tap's own report
    EXPECT_TRUE(refs.settingsPanel->activeSelf());
    Step(0.5);
    Controll::getPositionEvent.Raise({270, 420}); // inside
    EXPECT_TRUE(refs.settingsPanel->activeSelf());
    Controll::getPositionEvent.Raise({10, 10});
    EXPECT_FALSE(refs.settingsPanel->activeSelf());
}

TEST_F(MainScreenTest, TheNumberKeysStillOpenTabsAfterAPanelLeftTheBackdropWithoutClosing) {
    // A panel hidden by its own tap-outside closer, not through the backdrop: the backdrop
    // gives up a second later and must leave nothing behind that holds the bar.
    refs.screen->OpenSettings();
    Step(0.5);
    Controll::getPositionEvent.Raise({10, 10});
    ASSERT_FALSE(refs.settingsPanel->activeSelf());
    Step(1.1);
    EXPECT_FALSE(refs.backdrop->object()->activeSelf());
    ASSERT_TRUE(scene::PressKey(&Scene(), "4"));
    EXPECT_TRUE(refs.panels[3].panel->activeSelf());
    // A second time round, and once more with the panel hidden by hand.
    refs.screen->OpenSettings();
    refs.settingsPanel->SetActive(false);
    Step(1.1);
    ASSERT_TRUE(scene::PressKey(&Scene(), "2"));
    EXPECT_TRUE(refs.panels[1].panel->activeSelf());
    EXPECT_TRUE(refs.backdrop->stack().empty());
}

// The root never joins a scene and no frame runs, so these are the values the builder itself sets:
// a bar that fills sideways, starting empty.
TEST_F(MainScreenTest, LoadingScreenHasItsTextAndBar) {
    engine::Object root("Loading");
    scene::LoadingRefs l = scene::BuildLoadingScreen(root);
    ASSERT_NE(l.text, nullptr);
    EXPECT_EQ(l.text->text, "Loading... 0%");
    EXPECT_EQ(l.bar->fillMethod, engine::ui::FillMethod::horizontal);
    EXPECT_FLOAT_EQ(l.bar->fillAmount, 0);
}

} // namespace
