#!/usr/bin/env python3
"""Writes the summon catalogues under data/Summon/{Armour,Weapon,Pets,Skills}.

One JSON file per kind, an array of items ordered by `_index`. Rarity rises with the index
(the equipped-effect tables rise the same way), and every rarity a draw can ask for has
items: 0..6 for armour, weapons and pets, 0..5 for skills. Rerunning rewrites the same files.

    scripts/gen_summon_catalogue.py [data-dir]
"""

import json
import os
import sys

RARITY_NAMES = ["Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic", "Exotic"]

# Items per rarity, lowest first.
GEAR_SPLIT = [6, 5, 5, 5, 4, 4, 3]  # 32 items: the gear tables stop at index 31
PET_SPLIT = [7, 7, 6, 6, 6, 6, 5]  # 43 items: the pet tables stop at index 42
SKILL_SPLIT = [3, 3, 3, 3, 2, 2]  # 16 items, one per skill table; skills never come exotic

WEAPON_NAMES = [
    "Driftwood Club", "Rusty Shiv", "Stone Hatchet", "Bent Spear", "Copper Dirk", "Training Blade",
    "Tidecutter", "Ember Sickle", "Ironbark Mace", "Reef Glaive", "Sling of Gales",
    "Stormlash", "Frostbite Edge", "Cinder Maul", "Moonhook", "Thornpike",
    "Wavebreaker", "Sunforged Saber", "Gloom Halberd", "Quakehammer", "Starpiercer",
    "Tempest Fang", "Abyss Trident", "Howling Cleaver", "Dawnsplitter",
    "Voidreaver", "Crown of Blades", "Eclipse Scythe", "Worldrend",
    "Aurora Lance", "Pulse of the Deep", "Waveforged Oath",
]
ARMOUR_NAMES = [
    "Patched Tunic", "Reed Vest", "Hide Jerkin", "Rope Mail", "Cork Buckler", "Padded Coat",
    "Shell Cuirass", "Bronze Scale", "Kelp Weave", "Ironbound Vest", "Coral Guard",
    "Stormhide", "Glacier Plate", "Ashen Mantle", "Tidewall", "Briar Harness",
    "Leviathan Scale", "Sunward Aegis", "Dusk Carapace", "Bulwark of Stone",
    "Starweave Robe", "Thunderhide", "Abyssal Plate", "Wyrmskin Coat", "Dawnguard",
    "Void Mantle", "Crown Bastion", "Eclipse Shroud", "Worldshell",
    "Aurora Veil", "Heart of the Tide", "Waveforged Bulwark",
]
PET_NAMES = [
    ("Puddle Frog", [0, 6]), ("Sprout Mole", [0]), ("Wind-up Mouse", [3]), ("Pebble Crab", [6]),
    ("Buzzing Gnat", [7]), ("Acorn Imp", [11, 0]), ("Rag Doll", [3]),
    ("Candle Wisp", [2]), ("Moss Tortoise", [0, 6]), ("Hooded Acolyte", [1]), ("Tin Soldier", [3, 10]),
    ("Bone Rattler", [5]), ("Mantis Scout", [7]), ("Lemon Sprite", [11]),
    ("Spark Salamander", [2, 6]), ("Lantern Ghoul", [5]), ("Drum Golem", [4]), ("Beetle Knight", [7, 10]),
    ("Sand Jinn", [8]), ("Berry Brute", [11]),
    ("Storm Owl", [6, 2]), ("Cult Flame", [1, 2]), ("Clockwork Hound", [3, 4]), ("Grave Moth", [5, 7]),
    ("Lamp Genie", [8]), ("Shade Harvester", [9]),
    ("Thorn Wyvern", [0, 6]), ("Idol of Whispers", [1, 4]), ("Magma Djinn", [8, 2]), ("Hive Queen", [7]),
    ("Pumpkin Warlord", [11, 10]), ("Pale Reaper", [9, 5]),
    ("Tide Serpent", [6, 2]), ("Masked Prophet", [1]), ("Bronze Colossus", [4, 10]),
    ("Lich Familiar", [5, 9]), ("Wish Keeper", [8]), ("Blade Mantis", [7, 10]),
    ("Star Stag", [0, 6]), ("Void Jester", [3, 1]), ("Ember Phoenix", [2, 6]),
    ("Soul Gatherer", [9, 8]), ("Ancient Treant", [0, 4]),
]
# Each skill: its name, the skill object it fires (data/SkillObjects) and its card text.
SKILLS = [
    ("Pebble Storm", "pebble_storm",
     "A burst of stones flung at whoever stands closest to harm."),
    ("Quick Step", "quick_step",
     "The hero strikes faster for a few seconds."),
    ("Spark Jolt", "spark_jolt",
     "Three sparks leap down on the enemies."),
    ("Arrow Rain", "arrow_rain",
     "Arrows rain on the front of the field."),
    ("Frost Nova", "frost_nova",
     "Ice bursts under the first enemy in line and freezes those near it."),
    ("Crashing Tide", "crashing_tide",
     "A wave crashes over every enemy on the field."),
    ("Chain Lightning", "chain_lightning",
     "Bolt after bolt falls on the enemies."),
    ("Meteor Drop", "meteor_drop",
     "Burning rocks fall and scorch all nearby."),
    ("War Cry", "war_cry",
     "A war cry: the hero strikes much faster for a while."),
    ("Whirlwind", "whirlwind",
     "Spinning blades fan out and seek the enemies."),
    ("Shadow Clones", "shadow_clones",
     "Shadows of the hero step in and shoot three bursts."),
    ("Earthshaker", "earthshaker",
     "The ground heaves under every enemy, again and again."),
    ("Tidal Surge", "tidal_surge",
     "Blades of water dart at the enemies one after another."),
    ("Inferno Ring", "inferno_ring",
     "A fire drake breathes flame on the front of the field."),
    ("Starfall", "starfall",
     "Stars fall on every enemy at once."),
    ("Wrath of the Deep", "wrath_of_the_deep",
     "Cannons from the deep fire volley after volley."),
]

