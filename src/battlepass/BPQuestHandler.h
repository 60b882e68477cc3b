// The pass quests: daily ones reset at every day change, weekly ones at every seventh, each
// counting one kind of game activity and paying pass points when claimed.
#pragma once

#include <string>
#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Subscription.h"

class BPQuestItem;
class DateTimeManager;

class BPQuestHandler final : public engine::Behaviour {
public:
    struct QuestData {
        EnumData::BpQestType type = EnumData::BpQestType::kill;
        std::string description;
        int32_t rwCount = 1;
        int32_t targetCount = 1;
        BPQuestItem* item = nullptr; // set by the scene
        std::string backSprite;
        bool isWeekly = false;
        template <class V> void Visit(V& v) {
            v("type", type);
            v("description", description);
            v("rwCount", rwCount);
            v("targetCount", targetCount);
            v("backSprite", backSprite);
            v("isWeekly", isWeekly);
        }
    };

    std::vector<QuestData> _data;
    DateTimeManager* _clock = nullptr;

    ~BPQuestHandler() override;

    // Creates or lengthens the saved quests, wires the counters and the clock, counts this
    // start for the login quests. Call before the clock's start sequence.
    void Init();
    void UpdateDailyQuest();
    void UpdateTime();
    void AddQuestPoint(EnumData::BpQestType type);
    std::vector<int> IndexForType(EnumData::BpQestType type) const;
    void KillEnemyEvent() { AddQuestPoint(EnumData::BpQestType::kill); }
    void LoginEvent() { AddQuestPoint(EnumData::BpQestType::login); }
    void SummonEvent() { AddQuestPoint(EnumData::BpQestType::summon); }

    bool anyClaimable() const;

private:
    void Refresh();
    bool _init = false;
    // From Init to the first tick: the start of the game is still being counted, so a day
    // change in the clock's start sequence keeps this start's login.
    bool _starting = false;
    engine::Subscription _subs;
};
