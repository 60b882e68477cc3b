// The buttons that take a rewarded placement, in the real main scene: on the desktop there
// are no videos, so each says what it gives and shows the gift icon; none says "watch" or
// shows a video.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "app/common/Script.h"
#include "core/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

class PlacementButtonsTest : public MainSceneFixture {
protected:
    engine::Object* At(const std::string& target) {
        std::string error;
        engine::Object* o = app::FindTarget(*host->root(), target, error);
        EXPECT_NE(o, nullptr) << error;
        return o;
    }
    static bool HasGift(engine::Object& o) {
        std::vector<Image*> images;
        o.GetComponentsInChildren(images, true);
        return std::any_of(images.begin(), images.end(), [](const Image* i) { return i->sprite == "icon_gift"; });
    }
    // No text of the tree asks the player to watch anything, no image is a video.
    void ExpectNoWatchAnywhere() {
        std::vector<Text*> texts;
        host->root()->GetComponentsInChildren(texts, true);
        for (const Text* t : texts) {
            std::string upper = t->text;
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            EXPECT_EQ(upper.find("WATCH"), std::string::npos) << app::PathOf(*t->object()) << ": " << t->text;
        }
        std::vector<Image*> images;
        host->root()->GetComponentsInChildren(images, true);
        for (const Image* i : images)
            EXPECT_TRUE(i->sprite != "icon_ad" && i->sprite != "icon_video") << app::PathOf(*i->object());
    }
};

TEST_F(PlacementButtonsTest, EveryPlacementButtonSaysWhatItGivesWithAGift) {
    Boot();
    struct Case {
        const char* button;
        const char* label; // the text below the button that names the gift
        const char* gives; // how that text starts
    } cases[] = {
        {"IdleBonusPanel/IdleWatch", "Label", "CLAIM"},
        {"RoulettePanel/Watch", "Label", "BONUS SPIN"},
        {"CoinBoxBanner/Claim", "Label", "CLAIM"},
        {"GemBoxBanner/Claim", "Label", "CLAIM"},
        {"Gift0/Watch", "Gives", "BONUS"},
        {"AdSummonPanel/Watch", "Label", "SUMMON"},
        {"SummonRow_Gear/AdHolder/Ad", "Label", "FREE"},
        {"Tool_Axe/Ad", "Label", "+"},
        {"Tool_Bomb/Ad", "Label", "+"},
        {"NoAxePanel/Watch", "Label", "+"},
        {"InResearch/ResearchAdSkip", "Label", "-30 min"},
        {"Blessing_money/Watch", "Duration", ""},
        {"SpeedBoost/Speed", "Label", "x2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::Object* b = At(c.button);
        if (!b) continue;
        EXPECT_NE(b->GetComponent<Button>(), nullptr);
        EXPECT_TRUE(HasGift(*b));
        engine::Object* label = b->Find(c.label);
        ASSERT_NE(label, nullptr);
        const std::string text = label->GetComponent<Text>()->text;
        EXPECT_TRUE(text.starts_with(c.gives)) << text;
    }
    EXPECT_EQ(At("Tool_Axe/Ad/Label")->GetComponent<Text>()->text, "+10 AXES");
    ExpectNoWatchAnywhere();
}

// With the keys of the day spent, the dungeon's rewarded entry is a bonus entry with a gift.
TEST_F(PlacementButtonsTest, ARewardedDungeonEntryIsABonusEntry) {
    Boot();
    ASSERT_FALSE(GameData::dungeData.empty());
    GameData::dungeData[1].keys = 0;
    GameData::dungeData[1].adCount = 2;
    ASSERT_NE(Tap(*At("DungeonsTab")->GetComponent<Button>()), nullptr);
    ASSERT_NE(Tap(*At("Dungeon_bossRush/Enter")->GetComponent<Button>()), nullptr);
    Step(0.1);
    ASSERT_TRUE(At("DungeonStartPanel")->activeInHierarchy());
    EXPECT_EQ(At("DungeonStartPanel/Start/Label")->GetComponent<Text>()->text, "BONUS ENTRY");
    EXPECT_EQ(At("DungeonStartPanel/KeyIcon")->GetComponent<Image>()->sprite, "icon_gift");
    ExpectNoWatchAnywhere();
}

} // namespace
