// Multicast events: subscription order, changes to the listener list during a raise, nested
// raises, and listeners that throw or destroy the event they hear.
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Event;

TEST(EventTest, ListenersRunInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> e;
    std::vector<std::string> heard;
    e += [&](int n, const std::string& s) { heard.push_back("a" + std::to_string(n) + s); };
    e.Subscribe([&](int n, const std::string& s) { heard.push_back("b" + std::to_string(n) + s); });
    e += [&](int n, const std::string& s) { heard.push_back("c" + std::to_string(n) + s); };
    e.Raise(1, "x");
    e(2, "y");
    EXPECT_EQ(heard, (std::vector<std::string>{"a1x", "b1x", "c1x", "a2y", "b2y", "c2y"}));
    EXPECT_EQ(e.Count(), 3u);
}

TEST(EventTest, UnsubscribeAndClear) {
    Event<> e;
    std::string heard;
    e += [&] { heard += 'a'; };
    const auto b = e.Subscribe([&] { heard += 'b'; });
    e += [&] { heard += 'c'; };
    e.Unsubscribe(b);
    e.Unsubscribe(b); // twice is harmless
    e.Unsubscribe(12345);
    e.Raise();
    EXPECT_EQ(heard, "ac");
    EXPECT_EQ(e.Count(), 2u);
    e.Clear();
    e.Raise();
    EXPECT_EQ(heard, "ac");
    EXPECT_EQ(e.Count(), 0u);
}

TEST(EventTest, ChangesDuringARaise) {
    Event<> e;
    std::string heard;
    Event<>::Id c = 0, self = 0;
    bool joined = false;
    e += [&] {
        heard += 'a';
        // Joins now, hears the next raise only.
        if (!joined) e += [&] { heard += 'n'; };
        joined = true;
    };
    self = e.Subscribe([&] {
        heard += 'b';
        e.Unsubscribe(self); // the running listener stays alive to the end of its call
        heard += 'B';
    });
    e += [&] {
        heard += 'x';
        e.Unsubscribe(c); // c comes later in this raise: it is skipped
    };
    c = e.Subscribe([&] { heard += 'c'; });
    e.Raise();
    EXPECT_EQ(heard, "abBx");
    heard.clear();
    e.Raise();
    EXPECT_EQ(heard, "axn");
    EXPECT_EQ(e.Count(), 3u);
}

TEST(EventTest, NestedRaiseReachesEveryListener) {
    // A listener may grant again inside a notification: the inner raise runs in full first.
    Event<int> e;
    std::vector<std::string> heard;
    e += [&](int depth) {
        heard.push_back("a" + std::to_string(depth));
        if (depth == 0) e.Raise(1);
    };
    e += [&](int depth) { heard.push_back("b" + std::to_string(depth)); };
    e.Raise(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"a0", "a1", "b1", "b0"}));
}

TEST(EventTest, UnsubscribingInsideANestedRaiseHoldsForTheOuterOne) {
    Event<int> e;
    std::string heard;
    Event<>::Id b = 0;
    e += [&](int depth) {
        heard += 'a';
        if (depth == 0) e.Raise(1);
    };
    b = e.Subscribe([&](int depth) {
        heard += 'b';
        e.Unsubscribe(b);
        (void)depth;
    });
    e.Raise(0);
    EXPECT_EQ(heard, "aab") << "b left during the inner raise; the outer one skips it";
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTest, AListenerMayDestroyTheEvent) {
    // The owner of the event goes away while it notifies (a click that replaces the scene).
    auto e = std::make_unique<Event<>>();
    std::string heard;
    *e += [&] { heard += 'a'; };
    *e += [&] {
        heard += 'b';
        e.reset();
        heard += 'B';
    };
    *e += [&] { heard += 'c'; };
    e->Raise();
    EXPECT_EQ(heard, "abB");
    EXPECT_EQ(e, nullptr);

    // Also from inside a nested raise: both raises stop.
    auto n = std::make_unique<Event<int>>();
    heard.clear();
    *n += [&](int depth) {
        heard += 'a';
        if (depth == 0)
            n->Raise(1);
        else
            n.reset();
    };
    *n += [&](int) { heard += 'b'; };
    n->Raise(0);
    EXPECT_EQ(heard, "aa");
}

TEST(EventTest, AThrowingListenerLeavesTheEventWorking) {
    Event<> e;
    std::string heard;
    e += [&] { heard += 'a'; };
    const auto thrower = e.Subscribe([&] { throw std::runtime_error("bad data"); });
    e += [&] { heard += 'c'; };
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_EQ(heard, "a");
    e.Unsubscribe(thrower);
    e.Raise();
    EXPECT_EQ(heard, "aac");
    EXPECT_EQ(e.Count(), 2u);
    // The event must not believe a raise is still under way.
    auto owned = std::make_unique<Event<>>();
    *owned += [] { throw std::runtime_error("x"); };
    EXPECT_THROW(owned->Raise(), std::runtime_error);
    owned.reset(); // would write into the dead raise's frame if it did
}

} // namespace
