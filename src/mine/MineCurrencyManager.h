// The mine's tool stocks and fireflies on screen, axe regeneration up to the cap (offline
// too), the daily refill, and the tools granted for rewarded placements.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

class DateTimeManager;
class RewardAdService;
namespace engine {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

struct ToolInfoData {
    EnumData::CurrencyType type = EnumData::CurrencyType::axe;
    engine::ui::Text* toolCountText = nullptr;
    engine::ui::Button* adButton = nullptr;
    engine::ui::Text* adCounttext = nullptr;
    int countPerAd = 1;
};

class MineCurrencyManager final : public engine::Behaviour {
public:
    using CurrencyType = EnumData::CurrencyType;
    static constexpr int kAdPerDay = 2;
    static constexpr const char* kAdPrefix = "Add_Mining_Tools_";

    RewardAdService* _adService = nullptr;
    DateTimeManager* _dateTimeManager = nullptr;
    engine::Object* _noAxePanel = nullptr;
    engine::ui::Button* _neAxeAdButton = nullptr;
    engine::ui::Text* _neAxeAdCountText = nullptr;
    engine::ui::Text* _axeText = nullptr;
    engine::ui::Text* _shaersText = nullptr;
    engine::ui::Text* _bombText = nullptr;
    engine::ui::Text* _remainigAxeText = nullptr;
    engine::Object* _axeIsFullNotification = nullptr;
    std::vector<ToolInfoData> _data;
    // Closes the no-axe panel (its modal close); unset: the panel is hidden.
    std::function<void()> closeNoAxePanel;

    ~MineCurrencyManager() override;
    void Awake() override;
    void Init();
    void ChangeCount(int idx);
    void ChangeCurency(CurrencyType type);
    void GetToolForAd(const std::string& adID);
    void AxeRecovery(int seconds);
    void AdKeyRecovery();
    static std::string AdId(CurrencyType type);

private:
    void SetAdButtons();
    static void ClampStocks();
    bool _subscribed = false;
    int _shownAxeCap = -1; // the cap the axe count reads; research may raise it after start-up
    engine::Event<CurrencyType, bool>::Id _currencySub = 0;
};
