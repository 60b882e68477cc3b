// The main quest line: one goal at a time in the banner over the battle. A reached goal
// turns the banner's button into a claim; claiming pays, moves on to the next quest and
// lets the feature locks open what that quest unlocks. When the authored list runs out,
// the procedural block follows, again and again.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/Subscription.h"
#include "engine/Vec2.h"

class LootSpawner;
class SoftLockManager;
namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

class GeneralQuest final : public engine::Behaviour {
public:
    enum class QuestType : int32_t {
        killCount = 0,
        levelComplete = 1,
        summonAmmo = 2,
        summonPets = 3,
        summonSkill = 4,
        enhanceDmg = 5,
        enhanceHP = 6,
        enhanceHPR = 7,
        enhanceCrCh = 8,
        enhanceCrDmg = 9,
        enhanceSpd = 10,
        enhanceDbl = 11,
        enhacneTpl = 12,
        bossRush = 13,
        goldRush = 14,
    };
    static constexpr int kQuestTypeCount = 15;

    struct Reward {
        RewardItem rwItem;
        int32_t rare = 0; // the amount, or for gems an entry of _gemReward
        int32_t type = 0;
        template <class V> void Visit(V& v) {
            v("rwItem", rwItem);
            v("rare", rare);
            v("type", type, engine::json::optional);
        }
    };
    struct QuestData {
        QuestType type = QuestType::killCount;
        int32_t count = 1;
        Reward rw;
        bool isTutor = false;
        template <class V> void Visit(V& v) {
            v("type", type);
            v("count", count);
            v("rw", rw);
            v("isTutor", isTutor, engine::json::optional);
        }
    };
    // The authored texts of a goal type; its events are wired by the scene.
    struct TypeText {
        QuestType qType = QuestType::killCount;
        std::string firstName, lastName;
        template <class V> void Visit(V& v) {
            v("qType", qType);
            v("firstName", firstName);
            v("lastName", lastName);
        }
    };
    struct TypeData : TypeText {
        engine::Event<> showProcedure; // shows the player how to do it
        engine::Event<> questEvent;    // tutorial quests: when they start and when they are ready
    };

    std::vector<QuestData> _questData;
    std::vector<QuestData> _procQD;
    std::deque<TypeData> _typeData; // entry i for the type of value i
    std::vector<int32_t> _gemReward;

    engine::ui::Text* _name = nullptr;
    engine::ui::Text* _description = nullptr;
    engine::ui::Text* _rwCount = nullptr;
    engine::ui::Image* _rwIcon = nullptr;
    engine::ui::Text* _buttonText = nullptr; // what the press does now
    engine::Object* _notification = nullptr;
    engine::ui::Button* _completeButton = nullptr;
    SoftLockManager* _lockManager = nullptr;
    LootSpawner* _rwSpawner = nullptr;
    engine::Vec2 _gemPosition;
    engine::Object* _finger = nullptr;

    int _tdIndex = 0;
    std::string _firstName, _lastName;
    bool _isReady = false;

    static inline engine::Event<> OnQuestRady;
    // Quests claimed since the process started, for the run report.
    static inline long claimed = 0;

    void Init();
    void Start() override { Init(); }
    // Drops the listeners of the shared event and the report's count (tests, scene teardown).
    static void Reset() {
        OnQuestRady.Clear();
        claimed = 0;
    }

    void SetNewQuest();
    void CheckComplete();
    void QuestRady();
    void QuestComplete();
    void ForcedQuestComplete();
    void KillCounter();
    void ClearQuestData();
    void CreateProcedureQuest();

    // The quest now current, or null when there is none at all.
    const QuestData* Current();
    // Its progress as the banner counts it, and whether the goal is met.
    int64_t Progress(const QuestData& q) const;
    bool IsMet(const QuestData& q) const;
    // What claiming the current quest pays.
    int32_t RewardAmount(const QuestData& q) const;

private:
    void OnButton();
    TypeData* Type(QuestType type);
    bool _init = false;
    // The procedural block now in play: a copy of _procQD whose level goal was raised by
    // the level of the moment it was added, and the quest number it starts at.
    std::vector<QuestData> _block;
    int64_t _blockStart = -1;
    engine::Subscription _subs;
};
