// The research timing: one step runs at a time, its countdown goes on every second and
// across the time away, a finished step waits for the player to collect it (a step that
// finished while the game was closed is collected by the next start), and the step can be
// finished early for gems or cut by rewarded placements, four a day.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Subscription.h"
#include "research/ResearchItem.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
} // namespace engine
class DateTimeManager;
class FinishResearchPanel;
class RewardAdService;
class ResearchInfo;
class ResearchObject;

class ResearchManager final : public engine::Behaviour {
public:
    static constexpr int kSkipsPerDay = 4;
    static constexpr int kSkipSeconds = 1800;
    static constexpr const char* kSkipPlacement = "research_skip";

    engine::Event<> setResearchStatus; // a research started or was collected
    DateTimeManager* _clock = nullptr;
    RewardAdService* _adService = nullptr;
    ResearchInfo* _info = nullptr;
    FinishResearchPanel* _finishPanel = nullptr;
    engine::Object* _completeNotification = nullptr;
    engine::Object* _entryBadge = nullptr;   // on while there is something to start or collect
    engine::ui::Text* _entryTimer = nullptr; // the running step's time left, beside the entry
    std::vector<ResearchObject*> _rObjects;
    // Filled from "Research" at start unless authoring has set it.
    std::vector<ResearchItem> _itemBase;

    // Steps collected since process start (the run report).
    static inline long finishedCount = 0;
    // The report's lines: research steps finished and done, mastery levels bought and held.
    static std::string ReportText();

    // Start-up runs as the scene wakes, before the clock reports the time away.
    void Awake() override { Init(); }
    void OnDestroy() override;

    void Init();
    void SetTime(int seconds);
    // Collects the running step once its time is over: level + 1 and its bonus.
    void CompleteResearch();
    void WatchAD();
    void SkipTimeForAd(const std::string& adID);

    // Queries on the saved state, clamped to the authored tree.
    int LevelOf(int index) const;
    bool IsFull(int index) const;
    bool IsReady(int index) const; // every prerequisite is complete
    int running() const;           // the running research's index, -1 for none
    bool waiting() const;          // a research runs and its time is over
    int TimeOf(int index) const;   // the next step's time with the research-speed bonus
    int PriceOf(int index) const;
    bool CanStart(int index) const;
    // Pays and starts the next step of `index`; false when it cannot start.
    bool StartResearch(int index);
    int GetGemPrice() const;
    bool SkipForGem();
    void RefreshBadge();
    void RefreshTimer();

private:
    void Rebuild(double sign);
    void OnOffline(int seconds);
    engine::Subscription _subs;
    bool _ready = false;
};

// Fireflies held (the mine's record may not exist yet).
int FireflyHeld();
