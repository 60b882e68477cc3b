// Collections: authored sets of items of one group (gear, pets, skills), each tied to a
// bonus type. Once every item reaches the next level the collection can rise, and the sum of
// all collection bonuses per type feeds the battle formulas through
// GameData::collectionEffect.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/EnumData.h"

struct CollectionItemRef {
    EnumData::SummonType _type = EnumData::SummonType::armour;
    int32_t _index = 0;
    template <class V> void Visit(V& v) {
        v("_type", _type);
        v("_index", _index);
    }
};

// One authored collection; its position in its group is its order among the group's
// collections by `_index`.
struct SummonCollectionData {
    int32_t _index = 0;
    int32_t _group = 0; // 0 gear, 1 pets, 2 skills
    EnumData::CollectionBoostType _type = EnumData::CollectionBoostType::atkMlt;
    std::string _name;
    std::vector<CollectionItemRef> _items;
    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("_group", _group);
        v("_type", _type);
        v("_name", _name);
        v("_items", _items);
    }
};

class SummonCollectionManager {
public:
    struct Collection {
        SummonCollectionData data;
        int group = 0;
        int position = 0;
    };

    static constexpr int kGroups = 3;
    static constexpr int kTypes = 8;
    static constexpr int kMaxLevel = 100;

    struct DescriptionData {
        EnumData::CollectionBoostType type;
        const char* description;
        const char* suffix;
    };
    static const std::array<DescriptionData, kTypes>& Descriptions();

    // The authored collections with their groups and positions, checked against the summon
    // catalogue; throws engine::AssetError naming the file and the fault.
    static std::vector<Collection> Load();
    // Loads the collections, sizes the saved levels and adds every collection's bonus to
    // GameData::collectionEffect.
    void Init();
    const std::vector<Collection>& collections() const { return _collections; }
    // The saved level, clamped to 0..100.
    int Level(const Collection& c) const;
    double Bonus(const Collection& c, int level) const;
    bool CheckEnhanceRady(const Collection& c) const;
    // Raises the collection through every level its items allow. False when not ready.
    bool Enhance(size_t collection);
    int ReadyCount() const;
    std::string LevelText(const Collection& c) const;
    std::string DescriptionText(const Collection& c) const;
    std::string NextText(const Collection& c) const;

private:
    int& SavedLevel(const Collection& c) const;
    std::vector<Collection> _collections;
};
