// The event roulette's spins, wheel, spin-count rewards and super prize.
#include "ghostevent/GhostRoulette.h"

#include <algorithm>
#include <cstdio>

#include "analytics/GameAnalitic.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/MyString.h"
#include "core/SafeMath.h"
#include "engine/Animation.h"
#include "engine/AssetCatalog.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ghostevent/PointRewardItem.h"
#include "quests/DailyQuest.h"
#include "ui/MultiRewardPanel.h"
#include "ui/NotificationItem.h"

namespace ghostevent {

namespace {
using CT = EnumData::CurrencyType;

// Shared by the wheel's sectors and the spin-count rewards. The caller passes the path up to and
// including the last dot, so the error names the exact field.
void CheckReward(const GhostRoulette::RewardData& r, const std::string& at) {
    if (r.count < 1) throw engine::AssetError(at + "count must be at least 1");
    if (r.item.icon().empty()) throw engine::AssetError(at + "item: no icon");
}

int32_t Tickets() { return GameData::gEData()->roulette; }
} // namespace

GhostRoulette::WheelData GhostRoulette::LoadData() {
    auto files = engine::LoadCatalog<WheelData>(engine::Services::assets(), "Events/Ghost/Roulette");
    if (files.size() != 1) throw engine::AssetError("Events/Ghost/Roulette: one wheel expected");
    WheelData d = files.front();
    const std::string where = "Events/Ghost/Roulette: ";
    if (d._rewards.size() != kSectors) throw engine::AssetError(where + "_rewards: eight sectors expected");
    float sum = 0;
    for (size_t i = 0; i < d._rewards.size(); ++i) {
        const std::string at = where + "_rewards[" + std::to_string(i) + "].";
        const float chance = d._rewards[i].chance;
        // Written as a negated range test so that a chance that is not a number fails too; testing
        // chance < 0 || chance > 100 would let it through.
        if (!(chance >= 0 && chance <= 100)) throw engine::AssetError(at + "chance must lie in 0..100");
        CheckReward(d._rewards[i].reward, at + "reward.");
        sum += chance;
    }
    // The margin of 0.001 allows for rounding in the float sum. A total below 100 is accepted, and
    // GetIndexPerChanse decides what the uncovered rolls draw.
    if (sum > 100.001f) throw engine::AssetError(where + "_rewards: the chances add up to more than 100");
    for (size_t i = 0; i < d._spinRewards.size(); ++i)
        CheckReward(d._spinRewards[i], where + "_spinRewards[" + std::to_string(i) + "].");
    if (d._pointGradation < 1) throw engine::AssetError(where + "_pointGradation must be at least 1");
    if (d._spinForSuperPrize < 1) throw engine::AssetError(where + "_spinForSuperPrize must be at least 1");
    if (d._superPrize.icon().empty()) throw engine::AssetError(where + "_superPrize: no icon");
    // Negated for the same reason as the chance test: a speed that is not a number is refused.
    if (!(d._rotationSpeed > 0)) throw engine::AssetError(where + "_rotationSpeed must be above 0");
    if (d._turnCount < 1) throw engine::AssetError(where + "_turnCount must be at least 1");
    return d;
}

void GhostRoulette::ClampState() {
    GhostEventData& ge = *GameData::gEData();
    // Kept from before the clamping, to tell whether anything changed and to print both values.
    const int32_t tickets = ge.roulette, spun = ge.spinCount;
    ge.roulette = std::max(ge.roulette, 0);
    ge.spinCount = std::max(ge.spinCount, 0);
    // One flag per spin-count reward; a longer saved list keeps its flags.
    if (ge.sRewardState.size() < _spinRewards.size()) ge.sRewardState.resize(_spinRewards.size(), false);
    if (tickets != ge.roulette || spun != ge.spinCount)
        std::fprintf(stderr,
                     "waveforge: event roulette: saved values out of range held to them (tickets %d to %d, spins %d "
                     "to %d)\n",
                     tickets, ge.roulette, spun, ge.spinCount);
}

void GhostRoulette::Init() {
    // A second pass would add each click handler and the currency listener again.
    if (_init) return;
    _init = true;
    SetTicking(false); // the wheel rests: nothing to do each frame until a spin
    ClampState();
    if (_spinButton) _spinButton->onClick += [this] { Spin(1); };
    if (_spinTenButton) _spinTenButton->onClick += [this] { Spin(kTenSpins); };
    if (_superPrizeButton) _superPrizeButton->onClick += [this] { GetSuperPrize(); };
    _subs.Add(EventManager::CurrencyChange, [this](CT type, bool) {
        if (type == CT::ghostRoulette) SetButtonsInteractable();
    });
    // Read after ClampState, which guarantees one flag per spin-count reward; the loop indexes the
    // list with no bounds check of its own.
    const std::vector<bool>& claimed = GameData::gEData()->sRewardState;
    for (size_t i = 0; i < _spinRewards.size(); ++i) {
        PointRewardItem* item = _spinRewards[i];
        if (!item) continue;
        // Entry i opens at i + 1 steps: with a gradation of 20 the rewards need 20, 40 and 60
        // spins.
        const int need = SafeMath::Mul(_pointGradation, static_cast<int32_t>(i) + 1);
        item->Init(claimed[i], need, _pointGradation);
        item->clickEvent += [this, i] {
            std::vector<bool>& state = GameData::gEData()->sRewardState;
            // The list is fetched again at the click and lengthened if needed, so flag i exists
            // even if the saved list has become shorter since Init.
            if (state.size() <= i) state.resize(i + 1, false);
            state[i] = true;
            SetNotification();
        };
    }
    for (size_t i = 0; i < _rewards.size(); ++i) {
        engine::Object* tile = _rewards[i].obj;
        if (!tile) continue;
        if (auto* count = tile->Find("Count")) {
            if (auto* text = count->GetComponent<engine::ui::Text>())
                text->SetText("x" + std::to_string(_rewards[i].reward.count));
        }
    }
    // Placed once by hand, because Update does not move the tiles until a spin starts.
    PlaceSectors();
    if (_wheelAnim) _wheelAnim->Play("idle", true);
    SetButtonsInteractable();
    SetSpinRewardData();
    SetSuperPrize();
}

// With chances 50, 30 and 20, a roll of 49 draws sector 0, 50 draws sector 1 and 80 draws sector
// 2. The comparison is strict, so a sector with chance 0 is not drawn, even as the first one on a
// roll of 0.
int GhostRoulette::IndexForRoll(const std::vector<RewrdData>& rewards, int r) {
    float sum = 0;
    for (size_t i = 0; i < rewards.size(); ++i) {
        sum += rewards[i].chance;
        if (static_cast<float>(r) < sum) return static_cast<int>(i);
    }
    return -1;
}

// Although const, each call takes a number from the shared random sequence and may send an
// analytics event, so it must be called once per spin and not to look a result up again.
int GhostRoulette::GetIndexPerChanse() const {
    const int index = IndexForRoll(_rewards, engine::Random::Range(0, 100));
    // If the chances add up to 80, rolls from 80 to 99 match no sector and end here.
    if (index < 0) return 0; // chances short of 100: the first sector, unreported
    GameAnalitic::GERoulletteRewrad(index);
    return index;
}

// The outcome is drawn here, before the wheel moves, and the turn then shows it. Tickets, rewards
// and counters change later, in GetReward, when Update sees the wheel stop.
void GhostRoulette::Spin(int count) {
    // One turn at a time, and only with the tickets it will spend.
    if (isRoll() || _rewards.empty() || count < 1 || Tickets() < count) return;
    _rwList.clear();
    // Remembered so that GetReward charges and counts the same number of spins that was checked
    // against the tickets above.
    _rwCount = count;
    // This first draw is also the sector the wheel is turned to, for ten spins as well as for one.
    _curIndex = GetIndexPerChanse();
    if (count > 1) {
        const auto add = [this](int index) {
            const RewardData& r = _rewards[static_cast<size_t>(index)].reward;
            _rwList.emplace_back(r.item, r.count);
        };
        // The draw made above is entry one and the loop adds count - 1 more, so ten spins give ten
        // entries. A single spin leaves _rwList empty, and GetReward works from _curIndex.
        add(_curIndex);
        for (int i = 1; i < count; ++i) add(GetIndexPerChanse());
    }
    _turn.Start(_curIndex, engine::Random::Range(-20.0f, 20.0f), _turnCount);
    // Ticking has been off since Init or the last stop; without it Update would not run, and the
    // turn would reach neither its end nor its payout.
    SetTicking(true);
    // The three buttons are locked for the whole turn. GetReward frees the close button, and
    // SetButtonsInteractable settles the spin buttons by the tickets left.
    if (_closeButton) _closeButton->interactable = false;
    if (_spinButton) _spinButton->interactable = false;
    if (_spinTenButton) _spinTenButton->interactable = false;
    if (_wheelAnim) {
        _wheelAnim->Play("start", false);
        _wheelAnim->Queue("spin", true);
    }
}

void GhostRoulette::Update() {
    if (!_turn.turning()) return;
    // Real time: the wheel turns while the game is frozen too.
    const bool stopped = _turn.Step(engine::Time::unscaledDeltaTime, _rotationSpeed);
    // Done before the test for the stop, so that the tiles are also drawn at the angle where the
    // wheel comes to rest.
    PlaceSectors();
    if (!stopped) return;
    // Ticking ends before the payout, so a finished turn is paid once and the resting wheel costs
    // no frame time.
    SetTicking(false);
    GetReward();
}

void GhostRoulette::PlaceSectors() {
    // One entry per sector, null tiles included, so that position i in the list stays sector i.
    std::vector<engine::Object*> tiles;
    for (const RewrdData& r : _rewards) tiles.push_back(r.obj);
    WheelTurn::Place(tiles, _wheelCentre, _wheelRadius, _sectorSize, _turn.angle());
}

// Settles a finished turn: charges the tickets, adds to the spin count, hands out what Spin drew,
// pays the coins and then refreshes the display. Update calls it at the stop, and it relies on the
// _rwCount, _curIndex and _rwList that Spin left.
void GhostRoulette::GetReward() {
    GhostEventData& ge = *GameData::gEData();
    // The tickets are taken at the stop, not at the start, so a turn that does not get this far
    // changes neither tickets nor rewards.
    EventManager::AddCurrency(CT::ghostRoulette, -_rwCount, false);
    if (_wheelAnim) _wheelAnim->Play("idle", true);
    if (_closeButton) _closeButton->interactable = true;
    // A turn of ten counts as ten spins: 195 becomes 205, which passes a super prize set at 200.
    ge.spinCount = SafeMath::Add(ge.spinCount, _rwCount);
    spins += _rwCount;
    SetSuperPrize();
    if (_rwCount == 1) {
        // The clamp needs at least one sector, since with none its upper bound would be -1. Spin
        // refuses to start a turn on an empty wheel.
        const int index = std::clamp(_curIndex, 0, static_cast<int>(_rewards.size()) - 1);
        const RewardData& won = _rewards[static_cast<size_t>(index)].reward;
        won.item.GetReward(won.count, true);
        if (_dqManager) _dqManager->SpinRoulette();
    } else {
        if (_multiReward) _multiReward->SetData(_rwList);
        for (const auto& [item, count] : _rwList) {
            item.GetReward(count, false);
            // Called once per entry, so ten spins advance the daily quest by ten calls, as ten
            // single turns would.
            if (_dqManager) _dqManager->SpinRoulette();
        }
    }
    EventManager::AddCurrency(CT::ghostCoin, _rwCount, false);
    GameAnalitic::GECoins("get", "roulette", _rwCount);
    GameAnalitic::GERoullette("spend", "roulette", _rwCount);
    // Refreshed last, so that the buttons, texts and notification reflect the tickets and spins
    // after all the changes above.
    SetButtonsInteractable();
    SetSpinRewardData();
}

void GhostRoulette::SetButtonsInteractable() {
    const int32_t tickets = Tickets();
    const bool turning = isRoll();
    if (_spinButton) _spinButton->interactable = !turning && tickets > 0;
    // The same as at least ten: with 9 tickets only the single spin is offered, with 10 both are.
    if (_spinTenButton) _spinTenButton->interactable = !turning && tickets > kTenSpins - 1;
    if (_spinCountText) _spinCountText->SetText(std::to_string(GameData::gEData()->spinCount));
    if (_ticketText) _ticketText->SetText(std::to_string(tickets));
    SetNotification();
}

void GhostRoulette::SetSpinRewardData() {
    const int32_t spun = GameData::gEData()->spinCount;
    // The rows get the total number of spins, not the number just added, so repeating the call
    // with the same total is not a further gain.
    for (PointRewardItem* item : _spinRewards)
        if (item) item->SetPoints(spun);
    SetNotification();
}

void GhostRoulette::SetSuperPrize() {
    const GhostEventData& ge = *GameData::gEData();
    if (_superPrizeButton)
        _superPrizeButton->interactable = ge.spinCount >= _spinForSuperPrize && !ge.receivedSuperPrize;
    // With 200 needed and 185 made, 15 remain. Zero or less shows the text for a reached prize,
    // and this stays so after the prize has been taken, as the text does not look at
    // receivedSuperPrize.
    const int32_t remaining = SafeMath::Sub(_spinForSuperPrize, ge.spinCount);
    if (_superPrizeText)
        _superPrizeText->SetText(remaining <= 0 ? "Guaranteed Reward Reached"
                                                : MyString::SetColorText("Guaranteed Prize After color_green " +
                                                                         std::to_string(remaining) + "& Spins"));
    SetNotification();
}

void GhostRoulette::GetSuperPrize() {
    GhostEventData& ge = *GameData::gEData();
    // Tested against the save and not the button's state, so a call by another route, or a second
    // one, pays nothing.
    if (ge.receivedSuperPrize || ge.spinCount < _spinForSuperPrize) return;
    if (_superPrizeButton) _superPrizeButton->interactable = false;
    // Marked as received before the prize is given, so that anything the reward sets off already
    // finds it taken.
    ge.receivedSuperPrize = true;
    ++superPrizes;
    _superPrize.GetReward(1);
    SetNotification();
}

void GhostRoulette::SetNotification() {
    if (!_notification) return;
    const GhostEventData& ge = *GameData::gEData();
    // Tickets to spin, a spin-count reward or the super prize to take.
    bool on = ge.roulette > 0 || (ge.spinCount >= _spinForSuperPrize && !ge.receivedSuperPrize);
    // The result is worked out afresh from the saved values and the rows, so the mark also goes
    // off again once nothing is left to take.
    for (const PointRewardItem* item : _spinRewards) on = on || (item && item->ready());
    _notification->SetNotification(on);
}

} // namespace ghostevent
