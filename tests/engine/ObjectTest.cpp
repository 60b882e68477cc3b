// The scene-object tree: hierarchy and sibling order, activity reaching behaviours through
// Awake/OnEnable/Start/OnDisable, cloning a subtree, and destroys deferred to the frame end.
#include "engine/Object.h"

#include "LifecycleProbe.h"
#include "engine/Behaviour.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Object;
using Log = std::vector<std::string>;

// Not cloneable: a copy of the tree leaves it behind.
class Marker : public engine::Behaviour {};

// Tests build objects under `scene` and attach probes that append "object.Hook" strings to `log`.
// Take empties the log, so an expectation sees just the hooks fired since the previous Take.
class ObjectTest : public ::testing::Test {
protected:
    // The baseline is read last, after the scene has loaded, so behaviours that exist before a
    // test begins are not mistaken for leftovers of that test.
    void SetUp() override {
        engine::Loop::ResetEngine();
        engine::SceneManager::Register(0, "Test", [] { return std::vector<engine::SceneManager::Step>{}; });
        engine::SceneManager::LoadScene(0);
        scene = engine::SceneManager::activeRoot();
        baseline = engine::Behaviour::LiveCount();
    }
    // The reset runs while the fixture's members still exist. Probes hold the address of `log`, so
    // a hook fired during the reset still has a live vector to write to.
    void TearDown() override { engine::Loop::ResetEngine(); }

    // The log entries since the last call.
    Log Take() {
        // Swapping empties `log` in place. Its address must not change, because the probes keep
        // writing through the pointer they were given.
        Log out;
        out.swap(log);
        return out;
    }
    static std::vector<std::string> Names(const Object& o) {
        std::vector<std::string> out;
        for (auto& c : o.children()) out.push_back(c->name());
        return out;
    }

    Object* scene = nullptr;
    // Count of live behaviours after setup. Tests compare against it once their objects are gone,
    // to show that nothing was leaked.
    size_t baseline = 0;
    Log log;
};

TEST_F(ObjectTest, BehaviourLifecycleOnAnActiveObject) {
    // The second argument makes the probe log its updates as well. Probes attached without it
    // still run their updates but leave no Update entry.
    auto* p = scene->CreateChild("a")->AddComponent<LifecycleProbe>(&log, true);
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"})) << "both at once when attached to an active object";
    engine::Loop::Frame(0.1f);
    EXPECT_EQ(Take(), (Log{"a.Start", "a.Update"}));
    engine::Loop::Frame(0.1f);
    EXPECT_EQ(Take(), (Log{"a.Update"}));

    p->SetEnabled(false);
    // The log is read after a whole frame, so the single OnDisable entry also proves that a
    // disabled behaviour got no update.
    engine::Loop::Frame(0.1f);
    EXPECT_EQ(Take(), (Log{"a.OnDisable"}));
    p->SetEnabled(true);
    engine::Loop::Frame(0.1f);
    EXPECT_EQ(Take(), (Log{"a.OnEnable", "a.Update"})) << "Awake and Start run once only";
}

TEST_F(ObjectTest, ActivityPropagatesThroughTheTree) {
    Object* parent = scene->CreateChild("p");
    Object* child = parent->CreateChild("c");
    Object* grandchild = child->CreateChild("g");
    // The parent must be off before the probes are attached. On an active object, Awake and
    // OnEnable would fire during AddComponent itself.
    parent->SetActive(false);
    parent->AddComponent<LifecycleProbe>(&log);
    child->AddComponent<LifecycleProbe>(&log);
    grandchild->AddComponent<LifecycleProbe>(&log);
    EXPECT_TRUE(Take().empty()) << "nothing wakes under an inactive parent";
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // Waking goes from the parent downwards, and an object finishes both Awake and OnEnable before
    // its child begins.
    EXPECT_EQ(Take(), (Log{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "g.Awake", "g.OnEnable"}));
    // Setting the state an object already has fires no hook, so OnEnable and OnDisable stay
    // paired.
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty());

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Log{"p.OnDisable", "c.OnDisable", "g.OnDisable"}));

    // A child switched off by itself stays off, and silent, when its parent comes back.
    child->SetActive(false);
    // The child was already inactive through its parent. Clearing its own flag changes nothing in
    // effect, so no second OnDisable may appear.
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    // No Awake this time, as it ran on the first activation. The grandchild is silent too,
    // although its own flag is on, because the child above it is still off.
    EXPECT_EQ(Take(), (Log{"p.OnEnable"}));
    child->SetActive(true);
    EXPECT_EQ(Take(), (Log{"c.OnEnable", "g.OnEnable"}));
}

