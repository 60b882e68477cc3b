// The main quest line: the current goal, its progress, its claim and the procedural block.
#include "quests/GeneralQuest.h"

#include <algorithm>
#include <cstdio>

#include "analytics/GameAnalitic.h"
#include "balance/DataCalculation.h"
#include "battle/LootSpawner.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quests/TutorialHandler.h"
#include "timed/SoftLockManager.h"

namespace {
// An entry the save does not have, or a negative count, reads as 0, so a short list means no
// progress. The two helpers below follow the same rule.
int32_t SummonCount(size_t entry) {
    const std::vector<SummonData>& s = GameData::summonData;
    return entry < s.size() ? std::max(s[entry].count, 0) : 0;
}
int32_t PowerUpLevel(int entry) {
    const std::vector<int32_t>& l = GameData::pwData().pwItemsLvl;
    return entry >= 0 && static_cast<size_t>(entry) < l.size() ? std::max(l[static_cast<size_t>(entry)], 0) : 0;
}
int32_t DungeonLevel(size_t entry) {
    const std::vector<DungeData>& d = GameData::dungeData;
    return entry < d.size() ? std::max(d[entry].level, 0) : 0;
}
void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
} // namespace

// Called by Start and possibly earlier by the scene; the flag keeps a second call from doubling
// the listeners.
void GeneralQuest::Init() {
    if (_init) return;
    _init = true;
    // A damaged save: the quest line starts over from its first quest, with no kills counted.
    ::QuestData& saved = GameData::questData;
    if (saved.qNumber < 0 || saved.killCount < 0)
        std::fprintf(stderr, "waveforge: the saved main quest (%d, %d kills) was out of range; read as %d, %d kills\n",
                     saved.qNumber, saved.killCount, std::max(saved.qNumber, 0), std::max(saved.killCount, 0));
    saved.qNumber = std::max(saved.qNumber, 0);
    saved.killCount = std::max(saved.killCount, 0);
    // Only kills need counting here. The other events just trigger a new check, since their
    // progress is read straight from the game data.
    _subs.Add(EventManager::EnemyDeath, [this](bool) { KillCounter(); });
    _subs.Add(EventManager::WaveComplete, [this] { CheckComplete(); });
    _subs.Add(EventManager::PowerUp, [this](powerup::ItemType) { CheckComplete(); });
    _subs.Add(EventManager::Summon, [this] { CheckComplete(); });
    _subs.Add(EventManager::QuestEvent, [this](EnumData::BpQestType) { CheckComplete(); });
    if (_completeButton) _completeButton->onClick += [this] { OnButton(); };
    // This also checks the goal, so a quest already met in the save shows as claimable right away.
    SetNewQuest();
}

// A negative type turns into a huge index in the cast, so it gives null like one past the end.
GeneralQuest::TypeData* GeneralQuest::Type(QuestType type) {
    const auto i = static_cast<size_t>(type);
    return i < _typeData.size() ? &_typeData[i] : nullptr;
}

const GeneralQuest::QuestData* GeneralQuest::Current() {
    const int64_t q = std::max(GameData::questData.qNumber, 0);
    const auto authored = static_cast<int64_t>(_questData.size());
    if (q < authored) return &_questData[static_cast<size_t>(q)];
    // Without a procedural block the last authored quest repeats for good; null is left for two
    // empty lists.
    if (_procQD.empty()) return _questData.empty() ? nullptr : &_questData.back();
    const auto block = static_cast<int64_t>(_procQD.size());
    // Rounds down to the start of the block that holds q. With 40 authored quests and a block of
    // 7, quest 52 gives 40 + 12 / 7 * 7 = 47, so it is entry 5 of the block.
    const int64_t start = authored + (q - authored) / block * block;
    // Rebuilt only when the block changes. Building it at each call would raise the level goal
    // along with the player's level, and it could never be met. A rebuild also invalidates
    // pointers that Current returned into the old block.
    if (start != _blockStart) {
        _blockStart = start;
        CreateProcedureQuest();
    }
    return &_block[static_cast<size_t>(q - start)];
}

void GeneralQuest::CreateProcedureQuest() {
    // Only the block in play is kept: a quest number far past the list costs no memory.
    _block = _procQD;
    // Only a level goal in the last place is raised. An authored 5 at level 100 becomes 105.
    // Starting from a fresh copy keeps raises from piling up over the blocks.
    if (!_block.empty() && _block.back().type == QuestType::levelComplete)
        _block.back().count = SafeMath::Add(_block.back().count, GameData::level.level);
    // Applies when the method is called directly before Current has chosen a block; Current sets
    // the start first.
    if (_blockStart < 0) _blockStart = static_cast<int64_t>(_questData.size());
}

// Kills count from the last claim, as ClearQuestData zeroes them. The rest are standing totals, so
// a new quest can begin partly or wholly done.
int64_t GeneralQuest::Progress(const QuestData& q) const {
    switch (q.type) {
    case QuestType::killCount:
        return std::max(GameData::questData.killCount, 0);
    case QuestType::levelComplete:
        return GameData::level.level;
    case QuestType::summonAmmo:
        // Widened before adding, so two large counts cannot overflow 32 bits.
        return static_cast<int64_t>(SummonCount(0)) + SummonCount(1);
    case QuestType::summonPets:
        return SummonCount(2);
    case QuestType::summonSkill:
        return SummonCount(3);
    case QuestType::bossRush:
        return DungeonLevel(1);
    case QuestType::goldRush:
        return DungeonLevel(0);
    default:
        // The enhance types must keep the order of the saved power-up levels: enhanceHP is 6, less
        // 5 for enhanceDmg, so it reads entry 1.
        return PowerUpLevel(static_cast<int>(q.type) - static_cast<int>(QuestType::enhanceDmg));
    }
}

