/*
 * Loads the relic catalogue, gives each relic one effect object and hands those effects to the
 * pets and skills that list the relic. Loading checks the authored data first and throws on a bad
 * entry, then grows the saved collection, repairs the worn flags and sets the effect levels, each
 * step relying on the one before. The lookup maps hold pointers into _relicsBase, and a relic's
 * _index doubles as its position there and in the saved collection. On destruction the effects are
 * dropped and the summon items lose their links.
 */
#include "relics/RelicBase.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/GameData.h"
#include "engine/AssetCatalog.h"
#include "engine/Services.h"
#include "relics/RelicDataCalculation.h"
#include "relics/RelicEffect.h"
#include "skills/SkillObjects.h"
#include "summon/SummonBase.h"

namespace {
using RelicType = EnumData::RelicType;
using SummonType = EnumData::SummonType;
// Valid type numbers are 0 to 6; this sizes the type table and the per-type tallies.
constexpr int kTypes = 7;
const std::vector<RelicItem*> kNone;
} // namespace

// Inside a destructor the call resolves to this class's own OnDestroy, and it runs while the
// effects and maps still exist.
RelicBase::~RelicBase() { OnDestroy(); }

void RelicBase::InitRelicData() {
    if (!_loaded) {
        _relicsBase = engine::LoadIndexedCatalog<RelicItem>(engine::Services::assets(), "Summon/Relics");
        const auto types = engine::LoadCatalog<RelicTypeItem>(engine::Services::assets(), "Summon/RelicTypes");
        _types.assign(kTypes, RelicTypeItem{});
        std::vector<bool> seen(kTypes, false);
        for (const RelicTypeItem& t : types) {
            const int k = Idx(t._type);
            // The range is tested before the number indexes seen, so an unknown type throws
            // instead of reading out of bounds.
            if (k < 0 || k >= kTypes || seen[static_cast<size_t>(k)])
                throw engine::AssetError("Summon/RelicTypes: _type " + std::to_string(k) + " unknown or given twice");
            if (t._name.empty() || t._icon.empty())
                throw engine::AssetError("Summon/RelicTypes: type " + std::to_string(k) + ": empty _name or _icon");
            seen[static_cast<size_t>(k)] = true;
            _types[static_cast<size_t>(k)] = t;
        }
        // Effects come before linking, because the links carry them. _loaded is set in between, so
        // if linking throws halfway, OnDestroy still clears the links already made.
        MakeEffects();
        _loaded = true;
        LinkSummonItems();
    }
    if (!GameData::relicData) GameData::relicData = std::make_shared<RelicData>();
    auto& col = GameData::relicData->collection;
    // Saved entries past the catalogue keep their place; saved levels are clamped on use.
    if (col.size() < _relicsBase.size()) col.resize(_relicsBase.size());
    // A negative search level from a save is raised to 0.
    if (GameData::relicData->searchLevel < 0) GameData::relicData->searchLevel = 0;
    InitBase();
    RepairEquipped();
    // Every effect reads at its relic's level, worn or not: the collection and the panels
    // describe what the relic would do.
    for (RelicItem& r : _relicsBase)
        if (RelicEffect* e = r.effect()) e->SetLevel(SavedLevel(r._index));
}

// A damaged save may mark several relics of one type as worn, or one not found yet: the
// first found relic of each type marked worn stays worn, the others go back to the shelf.
void RelicBase::RepairEquipped() {
    // Indexes the collection directly, so it must run after the resize to the catalogue. If relics
    // 0 and 2 share a type and both are marked worn, 0 stays worn when found and 2 is cleared; if
    // 0 is not found, it is cleared and 2 may stay.
    auto& col = GameData::relicData->collection;
    std::vector<bool> worn(kTypes, false);
    for (const RelicItem& r : _relicsBase) {
        RelicInfo& info = col[static_cast<size_t>(r._index)];
        if (!info.isEqip) continue;
        // No range check here: MakeEffects has already thrown on any type outside the table.
        const size_t k = static_cast<size_t>(Idx(r._type));
        if (!info.isOpen || worn[k])
            info.isEqip = false;
        else
            worn[k] = true;
    }
}

// Validates each relic as it builds its effect, so the later steps can use type and rarity
// unchecked. Every error names the relic and the field.
void RelicBase::MakeEffects() {
    std::vector<int> perType(kTypes, 0);
    for (RelicItem& r : _relicsBase) {
        const std::string where = "Summon/Relics: relic " + std::to_string(r._index) + ": ";
        if (r._rare < 0 || r._rare >= RelicDataCalculation::kRarities)
            throw engine::AssetError(where + "_rare: outside 0..2");
        const int k = Idx(r._type);
        if (k < 0 || k >= kTypes) throw engine::AssetError(where + "_type: unknown type " + std::to_string(k));
        // The tally rises before the comparison: the fourth relic of a type gives 4 > 4 and
        // passes, the fifth throws.
        if (++perType[static_cast<size_t>(k)] > kRelicsPerType)
            throw engine::AssetError(where + "_type: more than " + std::to_string(kRelicsPerType) +
                                     " relics of the type");
        if (r._name.empty()) throw engine::AssetError(where + "_name: empty");
        if (r._icon.empty()) throw engine::AssetError(where + "_icon: empty");
        std::shared_ptr<RelicEffect> effect = MakeRelicEffect(r._relic._class);
        if (!effect) throw engine::AssetError(where + "_relic._class: no effect \"" + r._relic._class + "\"");
        if (auto* a = dynamic_cast<RelicAttacker*>(effect.get())) {
            if (!SkillObjects::Knows(r._relic._skill))
                throw engine::AssetError(where + "_relic._skill: no skill object \"" + r._relic._skill + "\"");
            a->_skillName = r._relic._skill;
            // A negative _item means the attacker is tied to no skill item; from 0 up the item
            // must exist.
            if (r._relic._item >= 0) {
                a->_item = SummonBase::Item(SummonType::skills, r._relic._item);
                if (!a->_item)
                    throw engine::AssetError(where + "_relic._item: no skill " + std::to_string(r._relic._item));
            }
        }
        if (auto* animals = dynamic_cast<RelicForAnimals*>(effect.get())) {
            // Written as a negation so that a NaN is refused too, which a test for <= 0 would let
            // through.
            if (!(r._relic._speed > 0)) throw engine::AssetError(where + "_relic._speed: must be above 0");
            animals->_speed = r._relic._speed;
        }
        // The index is set before the move, which leaves effect empty.
        effect->SetIndex(r._index);
        r.SetEffect(std::move(effect));
    }
}