TEST_F(ObjectTest, ObjectsOutsideTheSceneAreInactive) {
    auto lone = std::make_unique<Object>("lone");
    // The kid's probe is attached before the parent's on purpose. That makes tree order (lone,
    // kid) differ from attach order (kid, lone), so the expectations below can tell which one
    // governs waking and which one updates.
    lone->CreateChild("kid")->AddComponent<LifecycleProbe>(&log, true);
    lone->AddComponent<LifecycleProbe>(&log, true);
    engine::Loop::Frame(0.1f);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(lone->activeInHierarchy());

    // AddChild takes over ownership, which leaves `lone` empty. The returned pointer is the way to
    // reach the object from here on.
    Object* raw = scene->AddChild(std::move(lone));
    EXPECT_EQ(Take(), (Log{"lone.Awake", "lone.OnEnable", "kid.Awake", "kid.OnEnable"}));
    engine::Loop::Frame(0.1f);
    // Updates follow creation order: the kid's behaviour was attached first.
    EXPECT_EQ(Take(), (Log{"kid.Start", "kid.Update", "lone.Start", "lone.Update"}));

    // Detach hands ownership back to the caller. Leaving the scene disables the behaviours but
    // does not destroy them; OnDestroy waits until `back` is reset.
    std::unique_ptr<Object> back = raw->Detach();
    EXPECT_EQ(Take(), (Log{"lone.OnDisable", "kid.OnDisable"}));
    back.reset();
    EXPECT_EQ(Take(), (Log{"lone.OnDestroy", "kid.OnDestroy"}));
    EXPECT_EQ(engine::Behaviour::LiveCount(), baseline);
}

TEST_F(ObjectTest, SiblingOrderAndLookups) {
    Object* a = scene->CreateChild("a");
    Object* b = scene->CreateChild("b");
    Object* c = scene->CreateChild("c");
    // Inserting at index 1 moves the later siblings up by one, so b goes from index 1 to 2.
    scene->AddChild(std::make_unique<Object>("x"), 1);
    EXPECT_EQ(Names(*scene), (std::vector<std::string>{"a", "x", "b", "c"}));
    EXPECT_EQ(b->GetSiblingIndex(), 2);

    c->SetSiblingIndex(0);
    EXPECT_EQ(Names(*scene), (std::vector<std::string>{"c", "a", "x", "b"}));
    c->SetAsLastSibling();
    EXPECT_EQ(Names(*scene), (std::vector<std::string>{"a", "x", "b", "c"}));
    // The index is the object's final place, counted with the object already taken out: {a, x, b,
    // c} without a is {x, b, c}, and inserting at 2 gives {x, b, a, c}.
    a->SetSiblingIndex(2);
    EXPECT_EQ(Names(*scene), (std::vector<std::string>{"x", "b", "a", "c"}));

    Object* deep = b->CreateChild("panel")->CreateChild("label");
    EXPECT_EQ(scene->Find("b/panel/label"), deep);
    // A gap in the middle of a path gives null, not the deepest object that did match.
    EXPECT_EQ(scene->Find("b/missing/label"), nullptr);
    EXPECT_TRUE(deep->IsDescendantOf(b));
    EXPECT_EQ(deep->root(), scene);

    // Moving under another parent at an index; a parent cannot move under its own child.
    b->SetParent(a, 0);
    EXPECT_EQ(Names(*scene), (std::vector<std::string>{"x", "a", "c"}));
    EXPECT_EQ(a->child(0), b);
    // `deep` sits three levels below a (a, b, panel, label), so the refusal has to consider
    // ancestors beyond the direct parent. The refused call leaves a where it was.
    a->SetParent(deep);
    EXPECT_EQ(a->parent(), scene);
}

