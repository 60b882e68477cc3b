// The daily roulette: a wheel of eight sectors with one free spin a day and a daily number of
// spins paid by a rewarded placement, with a cooldown between paid spins. The sector is drawn
// by chance before the wheel turns; the wheel then stops inside it and its reward is paid.
#pragma once

#include <string>
#include <vector>

#include "core/RewardItem.h"
#include "engine/Behaviour.h"
#include "engine/Subscription.h"
#include "engine/Vec2.h"
#include "ui/WheelTurn.h"

namespace engine {
class Object;
class SkeletonAnimation;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine
class DateTimeManager;
class NotificationItem;
class RewardAdService;

class Roulete final : public engine::Behaviour {
public:
    static constexpr const char* ADID = "Spin_Roulette";
    static constexpr int kSectors = 8;
    static constexpr float kSectorAngle = WheelTurn::kSectorAngle; // sector i is centred at 45 * i degrees of rotation

    struct RewrdData {
        RewardItem reward;
        int32_t count = 1;
        int32_t chance = 0; // percent
        std::string text;
        template <class V> void Visit(V& v) {
            v("reward", reward);
            v("count", count);
            v("chance", chance);
            v("text", text);
        }
    };
    // The authored wheel, as the "Roulette" folder holds it.
    struct WheelData {
        std::vector<RewrdData> _rewards;
        int32_t _adCount = 5;
        int32_t _reloadSeconds = 300;
        float _rotationSpeed = 720;
        int32_t _turnCount = 3;
        template <class V> void Visit(V& v) {
            v("_rewards", _rewards);
            v("_adCount", _adCount);
            v("_reloadSeconds", _reloadSeconds);
            v("_rotationSpeed", _rotationSpeed);
            v("_turnCount", _turnCount);
        }
    };
    // Reads and checks the authored wheel; throws engine::AssetError naming the field.
    static WheelData LoadData();

    // Authored configuration.
    std::vector<RewrdData> _rewards;
    int32_t _adCount = 5;
    int32_t _reloadSeconds = 300;
    float _rotationSpeed = 720; // degrees per second
    int32_t _turnCount = 3;
    void SetData(const WheelData& d);

    // Scene references (any may be null).
    RewardAdService* _adService = nullptr;
    DateTimeManager* _clock = nullptr;
    engine::ui::Button* _spinButton = nullptr;  // the free spin
    engine::ui::Button* _watchButton = nullptr; // a paid spin
    engine::ui::Button* _closeButton = nullptr;
    engine::ui::Text* _countText = nullptr;
    engine::Object* _timer = nullptr;
    engine::ui::Text* _timerText = nullptr;
    NotificationItem* _freeBadge = nullptr;
    NotificationItem* _watchBadge = nullptr;
    engine::SkeletonAnimation* _wheelAnim = nullptr;
    // The sector tiles, turned with the wheel around _wheelCentre at _wheelRadius.
    std::vector<engine::Object*> _sectorObjects;
    std::vector<engine::ui::Text*> _sectorTexts;
    std::vector<engine::ui::Image*> _sectorIcons;
    engine::Vec2 _wheelCentre;
    float _wheelRadius = 0;
    engine::Vec2 _sectorSize; // a tile's object sits at its top-left corner
    engine::Object* _rewardPanel = nullptr;
    engine::ui::Image* _rewardIcon = nullptr;
    engine::ui::Text* _rewardCount = nullptr;

    // Binds the buttons and subscribes to the clock and the placements; call before the
    // clock's start sequence raises its first events.
    void Init();
    int GetIndexPerChanse() const;
    // The sector a roll r in [0, 100) draws: the first whose running sum of chances exceeds r,
    // else sector 0.
    static int IndexForRoll(const std::vector<RewrdData>& rewards, int r);
    void Spin();
    void GetReward();
    void WatchAD();
    void CompleteWatch(const std::string& id);
    void ADTimer(int seconds);
    void ResetRoulette();
    void Update() override;

    float curAngle() const { return _turn.restAngle(); }
    float wheelAngle() const { return _turn.angle(); }
    float rotateAngle() const { return _turn.rotateAngle(); }
    int curIndex() const { return _curIndex; }
    bool isRoll() const { return _isRoll; }
    // The sector under the pointer at a wheel rotation, in degrees.
    static int SectorAt(float angle);

private:
    void ClampState();
    void ShowCount();
    void PlaceSectors();

    WheelTurn _turn;
    int _curIndex = 0;
    bool _isRoll = false;
    bool _init = false;
    engine::Subscription _subs;
};
