// The mastery tree: levels bought with skill points, their bonuses rebuilt at start, and
// the reset for gems that returns the upper tree's points down to the first levelled stop
// item.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Subscription.h"
#include "research/MasteryItem.h"

namespace engine {
class Object;
}
class MasteryInfo;
class MasteryObject;

class MasteryManager final : public engine::Behaviour {
public:
    static constexpr int kResetGems = 10;

    engine::Event<> resetEvent;
    std::vector<MasteryItem> _base; // filled from "Mastery" at start unless authoring set it
    MasteryInfo* _info = nullptr;
    std::vector<MasteryObject*> _objects;
    const MasteryItem* _curItem = nullptr;
    engine::Object* _entryBadge = nullptr; // on while some level can be bought

    // Levels bought since process start (the run report).
    static inline long levelsBought = 0;

    void Awake() override { Init(); }
    void OnDestroy() override;
    void Init();

    int LevelOf(int index) const; // clamped to the item's top level
    bool IsFull(int index) const;
    bool IsReady(int index) const; // every prerequisite is maxed
    bool CanEnhance(int index) const;
    // Buys one level of `index`; false when it cannot.
    bool Enhance(int index);
    void Reset();
    bool CheckResetRady() const;
    const MasteryItem* GetCurItem() const; // null only for a tree without items
    void RefreshBadge();

private:
    engine::Subscription _subs;
    bool _ready = false;
};
