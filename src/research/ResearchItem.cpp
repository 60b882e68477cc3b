// Research steps, texts and bonuses, and the loading of the tree.
#include "research/ResearchItem.h"

#include <algorithm>
#include <charconv>

#include "core/GameData.h"
#include "engine/AssetCatalog.h"
#include "engine/Services.h"

// Holds the rules of a single research and checks the whole tree as it loads. LoadResearchItems
// stops on bad data, so the step lookup and the bonus code get researches with at least one step
// and a known type. ApplyValue writes through the reference that GetBooster returns, so it changes
// the shared GameData bonuses and not the item. The gem price uses whole division and then the
// limits: 3600 seconds cost 600 gems, while 900 seconds give 150 and are raised to 200.
int32_t ResData::gemPrice() const { return std::clamp(time / 6, 200, 50000); }

const ResData& ResearchItem::StepFor(int level) const {
    static const ResData kNone{};
    // With no steps the upper limit below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (_value.empty()) return kNone;
    // A finished research keeps showing its last step: with 3 steps, level 3 gives index 2.
    return _value[static_cast<size_t>(std::clamp(level, 0, steps() - 1))];
}

std::string ResearchItem::Description(int level) const {
    if (level > steps()) return "MAX";
    std::string value = "0";
    if (level > 0) {
        char buf[32];
        // std::to_chars writes the shortest text that reads back as the same float (5 gives "5",
        // 2.5 gives "2.5") and no terminator, so r.ptr marks the end.
        const auto r = std::to_chars(buf, buf + sizeof buf, _value[static_cast<size_t>(level - 1)].value);
        value.assign(buf, r.ptr);
    }
    return _description + " " + value + (_type == EnumData::ResearchType::axeLim ? "" : "%");
}

double& ResearchItem::GetBooster() const {
    switch (_type) {
    case EnumData::ResearchType::atk:
        return GameData::boostDamage;
    case EnumData::ResearchType::hp:
        return GameData::boostHealth;
    case EnumData::ResearchType::axeRecSPD:
        return GameData::axeRecovery;
    case EnumData::ResearchType::axeLim:
        return GameData::axeLim;
    case EnumData::ResearchType::fireflyMult:
        return GameData::fireflyMult;
    case EnumData::ResearchType::researchSPD:
        break;
    }
    return GameData::researchMult;
}

// The scaling applies to both signs, so a firefly value of 5 adds 0.05 and -5 takes 0.05 off
// again.
void ResearchItem::ApplyValue(double value) const {
    // The text shows "+5%" of fireflies; the mine multiplies its reward by the share.
    GetBooster() += _type == EnumData::ResearchType::fireflyMult ? value / 100 : value;
}

std::vector<ResearchItem> LoadResearchItems() {
    auto items = engine::LoadIndexedCatalog<ResearchItem>(engine::Services::assets(), "Research");
    for (const ResearchItem& it : items) {
        const std::string at = "Research: research " + std::to_string(it._index) + ".";
        // Checked here because GetBooster would answer an unknown type with the research-speed
        // bonus.
        if (Idx(it._type) < 0 || Idx(it._type) > Idx(EnumData::ResearchType::researchSPD))
            throw engine::AssetError(at + "_type: " + std::to_string(Idx(it._type)) + " is no research type");
        if (it._value.empty()) throw engine::AssetError(at + "_value: a research needs at least one step");
        for (size_t s = 0; s < it._value.size(); ++s) {
            const ResData& d = it._value[s];
            const std::string step = at + "_value[" + std::to_string(s) + "].";
            if (d.price <= 0) throw engine::AssetError(step + "price: must be above 0");
            if (d.time <= 0) throw engine::AssetError(step + "time: must be above 0");
            // Written as a negation so that NaN, which fails both comparisons, is refused too.
            if (!(d.value >= 0 && d.value <= 1000)) throw engine::AssetError(step + "value: must lie in 0..1000");
        }
        // Needing only lower indices rules out a research that waits for itself and any circle of
        // prerequisites: research 3 may need 0, 1 or 2.
        for (int32_t need : it._needItems)
            if (need < 0 || need >= it._index)
                throw engine::AssetError(at + "_needItems: " + std::to_string(need) +
                                         " is not a research listed before this one");
    }
    return items;
}
