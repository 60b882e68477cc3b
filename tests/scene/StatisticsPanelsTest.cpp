// The settings panel's number rows and the statistics page in the real main scene, tapped the
// way a player does: a notation rewrites the figures already on screen and is kept with the
// settings; STATISTICS opens the page over the settings, and its figures fit the window.
#include "scene/StatisticsPanels.h"

#include "MainSceneFixture.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SaveData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Chart.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

const std::string kHealth = "Canvas/Panels/PowerUpsPanel/Content/List/PowerUp_Health/Value";

class StatisticsPanelsTest : public MainSceneFixture {
protected:
    // The panels move onto the backdrop while they show: their parts are taken beforehand.
    void TakeParts() {
        settings = Find("Canvas/Modals/SettingsPanel");
        page = Find("Canvas/Modals/StatisticsPanel");
        ASSERT_TRUE(settings && page);
    }
    template <class T> T* Part(engine::Object* panel, const std::string& path) {
        engine::Object* o = panel->Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    void OpenSettings() {
        Button* open = Get<Button>("Canvas/SettingsButton");
        ASSERT_TRUE(open);
        Tap(*open);
        Step(0.3);
        ASSERT_TRUE(settings->activeInHierarchy());
    }
    engine::Object* settings = nullptr;
    engine::Object* page = nullptr;
};

TEST_F(StatisticsPanelsTest, ANotationTappedRewritesTheScreenAndIsKept) {
    Boot(R"({"sPwData":{"pwItemsLvl":[0,400,0,0,0,0,0,0]},"sCurrency":{"coins":2.5e15}})");
    TakeParts();
    Text* coins = Get<Text>("Canvas/Currencies/Coins/Value");
    Text* health = Get<Text>(kHealth);
    Button* scientific = Part<Button>(settings, "NotationRow/Notation_Scientific");
    Button* engineering = Part<Button>(settings, "NotationRow/Notation_Engineering");
    ASSERT_TRUE(coins && health && scientific && engineering);
    EXPECT_EQ(coins->text, "2.5aa");
    const std::string lettersHealth = health->text;
    OpenSettings();
    EXPECT_EQ(Tap(*scientific), scientific) << "the button takes the tap";
    EXPECT_EQ(GameData::settings.notation, 1);
    EXPECT_EQ(coins->text, "2.5e15");
    EXPECT_NE(health->text, lettersHealth) << "the market's figures are written again";
    EXPECT_NE(health->text.find('e'), std::string::npos) << health->text;
    Tap(*engineering);
    EXPECT_EQ(coins->text, "2.5e15");
    EventManager::AddCoins(-2.35e15, false);
    EXPECT_EQ(coins->text, "150e12");
    // Kept with the settings: the next start writes numbers the same way.
    ASSERT_TRUE(SaveData::Save("auto", SaveData::Moment::last));
    const std::string saved = *prefs.Get("auto");
    EXPECT_NE(saved.find("\"notation\":2"), std::string::npos);
    host.reset();
    scene::ResetGameStatics();
    Boot(saved);
    EXPECT_EQ(MyString::notation(), MyString::Notation::engineering);
    EXPECT_EQ(Get<Text>("Canvas/Currencies/Coins/Value")->text, "150e12");
}

TEST_F(StatisticsPanelsTest, TheStatisticsButtonOpensThePageOverTheSettings) {
    Boot(R"({"sLevel":{"level":6},"sStats":{"kills":1234567,"days":[{"day":0,"level":2},{"day":1,"level":6}]},)"
         R"("sDateValue":{"dayInGame":1}})");
    TakeParts();
    Button* open = Part<Button>(settings, "StatisticsButton");
    Button* close = Part<Button>(page, "StatisticsPanelClose");
    auto* chart = Part<engine::ui::Chart>(page, "LevelChart");
    ASSERT_TRUE(open && close && chart);
    std::vector<Text*> values;
    for (int i = 0; i < 13; ++i) values.push_back(Part<Text>(page, "Figure_" + std::to_string(i) + "/Value"));
    for (Text* t : values) ASSERT_TRUE(t);
    OpenSettings();
    Tap(*open);
    Step(0.3);
    ASSERT_TRUE(page->activeInHierarchy());
    EXPECT_EQ(values[2]->text, "1.23m") << "enemies defeated";
    EXPECT_EQ(values[1]->text, "7") << "the highest level";
    EXPECT_EQ(chart->points.size(), 2u);
    EXPECT_TRUE(OnCanvas(*chart));
    for (Text* t : values) EXPECT_TRUE(OnCanvas(*t));
    // The page's figures move while it is shown: the play time with the clock.
    const std::string before = values[0]->text;
    Step(2.1);
    EXPECT_NE(values[0]->text, before);
    // Its X goes back to the settings underneath (a finger is down a frame before it lifts).
    const engine::Vec2 at = Centre(*close);
    pointer.Press(0, at);
    Step(kFrame);
    pointer.Release(0, at);
    Step(0.3);
    EXPECT_FALSE(page->activeSelf());
    EXPECT_TRUE(settings->activeInHierarchy());
}

} // namespace
