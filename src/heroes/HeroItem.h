// One authored hero: its texts and looks, the battle hero's figure, shot and shot delay, its
// hero skill, its optional companion, its perks slot by slot, and how a player obtains it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json.h"

class HeroItem {
public:
    // The perk of one slot: an index into the perk catalogue and its value.
    struct PerksData {
        int32_t item = 0;
        int32_t value = 0;
        template <class V> void Visit(V& v) {
            v("item", item);
            v("value", value);
        }
    };
    // How a locked hero is obtained: "level" (free once the battle level reaches `value`),
    // "gems" (`value` gems), "ad" (a rewarded video), "gift" (claimed from the shop, not from
    // the hero screen) or "none" (never by the player).
    struct Obtain {
        std::string type = "none";
        int32_t value = 0;
        std::string text;
        template <class V> void Visit(V& v) {
            v("type", type);
            v("value", value);
            v("text", text);
        }
    };

    int32_t _index = 0;
    std::string _name;
    std::string _description;
    std::string _icon;
    std::string _rarityIcon;
    std::string _skeletonAsset; // the battle figure: sprite and skeleton name
    std::string _shot;          // projectile id of "Battle/Projectiles"
    float _delayShot = 0.3f;
    int32_t _openSkillLevel = 1;
    std::string _skill; // the hero skill's object name; empty: none
    float _skillSpd = 0.2f;
    float _skilldmgMult = 1;
    std::string _skillName;
    std::string _skillDescription;
    std::string _skillIcon;
    std::string _companion; // companion figure sprite; empty: none
    std::vector<PerksData> _perks;
    Obtain _obtain;

    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("_name", _name);
        v("_description", _description);
        v("_icon", _icon);
        v("_rarityIcon", _rarityIcon);
        v("_skeletonAsset", _skeletonAsset);
        v("_shot", _shot);
        v("_delayShot", _delayShot);
        v("_openSkillLevel", _openSkillLevel);
        v("_skill", _skill);
        v("_skillSpd", _skillSpd);
        v("_skilldmgMult", _skilldmgMult);
        v("_skillName", _skillName);
        v("_skillDescription", _skillDescription);
        v("_skillIcon", _skillIcon);
        v("_companion", _companion, engine::json::optional);
        v("_perks", _perks);
        v("_obtain", _obtain, engine::json::optional);
    }
};

// The hero screen's authored constants ("HeroScreen"): the perk slot levels, the same for
// every hero, and the experience one power gem gives.
struct HeroScreenData {
    std::vector<int32_t> _lvsForUp;
    int32_t _startExpPerCrystal = 5;
    template <class V> void Visit(V& v) {
        v("_lvsForUp", _lvsForUp);
        v("_startExpPerCrystal", _startExpPerCrystal);
    }
};