bool GeneralQuest::IsMet(const QuestData& q) const {
    // A level goal must be passed, not just reached: a goal of 10 is met at level 11. The other
    // goals are met at equality.
    if (q.type == QuestType::levelComplete) return GameData::level.level > q.count;
    return Progress(q) >= q.count;
}

int32_t GeneralQuest::RewardAmount(const QuestData& q) const {
    const RewardItem& item = q.rw.rwItem;
    // For gems `rare` is an index into the table; for other rewards, or with an empty table, it is
    // the amount itself. The empty check also keeps the clamp's upper bound from falling below 0.
    if (!item._isCurency() || item.cType() != EnumData::CurrencyType::gems || _gemReward.empty()) return q.rw.rare;
    // An index outside the table takes the nearest end: with 3 entries, 5 reads entry 2 and -1
    // reads entry 0.
    const auto at = static_cast<size_t>(std::clamp<int32_t>(q.rw.rare, 0, static_cast<int32_t>(_gemReward.size()) - 1));
    return _gemReward[at];
}

void GeneralQuest::SetNewQuest() {
    const QuestData* q = Current();
    if (!q) return;
    // Quest numbers start at 0, so this is the quest shown as "QUEST 12".
    if (GameData::questData.qNumber == 11) TutorialHandler::tutorEvent.Raise(TutorialHandler::IterationName::summon);
    if (_name) _name->SetText("QUEST " + std::to_string(SafeMath::Add(GameData::questData.qNumber, 1)));
    _tdIndex = static_cast<int>(q->type);
    TypeData* type = Type(q->type);
    if (q->isTutor && type) type->questEvent.Raise();
    _firstName = type ? type->firstName : "";
    _lastName = type ? type->lastName : "";
    if (_description) _description->SetText(_firstName + std::to_string(q->count) + _lastName);
    if (_rwIcon) _rwIcon->sprite = q->rw.rwItem.icon();
    if (_rwCount) _rwCount->SetText("x" + std::to_string(RewardAmount(*q)));
    // Must come before the check below, which turns the text into "CLAIM" if the new goal is
    // already met. The check also needs the two name parts set above.
    if (_buttonText) _buttonText->SetText("GO");
    CheckComplete();
}

void GeneralQuest::CheckComplete() {
    const QuestData* q = Current();
    if (!q) return;
    if (_description) {
        if (q->type == QuestType::levelComplete)
            _description->SetText(_firstName + "\n" + DataCalculation::LevelToText(q->count, false) + _lastName);
        else // a lifetime total past the goal reads as the goal
            _description->SetText(_firstName + std::to_string(std::min<int64_t>(Progress(*q), q->count)) + "/" +
                                  std::to_string(q->count) + _lastName);
    }
    if (IsMet(*q)) QuestRady();
}

void GeneralQuest::QuestRady() {
    // CheckComplete calls this at every event while the goal is met; the flag lets the events and
    // the finger fire once per quest.
    if (_isReady) return;
    const QuestData* q = Current();
    if (!q) return;
    if (q->isTutor) {
        Show(_finger, true);
        if (TypeData* type = Type(q->type)) type->questEvent.Raise();
    }
    Show(_notification, true);
    if (_buttonText) _buttonText->SetText("CLAIM");
    // Set before the event goes out, so a listener that claims at once finds the quest ready.
    _isReady = true;
    OnQuestRady.Raise();
    if (GameData::questData.qNumber == 0) TutorialHandler::tutorEvent.Raise(TutorialHandler::IterationName::firstQuest);
}

void GeneralQuest::OnButton() {
    if (_isReady) {
        QuestComplete();
        return;
    }
    // Before the goal is met the button shows the way there, and pays nothing.
    const QuestData* q = Current();
    if (TypeData* type = q ? Type(q->type) : nullptr) type->showProcedure.Raise();
}

// Pays for the current quest, then moves on. The reward is read before the number changes, because
// afterwards Current gives the next quest.
void GeneralQuest::QuestComplete() {
    if (!_isReady) return;
    const QuestData* q = Current();
    if (!q) return;
    Show(_notification, false);
    Show(_finger, false);
    const int32_t amount = RewardAmount(*q);
    const RewardItem reward = q->rw.rwItem;
    if (reward._isCurency() && reward.cType() == EnumData::CurrencyType::gems && _rwSpawner)
        _rwSpawner->Spawn(_gemPosition);
    reward.GetReward(amount, false);
    GameAnalitic::GeneralQuestComplete(GameData::questData.qNumber);
    ++claimed;
    GameData::questData.qNumber = SafeMath::Add(GameData::questData.qNumber, 1);
    if (_lockManager) _lockManager->UnlockAtQuestComplete();
    // Cleared before the next quest is set up; left true, it would make QuestRady return early for
    // a goal that is already met.
    _isReady = false;
    // Zeroed before the next quest is checked, or the old kills would count towards it.
    ClearQuestData();
    SetNewQuest();
}

// Skips only the goal: the payment, the unlocks and the step to the next quest run as for a normal
// claim.
void GeneralQuest::ForcedQuestComplete() {
    _isReady = true;
    QuestComplete();
}

void GeneralQuest::KillCounter() {
    const QuestData* q = Current();
    // Kills made during any other kind of quest are not counted.
    if (!q || q->type != QuestType::killCount) return;
    SafeMath::Increment(GameData::questData.killCount);
    CheckComplete();
}

void GeneralQuest::ClearQuestData() { GameData::questData.killCount = 0; }
