// The relic catalogue: every authored relic and relic type, the maps the panels walk, and
// the per-frame event the timed relic effects run on. Sizes the saved collection to the
// catalogue and links each pet and skill to the effect objects of the relics it lists.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/EnumData.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "relics/RelicItem.h"

struct RelicInfo;

class RelicBase final : public engine::Behaviour {
public:
    using RelicType = EnumData::RelicType;
    static constexpr int kRelicsPerType = 4;

    // Raised once every frame; the timed relic effects count their intervals on it.
    static inline engine::Event<> UpdateRelicEvent;

    std::vector<RelicItem> _relicsBase; // by ascending _index
    std::vector<RelicTypeItem> _types;  // by type

    ~RelicBase() override;
    // Loads "Summon/Relics" and "Summon/RelicTypes" (once), sizes GameData::relicData, keeps
    // one worn relic per type, sets each effect to its relic's level and links the summon
    // items; throws engine::AssetError naming the file and field at fault.
    void InitRelicData();
    // Builds the maps once; every getter calls it first.
    void InitBase();
    RelicItem* relicForIndex(int index);
    // Types in the order they first occur in the catalogue, each with its relics in order.
    const std::vector<std::pair<RelicType, std::vector<RelicItem*>>>& reicsForType();
    const std::vector<RelicItem*>& RelicsOfType(RelicType type);
    const std::map<int, std::vector<RelicItem*>>& reicsForRare();
    const std::vector<RelicType>& typesForIndex();
    const RelicTypeItem* TypeItem(RelicType type) const;

    void Update() override;
    void OnDestroy() override;

    // Returns the relic statics (tables, per-frame event, skill factory) to their start.
    static void Reset();
    // The saved entry of a relic, created when the collection is short of it.
    static RelicInfo& Info(int index);
    // Its saved level, clamped to the levels the tables know.
    static int SavedLevel(int index);

private:
    void MakeEffects();
    void LinkSummonItems();
    void RepairEquipped();

    bool _loaded = false;
    bool _built = false;
    std::vector<std::pair<RelicType, std::vector<RelicItem*>>> _forType;
    std::map<int, std::vector<RelicItem*>> _forRare;
    std::vector<RelicType> _typesForIndex;
};
