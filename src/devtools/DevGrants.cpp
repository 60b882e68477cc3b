// Parsing and applying the developer's currency grants.
#include "devtools/DevGrants.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/EventManager.h"
#include "core/GameData.h"

namespace devtools {

namespace {
using CurrencyType = EnumData::CurrencyType;

// The whole text must be one finite number: "10x" stops short of the end and fails, "inf" parses
// but is refused by isfinite. The plus is dropped only before something other than a minus, so
// "+5" gives 5 while "+-5" and a lone "+" fail.
bool ParseNumber(std::string_view s, double& out) {
    if (s.empty()) return false;
    // from_chars takes no leading '+'; a developer may well write one.
    if (s.front() == '+' && s.size() > 1 && s[1] != '-') s.remove_prefix(1);
    const char* e = s.data() + s.size();
    auto r = std::from_chars(s.data(), e, out);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}
} // namespace

std::string DevGrants::Names() {
    std::string names;
    for (std::string_view n : kCurrencyTypeNames) {
        if (!names.empty()) names += ", ";
        names += n;
    }
    return names;
}

bool DevGrants::Parse(std::string_view text, CurrencyGrant& out, std::string& error) {
    // Without '=' the whole text becomes the name and the amount stays empty, so "coins" alone
    // passes the name check and fails at the number. Only the first '=' splits: "coins=1=2" fails
    // on "1=2".
    const size_t eq = text.find('=');
    const std::string_view name = text.substr(0, eq);
    // The position in kCurrencyTypeNames doubles as the enum value, so the table must keep the
    // enum's order. The match is exact, including case.
    int type = -1;
    for (size_t i = 0; i < kCurrencyTypeNames.size(); ++i)
        if (kCurrencyTypeNames[i] == name) type = static_cast<int>(i);
    if (type < 0) {
        error = "expected NAME=AMOUNT with NAME one of " + Names() + "; got '" + std::string(text) + "'";
        return false;
    }
    const std::string_view amount = eq == std::string_view::npos ? std::string_view{} : text.substr(eq + 1);
    double value = 0;
    if (!ParseNumber(amount, value)) {
        error = "expected a finite number after '" + std::string(name) + "=', got '" + std::string(amount) +
                "' (names: " + Names() + ")";
        return false;
    }
    const auto currency = static_cast<CurrencyType>(type);
    // The hub keeps every currency but coins as a 32-bit whole number and would cut a
    // fraction or a larger amount silently.
    if (currency != CurrencyType::coins && (value != std::trunc(value) || std::fabs(value) > 2147483647.0)) {
        error = std::string(name) + " takes a whole amount from -2147483647 to 2147483647, got '" +
                std::string(amount) + "' (names: " + Names() + ")";
        return false;
    }
    // Written only here, so a failed parse leaves the caller's grant as it was.
    out = {currency, value};
    return true;
}

double DevGrants::Held(CurrencyType type) {
    // A dungeon list too short for the slot, or mine data not yet created, counts as holding 0.
    auto keys = [](size_t slot) { return GameData::dungeData.size() > slot ? GameData::dungeData[slot].keys : 0; };
    auto mine = [](int32_t MineData::*field) { return GameData::mineData ? GameData::mineData.get()->*field : 0; };
    switch (type) {
    case CurrencyType::coins:
        return GameData::currency.coins;
    case CurrencyType::gems:
        return GameData::currency.gems;
    case CurrencyType::goldRushKey:
        return keys(0);
    case CurrencyType::bossRushKey:
        return keys(1);
    case CurrencyType::relicRaidKey:
        return keys(2);
    case CurrencyType::bpCoin:
        return GameData::bpData ? GameData::bpData->bpCoins : 0;
    case CurrencyType::shovel:
        return GameData::currency.shovel;
    case CurrencyType::fireFly:
        return mine(&MineData::firefly);
    case CurrencyType::axe:
        return mine(&MineData::axe);
    case CurrencyType::bomb:
        return mine(&MineData::bomb);
    case CurrencyType::shears:
        return mine(&MineData::shears);
    case CurrencyType::powerGem:
        return GameData::currency.powerGem;
    case CurrencyType::skillPoint:
        return GameData::mastery.skillPoint;
    case CurrencyType::ghostPassPoint:
    case CurrencyType::ghostRoulette:
    case CurrencyType::ghostCoin:
    case CurrencyType::ghostQuestPoint:
        break;
    default:
        return 0;
    }
    // Only the four ghost currencies get here; every other type has returned before the ghost
    // event data is touched.
    const GhostEventData& ge = *GameData::gEData();
    if (type == CurrencyType::ghostPassPoint) return ge.bpData ? ge.bpData->bpCoins : 0;
    if (type == CurrencyType::ghostRoulette) return ge.roulette;
    if (type == CurrencyType::ghostCoin) return ge.ghostPoint;
    return ge.questPoint;
}

void DevGrants::Apply(const CurrencyGrant& grant) {
    double amount = grant.amount;
    if (amount < 0) {
        // A key grant lands on the dungeon entries, which the hub creates with two keys each.
        const CurrencyType t = grant.type;
        // With no entries yet Held would report 0 keys, and a spend of -1 would be cut to nothing.
        if (t == CurrencyType::goldRushKey || t == CurrencyType::bossRushKey || t == CurrencyType::relicRaidKey)
            GameData::EnsureDungeData();
        // Both values are negative or zero, so the larger is the smaller spend: -500 with 300 held
        // becomes -300. A balance already below zero counts as 0, so nothing more is taken.
        amount = std::max(amount, -std::max(0.0, Held(grant.type)));
    }
    EventManager::AddCurrency(grant.type, amount, true);
}

// The flag is raised before the first grant. Grants run in list order, and each negative one is
// capped by what is held at its turn, so a spend belongs after the grant that funds it. With no
// flag set, every Start applies them.
void DevGrants::Start() {
    if (_applied && *_applied) return;
    if (_applied) *_applied = true;
    for (const CurrencyGrant& g : _grants) Apply(g);
}

} // namespace devtools
