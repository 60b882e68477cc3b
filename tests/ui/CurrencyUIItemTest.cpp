// Currency counters follow the hub's balance reports for their own currency.
#include "ui/CurrencyUIItem.h"

#include "GameFixture.h"
#include "engine/ui/Text.h"

namespace {

// Checks that a counter's label shows the balance of its own currency. Each test sets up a balance
// or a counter, runs one frame so that the label gets its first text, and then drives changes
// through EventManager or MyString. The label is read straight after such a call, with no further
// frame, so updates have to arrive within the call itself.
class CurrencyUIItemTest : public GameFixture {
protected:
    CurrencyUIItem* MakeCounter(EnumData::CurrencyType type, bool suffix, std::string prefix = "",
                                std::string post = "") {
        // The fields are filled in after AddComponent, so they must be set before the first Step,
        // when the counter first writes its text.
        engine::Object* o = Scene().CreateChild("Counter");
        text = o->AddComponent<engine::ui::Text>();
        auto* c = o->AddComponent<CurrencyUIItem>();
        c->_currency = type;
        c->isSuffixation = suffix;
        c->_prefix = std::move(prefix);
        c->_suffix = std::move(post);
        return c;
    }
    // Label of the counter made last; another MakeCounter call replaces it.
    engine::ui::Text* text = nullptr;
};

TEST_F(CurrencyUIItemTest, StartShowsTheCurrentBalanceAndFollowsChanges) {
    GameData::currency.coins = 1234.5;
    MakeCounter(EnumData::CurrencyType::coins, true, "$", " coins");
    Step(1.0 / 60);
    EXPECT_EQ(text->text, "$1.23k coins");
    EventManager::AddCoins(1e6, true);
    // 1234.5 + 1e6 = 1001234.5, which at two decimals is 1.00m, written without the zeros.
    EXPECT_EQ(text->text, "$1m coins");
    // Other currencies leave it alone.
    EventManager::AddGems(5, true);
    EXPECT_EQ(text->text, "$1m coins");
}

// Another notation chosen in the settings: the counter writes the balance it shows again at
// once, without waiting for the next change.
TEST_F(CurrencyUIItemTest, ANewNotationRewritesTheShownBalance) {
    GameData::currency.coins = 2.5e15;
    MakeCounter(EnumData::CurrencyType::coins, true);
    Step(1.0 / 60);
    EXPECT_EQ(text->text, "2.5aa");
    MyString::SetNotation(MyString::Notation::engineering);
    EXPECT_EQ(text->text, "2.5e15");
    MyString::SetNotation(MyString::Notation::scientific);
    // 2.5e15 reads the same in both exponent notations; 1e14 tells them apart, since engineering
    // keeps exponents to multiples of three (100e12).
    EventManager::AddCoins(-2.4e15, false);
    EXPECT_EQ(text->text, "1e14");
}

TEST_F(CurrencyUIItemTest, PlainNumbersWithoutSuffixes) {
    GameData::currency.gems = 25000;
    MakeCounter(EnumData::CurrencyType::gems, false);
    Step(1.0 / 60);
    EXPECT_EQ(text->text, "25000");
    struct Row {
        // 1e20 is beyond the 64-bit integer range, so a conversion through such an integer would
        // fail here.
        double v;
        const char* text;
    } rows[] = {{0, "0"}, {7, "7"}, {12.5, "12.5"}, {-3, "-3"}, {1e20, "100000000000000000000"}};
    for (auto& r : rows) {
        SCOPED_TRACE(r.v);
        EXPECT_EQ(CurrencyUIItem::PlainNumber(r.v), r.text);
    }
}

TEST_F(CurrencyUIItemTest, ADestroyedCounterStopsListening) {
    CurrencyUIItem* c = MakeCounter(EnumData::CurrencyType::coins, true);
    Step(1.0 / 60);
    // Counted after the first frame, with the counter already subscribed, and compared as a
    // difference so other listeners don't matter.
    const size_t before = EventManager::SetCurrency.Count();
    const size_t notationBefore = MyString::notationChanged.Count();
    c->object()->Destroy();
    Step(1.0 / 60);
    EXPECT_EQ(EventManager::SetCurrency.Count(), before - 1);
    EXPECT_EQ(MyString::notationChanged.Count(), notationBefore - 1);
    EventManager::AddCoins(1, true); // must not reach the dead counter
}

} // namespace