// Every pet and skill reaches the one effect object of each relic it lists.
void RelicBase::LinkSummonItems() {
    // The first relicForIndex call here builds the maps, so _relicsBase must already be complete.
    for (SummonType kind : {SummonType::pets, SummonType::skills}) {
        for (SummonItem& item : SummonBase::items(kind)) {
            std::vector<RelicLink> links;
            for (int32_t index : item._relics) {
                RelicItem* r = relicForIndex(index);
                if (!r)
                    throw engine::AssetError(std::string(kind == SummonType::pets ? "Summon/Pets" : "Summon/Skills") +
                                             ": item " + std::to_string(item._index) + ": _relics: no relic " +
                                             std::to_string(index));
                links.push_back({r->relic(), r->forSkills()});
            }
            // Replaces the item's whole list; an item that lists no relics gets an empty one.
            item.SetRelics(std::move(links));
        }
    }
}

// Builds once and keeps addresses of _relicsBase elements, so the vector must be loaded before the
// first call and must not be resized after it.
void RelicBase::InitBase() {
    if (_built) return;
    _built = true;
    _typesForIndex.assign(_relicsBase.size(), RelicType::book);
    for (RelicItem& r : _relicsBase) {
        // A linear search over a vector keeps the catalogue's order, where a map would sort by
        // type: types met as 3, 1, 3 give group 3 with two relics, then group 1.
        auto it = std::find_if(_forType.begin(), _forType.end(), [&](const auto& p) { return p.first == r._type; });
        if (it == _forType.end()) {
            _forType.emplace_back(r._type, std::vector<RelicItem*>{});
            // emplace_back may reallocate and invalidate the old iterator, so it is taken again.
            it = _forType.end() - 1;
        }
        it->second.push_back(&r);
        _forRare[r._rare].push_back(&r);
        _typesForIndex[static_cast<size_t>(r._index)] = r._type;
    }
}

// Returns null for a negative index or one past the catalogue.
RelicItem* RelicBase::relicForIndex(int index) {
    InitBase();
    return index >= 0 && index < static_cast<int>(_relicsBase.size()) ? &_relicsBase[static_cast<size_t>(index)]
                                                                      : nullptr;
}

const std::vector<std::pair<RelicType, std::vector<RelicItem*>>>& RelicBase::reicsForType() {
    InitBase();
    return _forType;
}

const std::vector<RelicItem*>& RelicBase::RelicsOfType(RelicType type) {
    for (const auto& p : reicsForType())
        if (p.first == type) return p.second;
    // A shared static empty list keeps the returned reference valid for a type without relics.
    return kNone;
}

const std::map<int, std::vector<RelicItem*>>& RelicBase::reicsForRare() {
    InitBase();
    return _forRare;
}

const std::vector<RelicType>& RelicBase::typesForIndex() {
    InitBase();
    return _typesForIndex;
}

// Returns null for a number outside the table, and for every type while the table is still empty.
const RelicTypeItem* RelicBase::TypeItem(RelicType type) const {
    const int k = Idx(type);
    return k >= 0 && k < static_cast<int>(_types.size()) ? &_types[static_cast<size_t>(k)] : nullptr;
}

void RelicBase::Update() { UpdateRelicEvent.Raise(); }

// The summon items outlive the scene: they must not keep pointers to effects that go with
// it, and the boosts the equipped effects lent are taken back for the next scene to lend.
void RelicBase::OnDestroy() {
    for (RelicItem& r : _relicsBase)
        if (RelicEffect* e = r.effect()) e->Drop();
    // The links are cleared only if this object loaded them and the summon items still exist.
    // Clearing _loaded makes a second call, such as the destructor's, skip this part.
    if (_loaded && SummonBase::loaded())
        for (SummonType kind : {SummonType::pets, SummonType::skills})
            for (SummonItem& item : SummonBase::items(kind)) item.SetRelics({});
    _loaded = false;
}

// A negative index gives entry 0, and an index past the end grows the collection: index 9 on 5
// entries makes it 10. That growth can move the entries, so don't hold a returned reference across
// another call.
RelicInfo& RelicBase::Info(int index) {
    if (!GameData::relicData) GameData::relicData = std::make_shared<RelicData>();
    auto& col = GameData::relicData->collection;
    const size_t i = static_cast<size_t>(std::max(index, 0));
    if (i >= col.size()) col.resize(i + 1);
    return col[i];
}

void RelicBase::Reset() {
    RelicDataCalculation::ResetTables();
    UpdateRelicEvent.Clear();
    RelicAttacker::skillFactory = nullptr;
    RelicAttacker::enemyBase = nullptr;
}

// Reads through Info, so asking for a missing entry creates it; the clamped value is returned
// without being written back to the save.
int RelicBase::SavedLevel(int index) { return std::clamp(Info(index).level, 0, RelicDataCalculation::kTopLevel); }
