// The hero autoplay policy.
#include "autoplay/HeroAutoplay.h"
#include "autoplay/Press.h"
#include "autoplay/TutorialAutoplay.h"

#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "heroes/EnhanceHero.h"
#include "heroes/HeroIUIItem.h"
#include "heroes/HeroLevelUpPresentation.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroesBase.h"
#include "ui/MultiCloser.h"

bool HeroAutoplay::Press(engine::ui::Button* b) { return autoplay::Press(b, presses); }

bool HeroAutoplay::OpenTab() {
    if (!_tab) return false;
    // The tab is clicked directly rather than through Press, so the press is counted by hand here.
    // The state is read again afterwards, and a tab that stays shut makes the callers give up.
    if (!_tab->isOpen()) {
        ++presses;
        _tab->Click();
    }
    return _tab->isOpen();
}

double HeroAutoplay::Strength(const HeroItem& hero) {
    // A hero with no skill, or one below the level that opens it, counts as 0. Otherwise a
    // multiplier of 3 at a speed of 0.5 gives 1.5.
    if (hero._skill.empty() || HeroesBase::Level(hero._index) < hero._openSkillLevel) return 0;
    return static_cast<double>(hero._skilldmgMult) * hero._skillSpd;
}

void HeroAutoplay::Update() {
    if (TutorialAutoplay::Teaching()) return;
    _wait -= engine::Time::unscaledDeltaTime;
    if (_wait > 0) return;
    _wait = _thinkEvery;
    Think();
}

void HeroAutoplay::Think() {
    HeroManager* m = _manager;
    if (!m || !m->_enhance) return;
    HeroLevelUpPresentation* popup = m->_enhance->_levelUp;
    auto closePopup = [&] {
        if (popup && popup->showing()) Press(popup->_okButton);
    };
    closePopup();
    // A hero with no item gives null, which Press treats as a failed press, so callers need no
    // check of their own.
    auto entry = [m](int index) -> engine::ui::Button* {
        for (HeroIUIItem* item : m->_items)
            if (item->_hero && item->_hero->_index == index) return item->_button;
        return nullptr;
    };

    // Free heroes first: those the level has earned, and those a video brings.
    for (const auto& [index, hero] : HeroesBase::forIndex()) {
        const HeroData* d = HeroesBase::Saved(index);
        const std::string& how = hero->_obtain.type;
        if (!d || d->isOpen || (how != "level" && how != "ad") || !m->CanObtain(*hero)) continue;
        if (!OpenTab() || !Press(entry(index))) continue;
        // The saved record is read again after the press, so a recruit counts only once the hero
        // is really open.
        if (Press(m->_obtainButton) && HeroesBase::Saved(index)->isOpen) ++recruited;
    }

    // The strongest unlocked hero fights; on a tie the active one stays.
    const HeroItem* active = m->active();
    const HeroItem* best = active;
    for (const auto& [index, hero] : HeroesBase::forIndex()) {
        const HeroData* d = HeroesBase::Saved(index);
        // The comparison is strict: an active hero at 0 is not swapped for another at 0. With no
        // active hero, the first open one starts as best.
        if (d && d->isOpen && (!best || Strength(*hero) > Strength(*best))) best = hero;
    }
    if (best && best != active && OpenTab() && Press(entry(best->_index)) && Press(m->_equipButton)) ++heroChanges;

    // Every power gem goes to the active hero.
    if (GameData::currency.powerGem <= 0) return;
    // Read again because the equip press above may have changed the active hero.
    active = m->active();
    if (!active || !OpenTab() || !Press(entry(active->_index))) return;
    // A click that reports failure ends the loop even with gems left. The pop-up is closed after
    // each success so that it is not left over the next press.
    while (GameData::currency.powerGem > 0 && Press(m->_enhance->_enhanceButton)) {
        ++gemsSpent;
        closePopup();
    }
}

namespace autoplay {
HeroAutoplay* AddHeroAutoplay(engine::Object& managers, HeroManager* manager, MultiCloser* tab) {
    auto* player = managers.CreateChild("HeroAutoplayer")->AddComponent<HeroAutoplay>();
    player->_manager = manager;
    player->_tab = tab;
    return player;
}
} // namespace autoplay