WEAPON_TEXT = "A weapon for the hero's hand. While equipped it raises attack."
ARMOUR_TEXT = "Armour for the hero's back. While equipped it raises health."
PET_TEXT = "A companion that fights beside the hero with shots of its own."


# The relics a pet of a class lists (see scripts/gen_relics.py): warrior pets wake the bomb,
# the elemental blast and the pet-power relics, nature pets the animal relics and pet power,
# insect pets the insect-speed and game-speed relics.
RELIC_LISTS = {10: [8, 22, 3, 21, 6, 23], 0: [9, 25, 13], 7: [4, 17, 26, 7, 18]}
# Every skill lists one relic that fires on its use and one speed aura.
SKILL_ON_USE_RELICS = [2, 19, 10, 20, 3, 21]
SKILL_AURA_RELICS = [5, 16]


def pet_relics(classes):
    out = []
    for c in classes:
        out.extend(r for r in RELIC_LISTS.get(c, []) if r not in out)
    return out


def rarities(split):
    out = []
    for rare, n in enumerate(split):
        out.extend([rare] * n)
    return out


def item(kind, index, rare, name, text, obj, speed=0.0, classes=None, icon=None):
    out = {
        "_index": index,
        "_type": kind,
        "_class": classes or [],
        "_icon": icon or f"{obj}_{index:02d}",
        "_object": obj,
        "_rare": rare,
        "_speed": speed,
        "_name": name,
        "_description": text,
    }
    if kind == 2:
        relics = pet_relics(classes or [])
    elif kind == 3:
        relics = [SKILL_ON_USE_RELICS[index % 6], SKILL_AURA_RELICS[index % 2]]
    else:
        relics = []
    if relics:
        out["_relics"] = relics
    return out


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    kinds = {
        "Armour": [item(0, i, r, ARMOUR_NAMES[i], ARMOUR_TEXT, "armour")
                   for i, r in enumerate(rarities(GEAR_SPLIT))],
        "Weapon": [item(1, i, r, WEAPON_NAMES[i], WEAPON_TEXT, "weapon")
                   for i, r in enumerate(rarities(GEAR_SPLIT))],
        # Pets attack between 0.6 and about 1.4 times a second, a little faster with rarity.
        "Pets": [item(2, i, r, PET_NAMES[i][0], PET_TEXT, "pet", round(0.6 + 0.02 * i + 0.05 * (i % 3), 2),
                      PET_NAMES[i][1])
                 for i, r in enumerate(rarities(PET_SPLIT))],
        # Skills are used once every few seconds; rarer ones a little more often.
        "Skills": [item(3, i, r, SKILLS[i][0], SKILLS[i][2], SKILLS[i][1], round(0.1 + 0.01 * i, 2),
                        icon=f"skill_{i:02d}")
                   for i, r in enumerate(rarities(SKILL_SPLIT))],
    }
    assert len(kinds["Armour"]) == 32 and len(kinds["Pets"]) == 43 and len(kinds["Skills"]) == 16
    for folder, items in kinds.items():
        path = os.path.join(data, "Summon", folder)
        os.makedirs(path, exist_ok=True)
        with open(os.path.join(path, folder.lower() + ".json"), "w") as f:
            f.write("[\n")
            f.write(",\n".join("  " + json.dumps(it) for it in items))
            f.write("\n]\n")


if __name__ == "__main__":
    main()
