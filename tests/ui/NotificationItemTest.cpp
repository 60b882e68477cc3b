// Badges: a badge that is on holds its parents on; parents go off with their last child.
#include "ui/NotificationItem.h"

#include "GameFixture.h"

namespace {

// Links badges into parent chains and checks that switching one on or off travels upwards. A badge
// going on registers itself in its parent's child list and turns the parent on; going off removes
// it, and a parent left with an empty list goes off in turn. That list, not the last call made on
// the parent, decides whether the parent stays lit.
class NotificationItemTest : public GameFixture {
protected:
    // The object is deactivated last, after the parent link is set, so a badge starts off and a
    // test sees only what On causes.
    NotificationItem* Badge(const char* name, NotificationItem* parent = nullptr) {
        engine::Object* o = Scene().CreateChild(name);
        auto* b = o->AddComponent<NotificationItem>();
        if (parent) b->_perentNotificaions.push_back(parent);
        o->SetActive(false);
        return b;
    }
};

TEST_F(NotificationItemTest, AParentStaysOnUntilItsLastChildGoesOff) {
    NotificationItem* root = Badge("Root");
    NotificationItem* mid = Badge("Mid", root);
    NotificationItem* a = Badge("A", mid);
    NotificationItem* b = Badge("B", mid);
    a->On();
    b->On();
    EXPECT_TRUE(root->object()->activeSelf());
    EXPECT_TRUE(mid->object()->activeSelf());
    EXPECT_EQ(mid->childs().size(), 2u);

    // Only A leaves mid's list; B still holds mid on, and mid holds root.
    a->Off();
    EXPECT_FALSE(a->object()->activeSelf());
    EXPECT_TRUE(mid->object()->activeSelf());
    EXPECT_TRUE(root->object()->activeSelf());

    // Turning the parent off directly does nothing while a child is on.
    mid->Off();
    EXPECT_TRUE(mid->object()->activeSelf());

    // B was the last child, so mid empties and goes off, which empties root as well.
    b->Off();
    EXPECT_FALSE(mid->object()->activeSelf());
    EXPECT_FALSE(root->object()->activeSelf());
    EXPECT_TRUE(mid->childs().empty());
    EXPECT_TRUE(root->childs().empty());
}

TEST_F(NotificationItemTest, RepeatedOnRegistersOnceAndAddParentWorks) {
    NotificationItem* parent = Badge("P");
    NotificationItem* child = Badge("C");
    child->AddParent(parent);
    child->SetNotification(true);
    // A second registration would leave an entry behind after the single off below, and the parent
    // would stay on.
    child->SetNotification(true);
    EXPECT_EQ(parent->childs().size(), 1u);
    child->SetNotification(false);
    EXPECT_FALSE(parent->isOn());
}

TEST_F(NotificationItemTest, TheAlternativeMarkerShowsExactlyWhileTheBadgeIsOff) {
    NotificationItem* badge = Badge("Badge");
    engine::Object* other = Scene().CreateChild("Other");
    badge->_otherNotification = other;
    badge->On();
    EXPECT_FALSE(other->activeSelf());
    badge->Off();
    EXPECT_TRUE(other->activeSelf());
    // Showing the badge's panel again keeps the marker in step with the state.
    other->SetActive(false);
    // Activates the object without calling On, so the badge's state is still off and the marker
    // must come back.
    badge->object()->SetActive(true);
    EXPECT_TRUE(other->activeSelf());
}

TEST_F(NotificationItemTest, ADestroyedChildThatWasOnReleasesItsParent) {
    NotificationItem* parent = Badge("P");
    NotificationItem* child = Badge("C", parent);
    child->On();
    // The child never gets an Off call; its destruction alone has to take it out of the parent's
    // list.
    child->object()->Destroy();
    Step(1.0 / 60);
    EXPECT_FALSE(parent->isOn());
    EXPECT_TRUE(parent->childs().empty());
}

} // namespace
