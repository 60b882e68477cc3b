// Exclusive panel buttons: opening one closes the others.
#include "ui/MultiCloser.h"

#include "GameFixture.h"
#include "engine/ui/Button.h"
#include "ui/BlackBack.h"
#include "ui/RayLockerBack.h"

namespace {

// Builds buttons that each own a separate panel and checks that opening one closes whichever was
// open. Make wires a button, its panel and its badge; tests then drive them through the button,
// through the closer directly or through the static CloseAll. Open state shows in three places
// that have to agree: the panel's active flag, the button sprite and the badge.
class MultiCloserTest : public GameFixture {
protected:
    MultiCloser* Make(const char* name) {
        engine::Object* panel = Scene().CreateChild(std::string(name) + "Panel");
        // Panels start hidden, so an active panel later can only come from an open.
        panel->SetActive(false);
        engine::Object* o = Scene().CreateChild(name);
        auto* button = o->AddComponent<engine::ui::Button>();
        button->sprite = "tab";
        auto* c = o->AddComponent<MultiCloser>();
        c->_openObject = panel;
        c->_closeSprite = "tab_close";
        c->_notification = o->CreateChild("Badge");
        return c;
    }
};

TEST_F(MultiCloserTest, AtMostOnePanelIsOpen) {
    MultiCloser* c[3] = {Make("A"), Make("B"), Make("C")};
    Step(1.0 / 60); // Start hooks the buttons
    auto openCount = [&] {
        int n = 0;
        for (auto* x : c) n += x->_openObject->activeSelf() ? 1 : 0;
        return n;
    };
    // Goes through the button itself, which proves the hook made in the frame above; later calls
    // use the closer directly.
    c[0]->object()->GetComponent<engine::ui::Button>()->Click();
    EXPECT_TRUE(c[0]->isOpen());
    EXPECT_EQ(c[0]->object()->GetComponent<engine::ui::Button>()->sprite, "tab_close");
    // The badge is hidden while its panel is open and returns on close.
    EXPECT_FALSE(c[0]->_notification->activeSelf());

    c[1]->Click();
    EXPECT_FALSE(c[0]->isOpen());
    EXPECT_TRUE(c[1]->isOpen());
    EXPECT_EQ(openCount(), 1);
    EXPECT_EQ(c[0]->object()->GetComponent<engine::ui::Button>()->sprite, "tab");
    EXPECT_TRUE(c[0]->_notification->activeSelf());

    // A second click on the open one closes it.
    c[1]->Click();
    EXPECT_EQ(openCount(), 0);

    c[2]->Open();
    MultiCloser::CloseAll();
    EXPECT_EQ(openCount(), 0);
    for (auto* x : c) EXPECT_FALSE(x->isOpen());
}

TEST_F(MultiCloserTest, APanelOnTheBackdropClosesThroughIt) {
    MultiCloser* c = Make("A");
    engine::Object* backObj = Scene().CreateChild("Backdrop");
    auto* back = backObj->AddComponent<RayLockerBack>();
    backObj->SetActive(false);
    // This link makes opening and closing go through the backdrop: the panel moves under it while
    // open, then returns to its former parent.
    c->_openObject->AddComponent<BlackBack>()->_blackBack = back;
    c->Open();
    EXPECT_EQ(c->_openObject->parent(), backObj);
    EXPECT_TRUE(backObj->activeSelf());
    c->Close();
    EXPECT_FALSE(backObj->activeSelf());
    EXPECT_FALSE(c->_openObject->activeSelf());
    EXPECT_EQ(c->_openObject->parent(), &Scene());
}

// Only the button side resets: the closer reports closed and the badge returns, while the panel
// stays active.
TEST_F(MultiCloserTest, SetCloseStatusLeavesThePanelAlone) {
    MultiCloser* c = Make("A");
    c->Open();
    c->SetCloseStatus();
    EXPECT_FALSE(c->isOpen());
    EXPECT_TRUE(c->_openObject->activeSelf());
    EXPECT_TRUE(c->_notification->activeSelf());
}

} // namespace
