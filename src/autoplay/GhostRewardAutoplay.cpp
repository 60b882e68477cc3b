// The ghost event's rewards, taken by the built-in player.
#include "autoplay/GhostRewardAutoplay.h"

#include <algorithm>

#include "autoplay/Press.h"
#include "autoplay/TutorialAutoplay.h"
#include "core/GameData.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "ghostevent/GemMarketItem.h"
#include "ghostevent/GhostBPExtraRewardItem.h"
#include "ghostevent/GhostBPRewardItem.h"
#include "ghostevent/GhostBattlePassHandler.h"
#include "ghostevent/GhostPointManager.h"
#include "ghostevent/GhostQuestItem.h"
#include "ghostevent/GhostQuestManager.h"
#include "ghostevent/GhostRoulette.h"
#include "ghostevent/PointRewardItem.h"
#include "ui/MultiRewardPanel.h"
#include "ui/RayLockerBack.h"

namespace {
using CT = EnumData::CurrencyType;
// Ghost coins kept for the exchange into pass points before anything unlimited is bought.
constexpr int32_t kCoinReserve = 200;
// Gems kept for summons before the shop's gem-priced items are bought.
constexpr int32_t kGemReserve = 3000;
} // namespace

bool GhostRewardAutoplay::Press(engine::ui::Button* b) { return autoplay::Press(b, presses); }

void GhostRewardAutoplay::Update() {
    if (TutorialAutoplay::Teaching() || !_refs.roulette) return;
    const float dt = engine::Time::unscaledDeltaTime;
    if (!_open) {
        _sinceLook += dt;
        if (_sinceLook < _lookEvery) return;
        _sinceLook = 0;
        if (GameData::gameMode != EnumData::GameMode::standart || (_backdrop && _backdrop->top())) return;
        if (!SomethingToDo() || !Press(_entry)) return;
        _open = true;
        ++visits;
        _wait = _thinkEvery;
        return;
    }
    _wait -= dt;
    if (_wait > 0) return;
    _wait = _thinkEvery;
    Think();
}

bool GhostRewardAutoplay::WantsToBuy(const ghostevent::GemMarketItem& item) const {
    if (item.count() >= item._limit || !item.affordable()) return false;
    const int32_t held = GameData::GetCurrency(item._currency);
    if (item._currency == CT::gems) return held - item._price >= kGemReserve;
    // Limited items are the bargains; the unlimited ones only from coins past the reserve.
    if (item._limit == ghostevent::GemMarketItem::kUnlimited) return held - item._price >= kCoinReserve;
    return true;
}

bool GhostRewardAutoplay::SomethingToDo() const {
    const GhostEventData& ge = *GameData::gEData();
    if (ge.roulette > 0 || autoplay::Pressable(_refs.superPrize)) return true;
    for (const auto* list : {&_refs.spinRewards, &_refs.ladder})
        for (const ghostevent::PointRewardItem* t : *list)
            if (t->ready()) return true;
    if (_refs.pass && _refs.pass->anyReady()) return true;
    if (_refs.quests && _refs.quests->anyClaimable()) return true;
    return std::any_of(_refs.shop.begin(), _refs.shop.end(),
                       [this](const ghostevent::GemMarketItem* i) { return WantsToBuy(*i); });
}

void GhostRewardAutoplay::Think() {
    if (!_close || !_close->object()->activeInHierarchy()) {
        _open = false; // closed under us
        return;
    }
    // A night begun on the BATTLE page meanwhile: leaving the page would leave it.
    if (GameData::gameMode != EnumData::GameMode::standart) {
        _open = false;
        return;
    }
    if (Wheel()) return;
    ClaimRest();
    Shop();
    Press(_close);
    _open = false;
}

// True while the wheel keeps the player on its page: turning, or more tickets to spin.
bool GhostRewardAutoplay::Wheel() {
    if (_refs.roulette->isRoll()) return true;
    if (_refs.multiReward && _refs.multiReward->object()->activeSelf()) Press(_refs.multiRewardClose);
    Press(_wheelTab);
    for (ghostevent::PointRewardItem* t : _refs.spinRewards) Press(t->_button);
    Press(_refs.superPrize);
    if (Press(_refs.spinTen) || Press(_refs.spin)) {
        ++spinTurns;
        return true;
    }
    return false;
}

void GhostRewardAutoplay::ClaimRest() {
    // Quests first: their pass points may reach ladder steps and pass levels.
    Press(_questsTab);
    for (ghostevent::GhostQuestItem* q : _refs.questItems) Press(q->_claimButton);
    Press(_passTab);
    for (ghostevent::PointRewardItem* t : _refs.ladder) Press(t->_button);
    for (ghostevent::GhostBPRewardItem* t : _refs.passTiles) Press(t->_button);
    Press(_refs.extraButton);
}

void GhostRewardAutoplay::Shop() {
    if (!std::any_of(_refs.shop.begin(), _refs.shop.end(),
                     [this](const ghostevent::GemMarketItem* i) { return WantsToBuy(*i); }))
        return;
    Press(_shopTab);
    // Limited items first, cheapest first; one of each a look, so the coins spread.
    std::vector<ghostevent::GemMarketItem*> order = _refs.shop;
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
        const bool la = a->_limit != ghostevent::GemMarketItem::kUnlimited;
        const bool lb = b->_limit != ghostevent::GemMarketItem::kUnlimited;
        return la != lb ? la : a->_price < b->_price;
    });
    for (ghostevent::GemMarketItem* item : order)
        if (WantsToBuy(*item) && Press(item->_buyButton)) ++purchases;
}

std::string GhostRewardAutoplay::ReportText() const {
    return "autoplay ghost rewards: " + std::to_string(visits) + " visits, " + std::to_string(spinTurns) +
           " wheel turns, " + std::to_string(purchases) + " shop purchases, " + std::to_string(presses) + " presses\n";
}

namespace autoplay {

GhostRewardAutoplay* AddGhostRewardAutoplay(engine::Object& managers, const scene::GhostEventRefs& event,
                                            const scene::GhostRewardRefs& rewards, RayLockerBack* backdrop) {
    auto* p = managers.CreateChild("GhostRewardAutoplayer")->AddComponent<GhostRewardAutoplay>();
    p->_refs = rewards;
    p->_entry = event.entry;
    p->_close = event.close;
    const auto tab = [&event](const char* name) {
        const scene::GhostEventPage* page = event.Page(name);
        return page ? page->tab : nullptr;
    };
    p->_wheelTab = tab("WHEEL");
    p->_passTab = tab("PASS");
    p->_shopTab = tab("SHOP");
    p->_questsTab = tab("QUESTS");
    p->_backdrop = backdrop;
    return p;
}

} // namespace autoplay