TEST_F(ObjectTest, SetParentCanKeepTheWorldPosition) {
    Object* from = scene->CreateChild("from");
    from->localPosition = {10, 0};
    Object* to = scene->CreateChild("to");
    to->localPosition = {100, 50};
    to->localScale = {2, 2};
    Object* item = from->CreateChild("item");
    item->localPosition = {5, 5};
    // The last argument keeps the world position, which is (10 + 5, 0 + 5) = (15, 5). The local
    // position must then undo the new parent's offset and scale: x = (15 - 100) / 2 = -42.5.
    item->SetParent(to, -1, true);
    EXPECT_FLOAT_EQ(item->position().x, 15);
    EXPECT_FLOAT_EQ(item->position().y, 5);
    EXPECT_FLOAT_EQ(item->localPosition.x, -42.5f);
}

TEST_F(ObjectTest, CloneCopiesTheSubtreeAndWakesOnlyTheCopy) {
    Object* tmpl = scene->CreateChild("tmpl");
    tmpl->localPosition = {3, 4};
    tmpl->localScale = {2, 2};
    tmpl->sortingOrder = 7;
    tmpl->AddComponent<Marker>();
    auto* probe = tmpl->AddComponent<LifecycleProbe>(&log);
    probe->value = 42;
    Object* off = tmpl->CreateChild("off");
    off->SetActive(false);
    off->AddComponent<LifecycleProbe>(&log);
    tmpl->CreateChild("on")->AddComponent<LifecycleProbe>(&log);
    // Drops the hooks the template fired while it was being built, so that what follows comes from
    // the clone alone.
    Take();

    Object* copy = tmpl->Clone(scene, 0);
    EXPECT_EQ(Take(), (Log{"tmpl.Awake", "tmpl.OnEnable", "on.Awake", "on.OnEnable"}))
        << "the copy wakes; its inactive child and the template stay quiet";
    EXPECT_EQ(copy->GetSiblingIndex(), 0);
    EXPECT_EQ(copy->name(), "tmpl");
    EXPECT_FLOAT_EQ(copy->localPosition.x, 3);
    EXPECT_FLOAT_EQ(copy->localScale.y, 2);
    EXPECT_EQ(copy->sortingOrder, 7);
    EXPECT_EQ(Names(*copy), (std::vector<std::string>{"off", "on"}));
    EXPECT_FALSE(copy->child(0)->activeSelf());
    // The copy has no Marker although the template does, so code using a clone cannot assume that
    // it carries the same set of behaviours.
    EXPECT_EQ(copy->GetComponent<Marker>(), nullptr) << "behaviours without Clone are left out";

    auto* copied = copy->GetComponent<LifecycleProbe>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, probe);
    EXPECT_EQ(copied->object(), copy);
    EXPECT_EQ(copied->value, 42);
    // Changing the copy and then reading the original shows that the two probes do not share their
    // state.
    copied->value = 1;
    EXPECT_EQ(probe->value, 42);

    engine::Loop::Frame(0.1f);
    // No frame has run since the template was built, so template and copy both start here. The
    // names are equal, so the log cannot show which pair came first. Neither "off" object appears,
    // being inactive.
    EXPECT_EQ(Take(), (Log{"tmpl.Start", "on.Start", "tmpl.Start", "on.Start"}));

    copy->child(0)->SetActive(true);
    // The copied child had never been awake, so its first activation brings Awake as well as
    // OnEnable.
    EXPECT_EQ(Take(), (Log{"off.Awake", "off.OnEnable"}));
}

