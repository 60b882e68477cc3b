// An advertisement summoner: three a day, each batch one copy larger than the last (up to
// 35), a wait after each, and an extra ten-copy summon offered from the reveal panel.
#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Subscription.h"

struct AdSummon;
class DateTimeManager;
class RewardAdService;
class Summoner;
namespace engine {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class SummonForAd {
public:
    static constexpr int kMaxSize = 35;
    static constexpr int kAdsPerDay = 3;

    Summoner* _summoner = nullptr;
    int _summonIndex = 0;
    std::string _id;
    int _startCount = 10;
    int _reloadSeconds = 300;
    std::string _extraSummonId;
    std::string _summonSprite;
    RewardAdService* _ads = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ui::Button* _extraButton = nullptr;
    engine::ui::Text* _countText = nullptr;
    engine::ui::Text* _timerText = nullptr;
    engine::Object* _ntf = nullptr;
    // Opens the confirmation pop-up with the size of the next batch.
    std::function<void(int size)> openInfo;
    // Closes that pop-up after a completed summon.
    std::function<void()> closeInfo;
    // Raised when its button, count or timer was set again: what badges follow.
    engine::Event<> changed;

    // Binds the buttons and the placement service.
    void Init();
    // Binds the clock's second, offline time and new day; run before the clock reports the
    // time away.
    void SetListeners(DateTimeManager& clock);
    void OnClick();
    void WatchAD();
    void WatchIdComplete(const std::string& id);
    void Tic(int seconds);
    void ReloadAd();
    void ExtraSummonClick();
    void SetUI();
    // The size of the next advertisement summon.
    int Size();
    AdSummon& Record();

private:
    engine::Subscription _subs;
    bool _bound = false;
};
