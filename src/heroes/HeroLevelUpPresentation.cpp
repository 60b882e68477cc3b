// Filling and showing the level-up pop-up.
#include "heroes/HeroLevelUpPresentation.h"

#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroesBase.h"

// Fills the level-up pop-up for a perk or the hero skill and opens it. The level comes from the
// saved record, so a call from inside EnhanceHero's level loop shows the level just reached. Close
// mirrors the opening: a set hook takes over, otherwise the panel's flag is switched.
void HeroLevelUpPresentation::SetData(const HeroItem& hero, int index, bool isSkill) {
    const auto& heroes = GameData::heroes();
    const int level =
        hero._index < static_cast<int>(heroes.size()) ? heroes[static_cast<size_t>(hero._index)].level : 0;
    if (_figure) _figure->sprite = hero._icon;
    if (_title) _title->text = hero._name + " LV " + std::to_string(level);
    const HeroItem::PerksData* perk = !isSkill && index >= 0 && index < static_cast<int>(hero._perks.size())
                                          ? &hero._perks[static_cast<size_t>(index)]
                                          : nullptr;
    const HeroPerkItem* item = perk ? HeroesBase::Perk(*perk) : nullptr;
    // A slot without a perk, or a perk the catalogue lacks, never opens the pop-up. Past this line
    // item is set whenever isSkill is false, which the lines below rely on.
    if (!isSkill && !item) return;
    if (_kind) _kind->text = isSkill ? "HERO SKILL: " + hero._skillName : "NEW PERK";
    if (_icon) _icon->sprite = isSkill ? hero._skillIcon : item->_enableIcon;
    if (_text) _text->text = isSkill ? hero._skillDescription : item->Describe(perk->value);
    if (open)
        open();
    else if (_panel)
        _panel->SetActive(true);
}

void HeroLevelUpPresentation::Close() {
    if (close)
        close();
    else if (_panel)
        _panel->SetActive(false);
}

bool HeroLevelUpPresentation::showing() const { return _panel && _panel->activeInHierarchy(); }
