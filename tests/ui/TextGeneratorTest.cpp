// The floating-text pool: copies, the ready list, flights and the refused extra text.
#include "ui/TextGenerator.h"

#include <algorithm>
#include <memory>

#include "GameFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/FlyText.h"
#include "ui/RectSizeForText.h"

namespace {

class TextGeneratorTest : public GameFixture {
protected:
    // A pool of `count` under "Battle", made from a template with a text and an icon child.
    TextGenerator* MakePool(int count, bool fixParent = false) {
        templ = std::make_unique<engine::Object>("FlyTemplate");
        auto* text = templ->AddComponent<engine::ui::Text>();
        text->fontSize = 20;
        text->color = {10, 20, 30, 255};
        auto* icon = templ->CreateChild("Icon")->AddComponent<engine::ui::Image>();
        auto* fly = templ->AddComponent<FlyText>();
        fly->_icon = icon;
        fly->_speed = 2; // half a second a flight
        fly->_spread = 10;
        fly->_distance = -50;
        fly->_fixParent = fixParent;

        battle = Scene().CreateChild("Battle");
        battle->localPosition = {100, 100};
        engine::Object* poolObj = battle->CreateChild("Pool");
        auto* pool = poolObj->AddComponent<TextGenerator>();
        pool->_flyText = templ.get();
        pool->_count = count;
        Step(1.0 / 60); // Start fills the pool
        return pool;
    }
    std::unique_ptr<engine::Object> templ;
    engine::Object* battle = nullptr;
};

TEST_F(TextGeneratorTest, FillsThePoolWithReadyCopiesThatOwnTheirParts) {
    TextGenerator* pool = MakePool(5);
    ASSERT_EQ(pool->texts().size(), 5u);
    EXPECT_EQ(pool->readyCount(), 5u);
    EXPECT_EQ(pool->object()->childCount(), 5u);
    // Each copy's icon is its own child, not the template's.
    ASSERT_TRUE(pool->StartFly("12", false, {50, 60}, "coin"));
    FlyText* t = nullptr;
    for (FlyText* f : pool->texts())
        if (f->flying()) t = f;
    ASSERT_NE(t, nullptr);
    auto* icon = t->object()->Find("Icon")->GetComponent<engine::ui::Image>();
    EXPECT_EQ(icon->sprite, "coin");
    EXPECT_TRUE(icon->object()->activeSelf());
    EXPECT_EQ(templ->Find("Icon")->GetComponent<engine::ui::Image>()->sprite, "");
}

TEST_F(TextGeneratorTest, ASixthTextWhileFiveFlyIsNotShown) {
    TextGenerator* pool = MakePool(5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(pool->StartFly("hit", false, {0, 0})) << i;
    EXPECT_FALSE(pool->StartFly("sixth", false, {0, 0}));
    int showingSixth = 0;
    for (FlyText* f : pool->texts())
        if (f->object()->GetComponent<engine::ui::Text>()->text == "sixth") ++showingSixth;
    EXPECT_EQ(showingSixth, 0);
    // Once the flights land, the pool serves again.
    Step(0.6);
    EXPECT_EQ(pool->readyCount(), 5u);
    EXPECT_TRUE(pool->StartFly("again", false, {0, 0}));
}

// The texts in the air, by what they read.
std::vector<std::string> Flying(const TextGenerator& pool) {
    std::vector<std::string> out;
    for (FlyText* f : pool.texts())
        if (f->flying()) out.push_back(f->object()->GetComponent<engine::ui::Text>()->text);
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(TextGeneratorTest, HitsOnOneTargetWithinTheWindowRiseAsOneSum) {
    TextGenerator* pool = MakePool(8);
    pool->_mergeWindow = 0.2f;
    int boss = 0, other = 0;
    ASSERT_TRUE(pool->AddAmount(&boss, 1500, false, {50, 60}));
    Step(0.1);
    ASSERT_TRUE(pool->AddAmount(&boss, 500, false, {50, 60}));
    ASSERT_TRUE(pool->AddAmount(&other, 7, false, {80, 60})); // another target has its own
    EXPECT_EQ(Flying(*pool), (std::vector<std::string>{"2k", "7"}));
    // A critical hit joining the sum shows it in the critical style.
    ASSERT_TRUE(pool->AddAmount(&boss, 250, true, {50, 60}));
    for (FlyText* f : pool->texts())
        if (f->_key == &boss) {
            EXPECT_EQ(f->object()->GetComponent<engine::ui::Text>()->text, "2.25k");
            EXPECT_EQ(f->object()->GetComponent<engine::ui::Text>()->fontSize, 40);
        }
    // Past the window a new number starts.
    Step(0.15);
    ASSERT_TRUE(pool->AddAmount(&boss, 3, false, {50, 60}));
    EXPECT_EQ(Flying(*pool), (std::vector<std::string>{"2.25k", "3", "7"}));
}

TEST_F(TextGeneratorTest, WithEveryNumberUpTheSmallestGivesWayToALargerOne) {
    struct Case {
        const char* name;
        double next;
        std::vector<std::string> after;
        bool shown;
    };
    const Case cases[] = {
        {"a larger number takes the smallest's place", 50, {"20", "30", "50"}, true},
        {"a smaller one is dropped", 5, {"10", "20", "30"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextGenerator* pool = MakePool(8);
        pool->_maxAlive = 3;
        int a = 0, b = 0, d = 0, e = 0;
        ASSERT_TRUE(pool->AddAmount(&a, 10, false, {0, 0}));
        ASSERT_TRUE(pool->AddAmount(&b, 30, false, {0, 0}));
        ASSERT_TRUE(pool->AddAmount(&d, 20, false, {0, 0}));
        EXPECT_EQ(pool->AddAmount(&e, c.next, false, {0, 0}), c.shown);
        EXPECT_EQ(Flying(*pool), c.after);
        EXPECT_EQ(pool->flyingCount(), 3u);
        // The one that gave way is back in the pool, ready for later.
        Step(0.6);
        EXPECT_EQ(pool->readyCount(), 8u);
        TearDown();
        SetUp();
    }
}

TEST_F(TextGeneratorTest, AFlightMovesFromStartToSpreadEndAndReturnsHome) {
    TextGenerator* pool = MakePool(1);
    FlyText* t = pool->texts()[0];
    auto* text = t->object()->GetComponent<engine::ui::Text>();
    ASSERT_TRUE(pool->StartFly("999", true, {200, 300}));
    // A bonus text doubles the size and takes the bonus colour.
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->color.r, t->_bonusColor.r);
    const engine::Vec2 end = t->endPoint();
    EXPECT_GE(end.x, 190);
    EXPECT_LE(end.x, 210);
    EXPECT_FLOAT_EQ(end.y, 250);
    // It left the pool, so the pool's owner moving does not carry it.
    EXPECT_EQ(t->object()->parent(), battle);
    Step(0.25);
    EXPECT_TRUE(t->flying());
    const engine::Vec2 mid = t->object()->position();
    EXPECT_NEAR(mid.y, 300 - 50 * t->progress(), 2.0f);
    EXPECT_LT(mid.y, 300);
    Step(0.3);
    EXPECT_FALSE(t->flying());
    EXPECT_EQ(text->text, "");
    EXPECT_EQ(text->color.a, 255);
    EXPECT_EQ(t->object()->parent(), pool->object());
    EXPECT_EQ(t->object()->position(), (engine::Vec2{200, 300}));
    // The next plain text is back at the template's size and colour.
    ASSERT_TRUE(pool->StartFly("1", false, {0, 0}));
    EXPECT_EQ(text->fontSize, 20);
    EXPECT_EQ(text->color, (engine::Color{10, 20, 30, 255}));
}

// A number over an enemy at the right edge flies inside the screen, the whole of its text
// included; one in the open is left where it was asked for.
TEST_F(TextGeneratorTest, TextsStayInsideTheirBoundsForTheWholeFlight) {
    TextGenerator* pool = MakePool(1);
    FlyText* t = pool->texts()[0];
    auto* text = t->object()->GetComponent<engine::ui::Text>();
    text->size = {60, 30};
    text->pivot = {0.5f, 0.5f};
    const engine::Rect bounds{0, 0, 540, 520};
    t->_bounds = bounds;
    struct Row {
        const char* what;
        const char* message;
        bool bonus;
        engine::Vec2 at;
        bool moved; // the flight starts elsewhere than asked
    } rows[] = {
        {"in the open", "12", false, {270, 300}, false},
        {"right edge", "12", false, {535, 300}, true},
        {"right edge, a wide bonus number", "123.45k", true, {500, 300}, true},
        {"left edge", "12", false, {3, 300}, true},
        {"near the top: it starts where asked and stops rising at the edge", "12", false, {270, 40}, false},
        {"above the top", "12", false, {270, 4}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_TRUE(pool->StartFly(r.message, r.bonus, r.at));
        const float halfW = std::max(text->size.x, RectSizeForText::PreferredWidth(*text)) / 2;
        EXPECT_EQ(t->object()->position() != r.at, r.moved);
        while (t->flying()) {
            const engine::Vec2 p = t->object()->position();
            EXPECT_GE(p.x - halfW, bounds.x - 1e-3f);
            EXPECT_LE(p.x + halfW, bounds.x + bounds.w + 1e-3f);
            EXPECT_GE(p.y - text->size.y / 2, bounds.y - 1e-3f);
            Step(1.0 / 60);
        }
    }
}

TEST_F(TextGeneratorTest, FlightsRunOnScaledTimeAndWaitWhileFrozen) {
    TextGenerator* pool = MakePool(1, true);
    FlyText* t = pool->texts()[0];
    ASSERT_TRUE(pool->StartFly("x", false));
    EXPECT_EQ(t->object()->parent(), pool->object()); // fixed parent stays
    engine::Time::timeScale = 0;
    Step(2);
    EXPECT_TRUE(t->flying());
    EXPECT_FLOAT_EQ(t->progress(), 0);
    engine::Time::timeScale = 1;
    Step(0.6);
    EXPECT_FALSE(t->flying());
}

TEST_F(TextGeneratorTest, DestroyingThePoolMidFlightTakesItsTextsAlong) {
    TextGenerator* pool = MakePool(2);
    ASSERT_TRUE(pool->StartFly("x", false, {0, 0}));
    pool->object()->Destroy();
    Step(1.0 / 60);
    // The flying copy sat outside the pool and went too; nothing dangles.
    EXPECT_EQ(battle->childCount(), 0u);
    Step(1);
}

} // namespace
