// The ghost event's hub: the references to the event's parts, its nine-day window on the
// wall clock and its countdown texts. It sits on an object that stays active, so the
// countdowns and the day's level keep coming with the event screen closed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"

class DateTimeManager;
struct GhostEventData;
namespace engine::ui {
class Text;
}
namespace quests {
class DailyQuest;
}

namespace ghostevent {

class GhostBase;
class GhostEnemySpawner;
class GhostEventData;
class GhostFinishManager;
class GhostHero;
class GhostLevelManager;
class GhostPowerHit;
class GhostQuestManager;
class GhostRoulette;
class LeaderBordManager;

class GhostEventManager final : public engine::Behaviour {
public:
    static constexpr const char* kOverText = "color_red Time is Over&";

    GhostHero* _hero = nullptr;
    GhostBase* _gBase = nullptr;
    GhostEnemySpawner* _spawner = nullptr;
    GhostEventData* _data = nullptr;
    GhostFinishManager* _fManager = nullptr;
    GhostPowerHit* _powerHit = nullptr;
    GhostLevelManager* _lManager = nullptr;
    quests::DailyQuest* _dqManager = nullptr;
    DateTimeManager* _clock = nullptr;
    std::vector<engine::ui::Text*> _timers;  // the countdowns of the screen and its entry
    std::function<void()> _showPresentation; // the event's presentation panel, once a run
    int _weaponCount = 1;                    // the authored event weapons

    // Raised when LockEventShower opens the event for this run.
    engine::Event<> eventOpened;

    // Holds the saved record to sane values and listens to the clock's every second. Runs
    // from the scene's initialisation, before the clock's first events.
    void Init();
    void Start() override { Init(); }

    void LockEventShower();
    void UpdateTimers();
    // Seconds until the event ends; 1 while it is not open in this run.
    double TimeToOver() const;
    bool timeIsOver() const { return TimeToOver() < 0; }
    bool isOpenEvent() const { return _isOpenEvent; }
    bool eventShowed() const { return _eventShowed; }

    GhostHero* hero() const { return _hero; }
    GhostBase* gBase() const { return _gBase; }
    GhostEnemySpawner* spawner() const { return _spawner; }
    GhostEventData* data() const { return _data; }
    GhostFinishManager* fManager() const { return _fManager; }
    GhostPowerHit* powerHit() const { return _powerHit; }
    GhostLevelManager* lManager() const { return _lManager; }
    quests::DailyQuest* dqManager() const { return _dqManager; }
    GhostRoulette* roulette() const { return _roulette; }
    GhostQuestManager* qManager() const { return _qManager; }
    LeaderBordManager* leaders() const { return _leaders; }
    void SetRoulette(GhostRoulette* r) { _roulette = r; }
    void SetQuestManager(GhostQuestManager* q) { _qManager = q; }
    void SetLeaders(LeaderBordManager* l) { _leaders = l; }

    // Holds a loaded record to what the event can use: the level to 0..levels-1, the weapon
    // to the authored list, the records to one per level, an end time that is not a number
    // or lies more than the event's length ahead to one the event can reach. `nowOADate`:
    // now as an automation date. Returns what was changed, empty when nothing was.
    static std::string HoldSaved(::GhostEventData& record, int levels, int weapons, double nowOADate);

    // The countdown text while the event runs, `seconds` before its end.
    static std::string RemainingText(double seconds);

private:
    bool _init = false;
    bool _isOpenEvent = false;
    bool _eventShowed = false;
    GhostRoulette* _roulette = nullptr;
    GhostQuestManager* _qManager = nullptr;
    LeaderBordManager* _leaders = nullptr;
};

} // namespace ghostevent
