// An authored reward (a currency, a summon chest, a hero or a summon item) that knows how
// to grant itself through the hub.
#pragma once

#include <string>

#include "core/EnumData.h"
#include "engine/Json.h"

// What a reward needs to know of a summon item.
struct RewardSummonRef {
    int32_t _index = 0;
    EnumData::SummonType _type = EnumData::SummonType::armour;
    std::string _icon, _back, _name;
    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("_type", _type);
        v("_icon", _icon);
        v("_back", _back);
        v("_name", _name);
    }
};

class RewardItem {
public:
    // Decides which other fields GetReward reads: _cType for currency, _hero for hero, the three
    // counts for summonChest, _sItem for summon.
    EnumData::RewardType _rwType = EnumData::RewardType::currency;
    std::string _icon;
    std::string _back;
    std::string _name;
    EnumData::CurrencyType _cType = EnumData::CurrencyType::coins;
    std::string _loot; // flying loot shown with the reward; presentation only
    int32_t _hero = 0; // hero index, for hero rewards
    int32_t _gearCount = 0, _petCount = 0, _skillsCount = 0;
    RewardSummonRef _sItem;

    template <class V> void Visit(V& v) {
        constexpr auto opt = engine::json::optional;
        // The one field visited without opt, because the kind decides which of the rest matter; no
        // kind uses them all.
        v("_rwType", _rwType);
        v("_icon", _icon, opt);
        v("_back", _back, opt);
        v("_name", _name, opt);
        v("_cType", _cType, opt);
        v("_loot", _loot, opt);
        v("_hero", _hero, opt);
        v("_gearCount", _gearCount, opt);
        v("_petCount", _petCount, opt);
        v("_skillsCount", _skillsCount, opt);
        v("_sItem", _sItem, opt);
    }

    // A summon reward takes its look from _sItem, so its own _icon, _back and _name go unread by
    // these three getters. The references point into this object and must not outlive it.
    const std::string& icon() const { return _rwType == EnumData::RewardType::summon ? _sItem._icon : _icon; }
    const std::string& back() const { return _rwType == EnumData::RewardType::summon ? _sItem._back : _back; }
    const std::string& _rwName() const { return _rwType == EnumData::RewardType::summon ? _sItem._name : _name; }
    bool _isCurency() const { return _rwType == EnumData::RewardType::currency; }
    // True for summonChest, not for summon: a reward holding a single summon item answers false
    // here.
    bool _isSummon() const { return _rwType == EnumData::RewardType::summonChest; }
    bool _isHero() const { return _rwType == EnumData::RewardType::hero; }
    EnumData::RewardType rwType() const { return _rwType; }
    EnumData::CurrencyType cType() const { return _cType; }
    int32_t gearCount() const { return _gearCount; }
    int32_t petCount() const { return _petCount; }
    int32_t skillsCount() const { return _skillsCount; }
    const std::string& loot() const { return _loot; }

    void GetReward(int count, bool presentation) const;
    void GetReward(int count) const { GetReward(count, true); }
    // Has its own name because a bool handed to GetReward would pick the int overload:
    // GetReward(false) would mean a count of 0, presented, instead of one reward without its
    // pop-up.
    void GetRewardPresented(bool isPresentation) const { GetReward(1, isPresentation); }
};
