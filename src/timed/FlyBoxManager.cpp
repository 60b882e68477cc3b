// The bonus boxes' waits, allowances and flights.
#include "timed/FlyBoxManager.h"

#include <algorithm>

#include "core/DateTimeManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/SafeMath.h"
#include "engine/AssetCatalog.h"
#include "engine/Services.h"
#include "timed/BonusStats.h"
#include "timed/FlyBoxBanner.h"
#include "timed/FlyingBox.h"

// The first failed check throws, so a caller gets both kinds fully checked or nothing.
std::vector<FlyBoxAsset> FlyBoxManager::LoadData() {
    auto items = engine::LoadIndexedCatalog<FlyBoxAsset>(engine::Services::assets(), "FlyBoxes");
    if (items.size() != 2) throw engine::AssetError("FlyBoxes: two kinds expected (gems, coins)");
    for (const FlyBoxAsset& b : items) {
        const std::string where = "FlyBoxes: " + b.name + ": ";
        if (b.name.empty() || b.sprite.empty() || b._adID.empty())
            throw engine::AssetError(where + "name, sprite and _adID must not be empty");
        // The two tests must agree: index 1 with coins passes, while index 0 with coins or index 1
        // with gems throws.
        if ((b._index == 1) != (b._rwType == EnumData::CurrencyType::coins))
            throw engine::AssetError(where + "_rwType: the box at _index 1 pays coins, the one at 0 gems");
        if (b._count < 1) throw engine::AssetError(where + "_count must be at least 1");
        if (b.spawndDelay < 0 || b.spawnRepeat < 0) throw engine::AssetError(where + "delays must not be negative");
        if (b.count < 0) throw engine::AssetError(where + "count must not be negative");
        // Written as negated comparisons so that NaN is rejected as well, since every ordered
        // comparison with it is false.
        if (!(b._speed > 0) || !(b._amplitude >= 0))
            throw engine::AssetError(where + "_speed must be above 0 and _amplitude not negative");
    }
    if (items[0]._adID == items[1]._adID) throw engine::AssetError("FlyBoxes: the two kinds need their own _adID");
    return items;
}

bool FlyBoxManager::SpawnData::isRepeat() const { return banner && banner->isRepeat; }

// Missing entries are created as 0, and a kind outside the range falls on the nearest one, so 5
// means 1. The reference is valid only until GameData::flyBox is resized.
int32_t& FlyBoxManager::Allowance(int kind) {
    if (GameData::flyBox.size() < 2) GameData::flyBox.resize(2, 0);
    return GameData::flyBox[static_cast<size_t>(std::clamp(kind, 0, 1))];
}

void FlyBoxManager::Init() {
    if (_init) return;
    _init = true;
    if (_clock) {
        _clock->everySecondEvent += [this] { OneSecond(); };
        _clock->dayInGameEvent += [this] { RestoreBoxes(); };
    }
    _subs.Add(EventManager::BossArrived, [this] { GemBoxSpawn(); });
    _subs.Add(EventManager::WaveComplete, [this] { CoinBoxSpawn(); });
    // A hand-edited save never gives more boxes than a day does.
    Allowance(0) = std::clamp(Allowance(0), 0, std::max(0, _gemBox.count));
    // With a count of 2, a stored 7 becomes 2 and a stored -1 becomes 0.
    Allowance(1) = std::clamp(Allowance(1), 0, std::max(0, _coinBox.count));
    for (SpawnData* d : {&_gemBox, &_coinBox}) {
        if (d->box) d->box->Init();
        if (d->banner) d->banner->Init();
    }
}

// A kind with no claims left keeps its wait where it stood and goes on from there after
// RestoreBoxes.
void FlyBoxManager::OneSecond() {
    if (Allowance(0) > 0) SafeMath::Increment(_gemBox.waitTime);
    if (Allowance(1) > 0) SafeMath::Increment(_coinBox.waitTime);
}

bool FlyBoxManager::InFlight(const SpawnData& d) const { return d.box && d.box->inFlight(); }

void FlyBoxManager::Hide(SpawnData& d) {
    if (InFlight(d)) d.box->Hide();
}

// The flag on the box's banner picks the wait: with the default values 300 seconds, or 120 while a
// flight is unclaimed. A call that comes too early changes nothing, so the seconds gathered so far
// still count at the next boss or wave.
void FlyBoxManager::Spawn(SpawnData& box) {
    const int32_t threshold = box.isRepeat() ? box.spawnRepeat : box.spawndDelay;
    if (box.waitTime < threshold || !box.box) return;
    if (InFlight(_gemBox)) Hide(_coinBox);
    box.box->StartFly();
    box.waitTime = 0;
    // The kind is told by address, so the argument must be one of the two members; a copy of
    // _gemBox would be counted as a coin box.
    ++BonusStats::boxesFlown[&box == &_gemBox ? 0 : 1];
}

// A coin box in the air is taken away when a boss arrives, even if the gem box's own wait is not
// over.
void FlyBoxManager::GemBoxSpawn() {
    Spawn(_gemBox);
    Hide(_coinBox);
}

// When the gem box blocks the flight, the coin wait is not reset, so the next completed wave can
// launch the box.
void FlyBoxManager::CoinBoxSpawn() {
    if (!InFlight(_gemBox)) Spawn(_coinBox);
}

// Sets the full number rather than adding to it, so unused claims do not carry over. The waits are
// left alone.
void FlyBoxManager::RestoreBoxes() {
    Allowance(0) = _gemBox.count;
    Allowance(1) = _coinBox.count;
}
