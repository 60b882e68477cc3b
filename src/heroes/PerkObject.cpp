// A perk slot's look.
#include "heroes/PerkObject.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroesBase.h"

// Fills one slot in three steps: it finds the hero's perk at this position, works out whether the
// level reaches it, then updates whichever widgets are set. A null hero, or one with fewer perks
// than slots, hides the icon and empties the tooltip.
void PerkObject::SetData(const HeroItem* hero, int heroLevel) {
    const HeroItem::PerksData* perk = hero && _slot >= 0 && _slot < static_cast<int>(hero->_perks.size())
                                          ? &hero->_perks[static_cast<size_t>(_slot)]
                                          : nullptr;
    const HeroPerkItem* item = perk ? HeroesBase::Perk(*perk) : nullptr;
    // A slot without a perk is not reached at any level. With `_level` 10, hero level 9 is dim and
    // 10 is lit.
    _reached = item && heroLevel >= _level;
    if (_icon) {
        _icon->object()->SetActive(item != nullptr);
        if (item) _icon->sprite = _reached ? item->_enableIcon : item->_disableIcon;
    }
    if (_reachedMark) _reachedMark->SetActive(_reached);
    if (_levelText) _levelText->text = "Lv." + std::to_string(_level);
    if (_tooltipText) _tooltipText->text = item ? item->Describe(perk->value) : "";
}
