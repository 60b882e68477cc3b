#!/usr/bin/env python3
"""Writes the relic catalogue (data/Summon/Relics) and the relic types (data/Summon/RelicTypes).

Seven types of four relics each: two common (rarity 0), one rare (1) and one epic (2) per
type, so that a search always has something of the lowest rarity left until the last. Each
relic carries one effect object; the pets and skills that list a relic are written by
scripts/gen_summon_catalogue.py from RELIC_LISTS there. Rerunning rewrites the same files.

    scripts/gen_relics.py [data-dir]
"""
import json
import os
import sys

TYPES = [  # (type, name, icon)
    (0, "Books", "relic_type_book"),
    (1, "Crystals", "relic_type_crystal"),
    (2, "Eggs", "relic_type_egg"),
    (3, "Carrots", "relic_type_carrot"),
    (4, "Fans", "relic_type_fan"),
    (5, "Feathers", "relic_type_feather"),
    (6, "Potions", "relic_type_potion"),
]

# The skill objects relics fire (data/SkillObjects/relics.json): an archer's arrow at the
# front enemy, a bolt of thunder, a quake under the enemies and a flock of ravens.
ARCHER, THUNDER, QUAKE, RAVENS = "relic_moon_archer", "relic_thunder", "relic_quake", "relic_raven_flock"
SKILL_OF = {"RelicFireSkull": ARCHER, "RelicFireSpirit": ARCHER, "RelicLightning": THUNDER,
            "RelicElementalSkill": THUNDER, "RelicFist": QUAKE, "RelicBombastic": QUAKE, "RelicForAnimals": RAVENS}

# (rarity, name, description, effect class, skill item, shots per second, for skills)
RELICS = [
    # Books
    (0, "Singed Almanac", "Every few seconds a ghostly archer looses an arrow of fire at the front enemy. Interval:",
     "RelicFireSkull", -1, 0, False),
    (0, "Boxer's Primer", "The ground heaves under the enemies at a steady beat. Interval:",
     "RelicFist", -1, 0, False),
    (1, "Storm Codex", "Each use of a listed skill calls down lightning on every enemy.",
     "RelicLightning", 6, 0, True),
    (2, "Elemental Grimoire", "With a warrior pet beside the hero, each listed skill adds a bolt of raw element. Damage:",
     "RelicElementalSkill", -1, 0, True),
    # Crystals
    (0, "Buzzing Prism", "Insect pets that list it attack faster. Speed x",
     "RelicInsectSpeed", -1, 0, False),
    (0, "Quickstone", "A listed skill runs faster while it acts. Speed bonus:",
     "RelicSpeedAura", -1, 0, True),
    (1, "Warden Geode", "Pets that list it hit harder. Attack bonus:",
     "RelicPetPower", -1, 0, False),
    (2, "Hourglass Shard", "With an insect pet equipped the whole battle runs faster. Speed bonus:",
     "RelicGameSpeed", -1, 0, False),
    # Eggs
    (0, "Powder Egg", "While a warrior pet fights, the egg cracks the ground under the enemies at a steady beat. Interval:",
     "RelicBombastic", 7, 0, False),
    (0, "Mossy Egg", "While a nature pet fights, ravens swoop on the enemies. Damage of attack:",
     "RelicForAnimals", -1, 0.5, False),
    (1, "Ember Egg", "Each use of a listed skill calls an archer of fire to shoot with it. Damage of attack:",
     "RelicFireSpirit", -1, 0, True),
    (2, "Heartshell Egg", "The hero's wounds close faster. Recovery bonus:",
     "RelicHPRecovery", -1, 0, False),
    # Carrots
    (0, "Healing Root", "The hero's wounds close faster. Recovery bonus:",
     "RelicHPRecovery", -1, 0, False),
    (0, "Crunchy Carrot", "Pets that list it hit harder. Attack bonus:",
     "RelicPetPower", -1, 0, False),
    (1, "Fire Radish", "A fiery archer shoots at the front enemy at a steady beat. Interval:",
     "RelicFireSkull", -1, 0, False),
    (2, "Iron Turnip", "A turnip-hard quake shakes the enemies at a steady beat. Interval:",
     "RelicFist", -1, 0, False),
    # Fans
    (0, "Gust Fan", "A listed skill runs faster while it acts. Speed bonus:",
     "RelicSpeedAura", -1, 0, True),
    (0, "Wing Fan", "Insect pets that list it attack faster. Speed x",
     "RelicInsectSpeed", -1, 0, False),
    (1, "Whirl Fan", "With an insect pet equipped the whole battle runs faster. Speed bonus:",
     "RelicGameSpeed", -1, 0, False),
    (2, "Thunder Fan", "Each use of a listed skill calls down lightning on every enemy.",
     "RelicLightning", 11, 0, True),
    # Feathers
    (0, "Cinder Quill", "Each use of a listed skill calls an archer of fire to shoot with it. Damage of attack:",
     "RelicFireSpirit", -1, 0, True),
    (0, "Prism Plume", "With a warrior pet beside the hero, each listed skill adds a bolt of raw element. Damage:",
     "RelicElementalSkill", -1, 0, True),
    (1, "War Plume", "While a warrior pet fights, the plume shakes the ground under the enemies. Interval:",
     "RelicBombastic", 9, 0, False),
    (2, "Eagle Feather", "Pets that list it hit harder. Attack bonus:",
     "RelicPetPower", -1, 0, False),
    # Potions
    (0, "Red Tonic", "The hero's wounds close faster. Recovery bonus:",
     "RelicHPRecovery", -1, 0, False),
    (0, "Sap Flask", "While a nature pet fights, a flock of ravens dives at the enemies. Damage of attack:",
     "RelicForAnimals", -1, 1.0, False),
    (1, "Swarm Draught", "Insect pets that list it attack faster. Speed x",
     "RelicInsectSpeed", -1, 0, False),
    (2, "Dragon Elixir", "A dragon archer shoots fire at the front enemy at a steady beat. Interval:",
     "RelicFireSkull", -1, 0, False),
]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    assert len(RELICS) == 28
    items = []
    for i, (rare, name, text, cls, item, speed, for_skills) in enumerate(RELICS):
        effect = {"_class": cls}
        if cls in SKILL_OF:
            effect["_skill"] = SKILL_OF[cls]
        if item >= 0:
            effect["_item"] = item
        if speed:
            effect["_speed"] = speed
        items.append({"_index": i, "_rare": rare, "_type": i // 4, "_icon": f"relic_{i:02d}", "_name": name,
                      "_description": text, "_relic": effect, "_forSkills": for_skills})
    for folder, name, rows in (("Relics", "relics", items),
                               ("RelicTypes", "types", [{"_type": t, "_icon": icon, "_name": n} for t, n, icon in TYPES])):
        path = os.path.join(root, "Summon", folder)
        os.makedirs(path, exist_ok=True)
        with open(os.path.join(path, name + ".json"), "w") as f:
            f.write("[\n" + ",\n".join("  " + json.dumps(r) for r in rows) + "\n]\n")


if __name__ == "__main__":
    main()
