// The relic search screen: the search with shovels and its price, the count of relics found,
// the owned attack and health bonuses of every found relic, and one cell per relic type.
#pragma once

#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Subscription.h"

namespace engine {
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine
class NotificationItem;
class RelicBase;
class RelicCell;
class ShowRelicAnimation;

class FindRelicPanel final : public engine::Behaviour {
public:
    RelicBase* _relicBase = nullptr;
    engine::ui::Button* _searchButton = nullptr;
    NotificationItem* _notification = nullptr;
    engine::ui::Text* _priceText = nullptr;
    engine::ui::Text* _countText = nullptr;
    engine::ui::Text* _shovelText = nullptr;
    engine::ui::Text* _atkText = nullptr;
    engine::ui::Text* _hpText = nullptr;
    ShowRelicAnimation* _showAnimation = nullptr;
    std::vector<RelicCell*> _cells;
    int _relicCount = 0;

    // Once, after the save has loaded: builds the catalogue, fills the cells, switches the
    // equipped relics' effects on and sums the owned bonuses.
    void Init();
    void SearchRelic();
    // The relic the next search reveals: a random unfound relic of the lowest rarity that
    // still has one; -1 once every relic has been found.
    int GetRadyIndex();
    void OpenRelicsCell(EnumData::RelicType type);
    void SetNewRelic(int index);
    void SetUI();
    void GetOwned();
    bool allFound();

private:
    engine::Subscription _subs;
};
