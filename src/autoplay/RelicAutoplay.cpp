// The autoplay policy for relics.
#include "autoplay/RelicAutoplay.h"
#include "autoplay/Press.h"
#include "autoplay/TutorialAutoplay.h"

#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "relics/ChoseRelicPanel.h"
#include "relics/FindRelicPanel.h"
#include "relics/RelicBase.h"
#include "relics/RelicCell.h"
#include "relics/RelicDataCalculation.h"
#include "ui/BlackBack.h"
#include "ui/MultiCloser.h"

using RDC = RelicDataCalculation;

bool RelicAutoplay::Press(engine::ui::Button* b) { return autoplay::Press(b, presses); }

void RelicAutoplay::Update() {
    if (TutorialAutoplay::Teaching()) return;
    _wait -= engine::Time::unscaledDeltaTime;
    if (_wait > 0) return;
    _wait = _thinkEvery;
    Think();
}

// Divides the attack and health added by the next level by its price. A gain of 10 for 5 shovels
// scores 2 and beats a gain of 12 for 10 shovels, which scores 1.2. On a tie the earlier relic
// stays.
RelicItem* RelicAutoplay::BestEnhance() const {
    RelicItem* best = nullptr;
    double bestGain = 0;
    for (RelicItem& r : _refs.base->_relicsBase) {
        const RelicInfo& info = RelicBase::Info(r.index());
        const int l = RelicBase::SavedLevel(r.index());
        if (!info.isOpen || RDC::IsTopLevel(l)) continue;
        const double price = RDC::EnhancePrice(r.rare(), l);
        // A price that is zero, negative or not a number is refused here, which keeps the division
        // below valid.
        if (!(price > 0) || price > GameData::currency.shovel) continue;
        const double gain = (RDC::OwnedATK(l + 1, r.rare()) - RDC::OwnedATK(l, r.rare()) +
                             RDC::OwnedHP(l + 1, r.rare()) - RDC::OwnedHP(l, r.rare())) /
                            price;
        if (!best || gain > bestGain) {
            best = &r;
            bestGain = gain;
        }
    }
    return best;
}

RelicItem* RelicAutoplay::BetterEquip(int type) const {
    RelicItem* rarest = nullptr;
    bool anyEquipped = false;
    RelicItem* equipped = nullptr;
    for (RelicItem* r : _refs.base->RelicsOfType(static_cast<EnumData::RelicType>(type))) {
        const RelicInfo& info = RelicBase::Info(r->index());
        if (!info.isOpen) continue;
        if (!rarest || r->rare() > rarest->rare()) rarest = r;
        if (info.isEqip) {
            anyEquipped = true;
            equipped = r;
        }
    }
    // Equal rarity keeps the equipped relic; otherwise two relics of the same rarity could be
    // swapped on every look.
    if (!rarest || (anyEquipped && equipped->rare() >= rarest->rare())) return nullptr;
    return rarest;
}

// Uses the same BetterEquip and BestEnhance as Think, so the screen is opened only when a search,
// an equip or an enhance appears possible.
bool RelicAutoplay::WantsScreen() const {
    if (!GameData::relicData) return false;
    if (!_refs.find->allFound() && RDC::RelicPrice(GameData::relicData->searchLevel) <= GameData::currency.shovel)
        return true;
    for (int t = 0; t < 7; ++t)
        if (BetterEquip(t)) return true;
    return BestEnhance() != nullptr;
}

// Finds the cell of the relic's type, opens its panel and presses the slot at the relic's position
// in RelicsOfType. The slots must therefore follow the order of that list.
bool RelicAutoplay::Show(const RelicItem& relic) {
    for (RelicCell* cell : _refs.cells) {
        if (cell->type() != relic.type()) continue;
        engine::ui::Button* b = cell->object()->GetComponent<engine::ui::Button>();
        // An open panel is taken to be the right one and its cell is not pressed. Callers must
        // close the panel before showing a relic of another type.
        if (!_refs.typePanel->object()->activeInHierarchy() && !Press(b)) return false;
        const auto& list = _refs.base->RelicsOfType(relic.type());
        for (size_t i = 0; i < list.size() && i < _refs.slots.size(); ++i)
            if (list[i] == &relic) return Press(_refs.slots[i]) || _refs.chose->_choseIndex == relic.index();
    }
    return false;
}

void RelicAutoplay::Think() {
    if (!_refs.base || !_refs.find || !WantsScreen()) return;
    if (_tab && !_tab->isOpen()) _tab->Click();
    if (!Press(_refs.entry)) return;
    // Each reveal is closed before the next search; the loop ends at the first search press that
    // fails.
    while (Press(_refs.search)) {
        ++searches;
        Press(_refs.revealClose);
    }
    for (int t = 0; t < 7; ++t) {
        RelicItem* r = BetterEquip(t);
        if (r && Show(*r) && Press(_refs.equip)) ++equips;
        // Closed even when nothing was equipped, so that Show opens the right panel for the next
        // type.
        Press(_refs.typeClose);
    }
    // The choice is made afresh each round, because an enhance changes both the level and the
    // shovels left. The cap bounds the work of one look.
    for (int n = 0; n < _enhancesPerLook; ++n) {
        RelicItem* r = BestEnhance();
        if (!r || !Show(*r) || !Press(_refs.enhance)) break;
        ++enhances;
        Press(_refs.typeClose);
    }
    // A break in the loop above can leave the type panel open, so it is closed before the screen.
    Press(_refs.typeClose);
    Press(_refs.close);
}

namespace autoplay {
RelicAutoplay* AddRelicAutoplay(engine::Object& managers, const scene::RelicRefs& refs, MultiCloser* tab) {
    auto* player = managers.CreateChild("RelicAutoplayer")->AddComponent<RelicAutoplay>();
    player->_refs = refs;
    player->_tab = tab;
    return player;
}

std::string RelicAutoplayReportText(const engine::Object* root) {
    const auto* player = root ? root->GetComponentInChildren<RelicAutoplay>(true) : nullptr;
    if (!player) return {};
    return "autoplay relics: " + std::to_string(player->searches) + " searches, " + std::to_string(player->enhances) +
           " enhances, " + std::to_string(player->equips) + " equips, " + std::to_string(player->presses) +
           " presses\n";
}
} // namespace autoplay