TEST_F(ObjectTest, CloneOfAnInactiveTemplateStaysAsleep) {
    Object* tmpl = scene->CreateChild("tmpl");
    tmpl->AddComponent<LifecycleProbe>(&log);
    // Switched off after the probe was attached, so the template's probe has already been through
    // Awake. The copy takes over the inactive flag but not that history: it gets an Awake of its
    // own when it is activated.
    tmpl->SetActive(false);
    Take();
    Object* copy = tmpl->Clone(scene);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(copy->activeSelf());
    copy->SetActive(true);
    EXPECT_EQ(Take(), (Log{"tmpl.Awake", "tmpl.OnEnable"}));

    std::unique_ptr<Object> detached = tmpl->CloneDetached();
    EXPECT_EQ(detached->parent(), nullptr);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ObjectTest, DestroyWaitsForTheEndOfTheFrame) {
    Object* a = scene->CreateChild("a");
    a->AddComponent<LifecycleProbe>(&log, true);
    // Uses up the Start entry, so the log of the destroying frame holds nothing but the update and
    // the teardown.
    engine::Loop::Frame(0.1f);
    Take();

    a->Destroy();
    a->Destroy(); // twice is once
    // The flag is set at once, while the object itself stays in the tree. Code that walks children
    // within the frame can therefore still meet destroyed ones.
    EXPECT_TRUE(a->destroyed());
    EXPECT_EQ(scene->childCount(), 1u) << "still there until the frame ends";
    engine::Loop::Frame(0.1f);
    // An object marked before the frame still gets that frame's update, and its teardown follows
    // in the order OnDisable, OnDestroy.
    EXPECT_EQ(Take(), (Log{"a.Update", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(engine::Behaviour::LiveCount(), baseline);
}

TEST_F(ObjectTest, DestroyingAParentAndItsChildInOneFrame) {
    // Both passes use the same scene. The checks at the end of the loop body also ensure that the
    // second pass starts with no children and the baseline count.
    for (bool childFirst : {true, false}) {
        SCOPED_TRACE(childFirst ? "child marked first" : "parent marked first");
        Object* parent = scene->CreateChild("p");
        Object* child = parent->CreateChild("c");
        child->CreateChild("g")->AddComponent<LifecycleProbe>(&log);
        parent->AddComponent<LifecycleProbe>(&log);
        child->AddComponent<LifecycleProbe>(&log);
        Take();

        if (childFirst) {
            child->Destroy();
            parent->Destroy();
        } else {
            parent->Destroy();
            child->Destroy();
        }
        engine::Loop::Frame(0.1f);
        Log got = Take();
        // The probes have not had a frame yet, so Start entries may be mixed in. Removing them
        // leaves the teardown hooks.
        std::erase_if(got, [](const std::string& e) { return e.ends_with(".Start"); });
        // Counts are compared instead of an order, since what matters is that an object reached
        // both through its own mark and through its parent's is torn down once.
        for (const char* hook :
             {"p.OnDisable", "c.OnDisable", "g.OnDisable", "p.OnDestroy", "c.OnDestroy", "g.OnDestroy"})
            EXPECT_EQ(std::count(got.begin(), got.end(), hook), 1) << hook;
        // Three objects with two hooks make six. Together with the counts above, this rules out
        // any other entry.
        EXPECT_EQ(got.size(), 6u);
        EXPECT_EQ(scene->childCount(), 0u);
        EXPECT_EQ(engine::Behaviour::LiveCount(), baseline);
    }
}

TEST_F(ObjectTest, DestroyFromInsideAnUpdate) {
    Object* a = scene->CreateChild("a");
    Object* b = scene->CreateChild("b");
    Object* c = scene->CreateChild("c");
    auto* pa = a->AddComponent<LifecycleProbe>(&log, true);
    b->AddComponent<LifecycleProbe>(&log, true);
    c->AddComponent<LifecycleProbe>(&log, true);
    engine::Loop::Frame(0.1f);
    Take();

    // a removes itself and b, whose turn comes later in the same frame.
    pa->onUpdate = [b](LifecycleProbe& self) {
        // The probe is still inside its own update here. The deferred destroy keeps `self` and its
        // object valid until the callback has returned.
        self.object()->Destroy();
        b->Destroy();
    };
    engine::Loop::Frame(0.1f);
    Log got = Take();
    // Just the first three entries are compared. The teardown hooks of a and b come after them,
    // and their order is not fixed by this test.
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 3), (Log{"a.Update", "b.Update", "c.Update"}))
        << "a destroy marked during the updates does not stop them";
    EXPECT_EQ(Names(*scene), std::vector<std::string>{"c"});
    engine::Loop::Frame(0.1f);
    EXPECT_EQ(Take(), (Log{"c.Update"}));
}

TEST_F(ObjectTest, ObjectsCreatedDuringUpdatesStartNextFrame) {
    Object* spawner = scene->CreateChild("spawner");
    auto* p = spawner->AddComponent<LifecycleProbe>(&log);
    bool spawned = false;
    p->onUpdate = [&](LifecycleProbe&) {
        // The callback runs again on later frames, so without this guard another object would be
        // spawned in the second frame.
        if (spawned) return;
        spawned = true;
        scene->CreateChild("new")->AddComponent<LifecycleProbe>(&log, true);
    };
    Take();
    engine::Loop::Frame(0.1f);
    // The new object wakes at once, inside the spawner's update, but its Start and first Update
    // wait for the next frame. The spawner's own update is not logged, as its probe was attached
    // without that option.
    EXPECT_EQ(Take(), (Log{"spawner.Start", "new.Awake", "new.OnEnable"}));
    engine::Loop::Frame(0.1f);
    EXPECT_EQ(Take(), (Log{"new.Start", "new.Update"}));
}

// A resting behaviour keeps its enable state and still starts, but skips updates until woken;
// rest and wake made during the walk apply to entries later in the same frame. Seventy
// probes span more than one word of the walk's bitmap.
TEST_F(ObjectTest, RestingBehavioursLeaveTheWalkInOrder) {
    std::vector<LifecycleProbe*> probes;
    for (int i = 0; i < 70; ++i)
        probes.push_back(scene->CreateChild("p" + std::to_string(i))->AddComponent<LifecycleProbe>(&log, true));
    auto updates = [&] {
        Log out;
        // Take drains the whole log, so entries other than updates are lost here. ".Update" has 7
        // characters: "p66.Update" is cut from 10 to 3, giving "p66".
        for (auto& e : Take())
            if (e.ends_with(".Update")) out.push_back(e.substr(0, e.size() - 7));
        return out;
    };
    probes[66]->Rest(true); // before its first frame
    engine::Loop::Frame(0.1f);
    Log first = Take();
    EXPECT_NE(std::find(first.begin(), first.end(), "p66.Start"), first.end()) << "a resting behaviour still starts";
    EXPECT_EQ(std::find(first.begin(), first.end(), "p66.Update"), first.end());

    // Leaves 0, 3 and 65 awake; 66 is already resting from before. The pairs lie near the two ends
    // of the list, so the walk has to pass over a long resting stretch.
    for (int i = 1; i < 70; ++i)
        if (i != 3 && i != 65) probes[static_cast<size_t>(i)]->Rest(true);
    probes[0]->onUpdate = [&](LifecycleProbe&) {
        probes[65]->Rest(true);  // later in this frame: skipped now
        probes[66]->Rest(false); // later in this frame: updated now
    };
    engine::Loop::Frame(0.1f);
    // p0 runs first, puts 65 to rest and wakes 66, both still ahead of the walk. p3 follows, 65 is
    // passed over and 66 gets its update.
    EXPECT_EQ(updates(), (Log{"p0", "p3", "p66"}));

    // Without clearing this callback, p0 would go on setting the rest state of 65 and 66 in the
    // frames below.
    probes[0]->onUpdate = nullptr;
    probes[3]->onUpdate = [&](LifecycleProbe&) { probes[1]->Rest(false); }; // earlier: from the next frame
    engine::Loop::Frame(0.1f);
    // The walk had already passed p1 when p3 woke it, so p1 is missing here and shows up in the
    // following frame.
    EXPECT_EQ(updates(), (Log{"p0", "p3", "p66"}));
    engine::Loop::Frame(0.1f);
    EXPECT_EQ(updates(), (Log{"p0", "p1", "p3", "p66"}));

    // Disabling and enabling a resting behaviour leaves it resting; destroying one is safe.
    probes[65]->SetEnabled(false);
    probes[65]->SetEnabled(true);
    probes[66]->object()->Destroy(); // at the end of the next frame
    engine::Loop::Frame(0.1f);
    EXPECT_EQ(updates(), (Log{"p0", "p1", "p3", "p66"}));
    engine::Loop::Frame(0.1f);
    EXPECT_EQ(updates(), (Log{"p0", "p1", "p3"}));
    // Seventy probes were made and one was destroyed, so 69 remain; resting ones still count as
    // live.
    EXPECT_EQ(engine::Behaviour::LiveCount(), baseline + 69);
}

} // namespace
