// Authoring of the growth panels: the power-up market tab, the blessing rows with the VIP
// block, the power pop-up, and the speed-boost button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Vec2.h"

namespace engine {
class Object;
namespace ui {
class Button;
class ScrollList;
} // namespace ui
} // namespace engine
class BlessingManager;
class BoostManager;
class DateTimeManager;
class PowerUpBox;
class PowerUpItem;
class PowerUpMarket;
class RewardAdService;

namespace scene {

// One authored row of the market.
struct PowerUpRowData {
    int32_t _index = 0; // its PowerUpMarket::ItemType
    std::string _name;
    std::string _icon;
    std::string _valueSuffix;
    int32_t _maxLvl = 0;
    int32_t _precentForShow = 5;
    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("_name", _name);
        v("_icon", _icon);
        v("_valueSuffix", _valueSuffix);
        v("_maxLvl", _maxLvl);
        v("_precentForShow", _precentForShow);
    }
};

struct GrowthRefs {
    PowerUpMarket* market = nullptr;
    std::vector<PowerUpItem*> rows;
    std::vector<engine::ui::Button*> amountButtons; // x1, x10, x100, MAX
    engine::ui::ScrollList* list = nullptr;         // the market and the blessings below it
    float blessingsOffset = 0;                      // the list's scroll that shows the blessings
    PowerUpBox* powerBox = nullptr;
    BlessingManager* blessings = nullptr;
    std::vector<engine::ui::Button*> blessingFreeButtons;
    BoostManager* boost = nullptr;
    engine::ui::Button* speedButton = nullptr;
    engine::ui::Button* speedFreeButton = nullptr;
};

// Fills `panel`, whose content lies in `area` (canvas coordinates), with the market and the
// blessings, and its title band `header` with the power and the buy amounts; puts the speed-boost button at
// `boostButton` and the power pop-up on `overlay`. The blessings' countdown runs on `managers`, an object that stays
// active while the panel is closed. Throws engine::AssetError when the authored rows are broken.
GrowthRefs BuildGrowth(engine::Object& panel, engine::Rect header, engine::Rect area, engine::Object& overlay,
                       engine::Rect boostButton, engine::Object& managers, RewardAdService* ads,
                       DateTimeManager* clock);

} // namespace scene
