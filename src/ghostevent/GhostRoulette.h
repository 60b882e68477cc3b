// The event roulette: an eight-sector wheel turned with roulette tickets, one a spin, singly
// or ten at a time. Each spin also pays a ghost coin; the spins made unlock a row of
// spin-count rewards and, at a set count, a one-time super prize.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Subscription.h"
#include "engine/Vec2.h"
#include "ui/WheelTurn.h"

namespace engine {
class Object;
class SkeletonAnimation;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine
class MultiRewardPanel;
class NotificationItem;
namespace quests {
class DailyQuest;
}

namespace ghostevent {

class PointRewardItem;

class GhostRoulette final : public engine::Behaviour {
public:
    static constexpr int kSectors = 8;
    static constexpr float kSectorAngle = WheelTurn::kSectorAngle;
    static constexpr int kTenSpins = 10;

    // A reward and how many of it: what the multi-reward panel lists.
    struct RewardData {
        RewardItem item;
        int32_t count = 1;
        template <class V> void Visit(V& v) {
            v("item", item);
            v("count", count);
        }
    };
    struct RewrdData {
        RewardData reward;
        engine::Object* obj = nullptr; // its tile on the wheel (scene)
        float chance = 0;              // percent
        template <class V> void Visit(V& v) {
            v("reward", reward);
            v("chance", chance);
        }
    };
    // The authored wheel, as "Events/Ghost/Roulette" holds it.
    struct WheelData {
        std::vector<RewrdData> _rewards;
        std::vector<RewardData> _spinRewards;
        int32_t _pointGradation = 20;
        RewardItem _superPrize;
        std::string _superPrizeText;
        int32_t _spinForSuperPrize = 200;
        float _rotationSpeed = 720;
        int32_t _turnCount = 3;
        template <class V> void Visit(V& v) {
            v("_rewards", _rewards);
            v("_spinRewards", _spinRewards);
            v("_pointGradation", _pointGradation);
            v("_superPrize", _superPrize);
            v("_superPrizeText", _superPrizeText);
            v("_spinForSuperPrize", _spinForSuperPrize);
            v("_rotationSpeed", _rotationSpeed);
            v("_turnCount", _turnCount);
        }
    };
    // Reads and checks the authored wheel; throws engine::AssetError naming the field.
    static WheelData LoadData();

    // Authored configuration.
    std::vector<RewrdData> _rewards;
    std::vector<PointRewardItem*> _spinRewards;
    int32_t _pointGradation = 20;
    RewardItem _superPrize;
    int32_t _spinForSuperPrize = 200;
    float _rotationSpeed = 720; // degrees per second
    int32_t _turnCount = 3;

    // Scene references (any may be null).
    engine::ui::Button* _spinButton = nullptr;
    engine::ui::Button* _spinTenButton = nullptr;
    engine::ui::Button* _closeButton = nullptr;
    engine::ui::Button* _superPrizeButton = nullptr;
    engine::ui::Text* _superPrizeText = nullptr;
    engine::ui::Text* _spinCountText = nullptr;
    engine::ui::Text* _ticketText = nullptr;
    NotificationItem* _notification = nullptr;
    engine::SkeletonAnimation* _wheelAnim = nullptr;
    MultiRewardPanel* _multiReward = nullptr;
    quests::DailyQuest* _dqManager = nullptr; // the event's daily quests
    // The sector tiles turn round _wheelCentre at _wheelRadius; a tile's object sits at its
    // top-left corner.
    engine::Vec2 _wheelCentre;
    float _wheelRadius = 0;
    engine::Vec2 _sectorSize;

    // Spins, super prizes and ten-spin turns since the process started, for the run report.
    static inline long spins = 0;
    static inline long superPrizes = 0;

    // Holds the saved roulette to its ranges, binds the buttons, listens to the tickets and
    // shows the wheel, the counters and the rewards. Runs once.
    void Init();
    void Spin(int count);
    int GetIndexPerChanse() const;
    // The sector a roll r in [0, 100) draws: the first whose running sum of chances exceeds
    // r, else -1.
    static int IndexForRoll(const std::vector<RewrdData>& rewards, int r);
    void GetReward();
    void SetButtonsInteractable();
    void SetSpinRewardData();
    void SetSuperPrize();
    void GetSuperPrize();
    void Update() override;

    bool isRoll() const { return _turn.turning(); }
    int curIndex() const { return _curIndex; }
    float curAngle() const { return _turn.restAngle(); }
    float wheelAngle() const { return _turn.angle(); }
    const std::vector<std::pair<RewardItem, int>>& rwList() const { return _rwList; }

private:
    void ClampState();
    void PlaceSectors();
    void SetNotification();

    WheelTurn _turn;
    int _curIndex = 0;
    int _rwCount = 1;
    std::vector<std::pair<RewardItem, int>> _rwList;
    bool _init = false;
    engine::Subscription _subs;
};

} // namespace ghostevent
