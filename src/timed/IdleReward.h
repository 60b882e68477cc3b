// The idle reward: a pool of seconds, capped at twelve hours, that grows every second of
// play and by the time spent away; its texts and buttons; the normal claim with its
// five-minute cooldown and the hourly bonus through a rewarded placement.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Scheduler.h"
#include "engine/Vec2.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine
class DateTimeManager;
class IdleRewardHandler;
class LootSpawner;
class NotificationItem;
class RewardAdService;

class IdleReward final : public engine::Behaviour {
public:
    static constexpr const char* ADID = "X2_Idle_Reward";
    static constexpr int32_t kMaxPool = 43200;       // twelve hours
    static constexpr int32_t kCollectCooldown = 300; // after a normal claim
    static constexpr int32_t kBonusCooldown = 3600;  // after a bonus
    static constexpr int32_t kMinPool = 120;         // a claim needs more than this
    static constexpr int32_t kOpenAfter = 360;       // an absence this long opens the panel
    static constexpr int32_t kOpenFromQuest = 12;    // ... once the main quests are this far
    static constexpr int32_t kBonusMinutes = 360;    // the bonus pays six hours of coins

    DateTimeManager* _clock = nullptr;
    RewardAdService* _adService = nullptr;
    IdleRewardHandler* _handler = nullptr;
    engine::ui::Text* _poolText = nullptr;
    engine::ui::Text* _collectTimer = nullptr;
    engine::ui::Text* _bonusTimer = nullptr;
    engine::ui::Text* _bonusCoinsText = nullptr;
    engine::ui::Text* _durationText = nullptr;
    engine::ui::Text* _rateText = nullptr;
    engine::ui::Button* _collectButton = nullptr;
    engine::ui::Button* _bonusButton = nullptr; // opens the bonus sub-panel
    engine::ui::Button* _watchButton = nullptr; // in the sub-panel
    engine::Object* _bonusPanel = nullptr;
    NotificationItem* _notification = nullptr; // the entry button's badge
    // Coins bursting from the panel toward the coin counter on each claim (presentation).
    LootSpawner* _coinBurst = nullptr;
    LootSpawner* _bonusCoinBurst = nullptr;
    engine::Vec2 _coinTarget;
    std::function<void()> openPanel; // shows the panel (scene wiring)

    // Figures of this process for the run report.
    static inline long collects = 0;
    static inline long bonuses = 0;
    static inline double coinsCollected = 0;
    static std::string ReportText();
    static void ResetStats();

    ~IdleReward() override;

    // Subscribes to the clock, the buttons and the placements, then the handler; must run
    // before the clock reports the time away.
    void Initialize();
    void AddOfflineTime(int seconds);
    void SetTimer();
    void SetUI();
    void GetReward();
    void WachAd();
    void CompleteAd(const std::string& AdId);
    void BbClose();

    double reward() const { return _reward; }
    bool canCollect() const;
    bool canObtain() const;

private:
    // The claim's amount and its "Collect for N minutes", from the pool as it stands.
    void SetCollectAmount();

    double _reward = 0;
    bool _claimed = false; // a claim emptied the pool since the panel was last filled
    bool _ready = false;
    engine::Scheduler::Id _closeTask = 0;
};
