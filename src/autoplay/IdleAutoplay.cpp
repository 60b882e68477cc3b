// The idle and free-gift autoplay policy.
#include "autoplay/IdleAutoplay.h"
#include "autoplay/Press.h"
#include "autoplay/TutorialAutoplay.h"

#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "placements/FreeItemButton.h"
#include "placements/GiftHeroPanel.h"
#include "timed/IdleReward.h"
#include "ui/BlackBack.h"
#include "ui/MultiCloser.h"

bool IdleAutoplay::Press(engine::ui::Button* b) { return autoplay::Press(b, presses); }

void IdleAutoplay::Update() {
    if (TutorialAutoplay::Teaching()) return;
    _wait -= engine::Time::unscaledDeltaTime;
    if (_wait > 0) return;
    _wait = _thinkEvery;
    Think();
}

void IdleAutoplay::Think() {
    TakeIdle();
    TakeGifts();
}

void IdleAutoplay::TakeIdle() {
    IdleReward* idle = _idle.idle;
    if (!idle || (!idle->canCollect() && !idle->canObtain())) return;
    if (!Press(_idle.entry)) return;
    if (TutorialAutoplay::Teaching()) return; // the piggy bank raised its block: it shows the way
    Press(_idle.collect);
    if (Press(_idle.bonus)) Press(_idle.watch);
    Press(_idle.bonusClose);
    Press(_idle.close);
}

void IdleAutoplay::TakeGifts() {
    GiftHeroPanel* hero = _shop.giftHero;
    bool any = hero && !hero->owned();
    for (FreeItemButton* g : _shop.gifts) {
        const FreePurchase* d = g->data();
        any = any || (d && (!d->isBuy || (d->adCount > 0 && d->reload <= 0)));
    }
    if (!any || !_shopTab) return;
    // The shop is a tab like the others: open it, take what is ready, close it again.
    _shopTab->Open();
    if (hero && !hero->owned() && Press(_shop.giftHeroEntry)) Press(hero->_receiveButton);
    for (FreeItemButton* g : _shop.gifts) {
        Press(g->_freeButton);
        Press(g->_adButton);
    }
    _shopTab->Close();
}
