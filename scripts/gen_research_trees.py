#!/usr/bin/env python3
"""Writes the research and mastery trees (data/Research, data/Mastery).

The steps of a research grow geometrically in price and time so that the whole tree paces
about a month of play; the mastery tree spends the skill points of roughly a hundred hero
levels. Run from the repository root: scripts/gen_research_trees.py [data-dir]
"""
import json
import os
import sys

ATK, HP, AXE_SPD, AXE_LIM, FIREFLY, RES_SPD = range(6)

# (name, type, icon, description, column, row, prerequisites, steps, first value, value growth)
RESEARCH = [
    ("Whetstone", ATK, "res_atk", "Attack", 1, 0, [], 5, 2.0, 0.5),
    ("Leather Wraps", HP, "res_hp", "Health", 2, 0, [], 5, 2.0, 0.5),
    ("Light Handle", AXE_SPD, "res_axe_spd", "Axe recovery", 0, 1, [0], 4, 2.0, 0.0),
    ("Study Lamp", RES_SPD, "res_speed", "Research time", 1, 1, [0], 4, 2.0, 0.0),
    ("Glow Jars", FIREFLY, "res_firefly", "Fireflies found", 2, 1, [1], 5, 2.0, 0.0),
    ("Tool Rack", AXE_LIM, "res_axe_lim", "Axe capacity", 3, 1, [1], 5, 2.0, 0.0),
    ("Tempered Steel", ATK, "res_atk", "Attack", 0, 2, [2, 3], 6, 3.0, 0.5),
    ("Iron Buckles", HP, "res_hp", "Health", 1, 2, [3], 6, 3.0, 0.5),
    ("Lantern Nets", FIREFLY, "res_firefly", "Fireflies found", 2, 2, [4], 5, 2.0, 0.0),
    ("Spare Axes", AXE_LIM, "res_axe_lim", "Axe capacity", 3, 2, [5], 5, 2.0, 0.0),
    ("Balanced Head", AXE_SPD, "res_axe_spd", "Axe recovery", 0, 3, [6], 4, 2.0, 0.0),
    ("Night Reading", RES_SPD, "res_speed", "Research time", 1, 3, [7], 4, 2.0, 0.0),
    ("Runed Blade", ATK, "res_atk", "Attack", 2, 3, [7, 8], 7, 4.0, 1.0),
    ("Chain Mail", HP, "res_hp", "Health", 3, 3, [9], 7, 4.0, 1.0),
    ("Ember Traps", FIREFLY, "res_firefly", "Fireflies found", 0, 4, [10], 5, 3.0, 0.0),
    ("Miner's Belt", AXE_LIM, "res_axe_lim", "Axe capacity", 1, 4, [11], 5, 3.0, 0.0),
    ("Storm Edge", ATK, "res_atk", "Attack", 2, 4, [12], 8, 5.0, 1.0),
    ("Warden Plate", HP, "res_hp", "Health", 3, 4, [13], 8, 5.0, 1.0),
    ("Steady Swing", AXE_SPD, "res_axe_spd", "Axe recovery", 0, 5, [14], 4, 3.0, 0.0),
    ("Sage's Desk", RES_SPD, "res_speed", "Research time", 1, 5, [15], 4, 3.0, 0.0),
    ("Starforged Edge", ATK, "res_atk", "Attack", 2, 5, [16], 10, 6.0, 1.5),
    ("Aegis Weave", HP, "res_hp", "Health", 3, 5, [17], 10, 6.0, 1.5),
    ("Moon Lanterns", FIREFLY, "res_firefly", "Fireflies found", 1, 6, [19, 20], 6, 4.0, 0.0),
    ("Endless Rack", AXE_LIM, "res_axe_lim", "Axe capacity", 2, 6, [20, 21], 6, 4.0, 0.0),
]

BACKS = ["res_back_0", "res_back_1", "res_back_2", "res_back_3", "res_back_4", "res_back_5", "res_back_6"]


def research_steps(row, steps, first, growth):
    out = []
    for s in range(steps):
        k = row * 3 + s
        price = int(round(10 * 1.3 ** k / 5.0)) * 5 or 5
        time = int(round(120 * 1.38 ** k / 60.0)) * 60 or 60
        time = min(time, 20 * 3600)
        out.append({"value": round(first + growth * s, 2), "price": price, "time": time})
    return out


def write_research(root):
    items = []
    for i, (name, t, icon, desc, col, row, need, steps, first, growth) in enumerate(RESEARCH):
        items.append({
            "_index": i, "_type": t, "_icon": icon, "_back": BACKS[row], "_name": name,
            "_description": desc, "_value": research_steps(row, steps, first, growth),
            "_needItems": need, "_column": col, "_row": row,
        })
    with open(os.path.join(root, "Research", "research.json"), "w") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(it) for it in items) + "\n]\n")


M_ATK, M_HP, M_GOLD, M_PET, M_EXP, M_TIME, M_MOVE, M_SPD, M_HEAL, M_RANGE, M_REWARD, M_SKILL, M_EVADE = range(13)

# (name, type, icon, description, column, row, prerequisites, top level, value, start value, price, stop);
# values per level in the bonus's unit: evasion and heal on skill in whole percent of chance
MASTERY = [
    ("Fighter's Stance", M_ATK, "mas_atk", "Attack", 1, 0, [], 10, 4, 10, 1, False),
    ("Iron Skin", M_HP, "mas_hp", "Health", 2, 0, [], 10, 4, 10, 1, False),
    ("Coin Sense", M_GOLD, "mas_gold", "Coins per kill", 0, 1, [0], 5, 3, 0, 1, False),
    ("Beast Bond", M_PET, "mas_pet", "Pet speed", 1, 1, [0], 5, 2, 0, 1, False),
    ("Quick Study", M_EXP, "mas_exp", "Hero experience", 2, 1, [1], 5, 4, 0, 1, False),
    ("Light Boots", M_MOVE, "mas_move", "Move speed", 3, 1, [1], 5, 2, 0, 1, False),
    ("Battle Focus", M_ATK, "mas_atk", "Attack", 1, 2, [2, 3], 10, 6, 15, 2, True),
    ("Stone Heart", M_HP, "mas_hp", "Health", 2, 2, [4, 5], 10, 6, 15, 2, False),
    ("Patient Hunter", M_TIME, "mas_time", "Boss time", 0, 2, [2], 3, 1, 2, 2, False),
    ("Long Reach", M_RANGE, "mas_range", "Range", 3, 2, [5], 5, 2, 0, 2, False),
    ("Dream Hoard", M_REWARD, "mas_reward", "Idle reward", 0, 3, [8], 5, 5, 0, 2, False),
    ("Arcane Edge", M_SKILL, "mas_skill", "Skill damage", 1, 3, [6], 8, 5, 0, 2, False),
    ("Sidestep", M_EVADE, "mas_evade", "Evasion", 2, 3, [7], 5, 1, 0, 2, False),
    ("Second Wind", M_HEAL, "mas_heal", "Heal on skill", 3, 3, [7, 9], 5, 1, 0, 2, False),
    ("Warlord's Might", M_ATK, "mas_atk", "Attack", 1, 4, [10, 11], 10, 10, 20, 3, True),
    ("Titan Frame", M_HP, "mas_hp", "Health", 2, 4, [12, 13], 10, 10, 20, 3, False),
    ("Golden Touch", M_GOLD, "mas_gold", "Coins per kill", 0, 4, [10], 5, 5, 0, 3, False),
    ("Sage's Insight", M_EXP, "mas_exp", "Hero experience", 3, 4, [13], 5, 6, 0, 3, False),
    ("Endless Patience", M_TIME, "mas_time", "Boss time", 0, 5, [16], 3, 2, 0, 4, False),
    ("Flurry", M_SPD, "mas_spd", "Attacks per second", 1, 5, [14], 1, 1, 0, 8, False),
    ("Spellblade", M_SKILL, "mas_skill", "Skill damage", 2, 5, [14, 15], 8, 8, 0, 4, False),
    ("Shadow Step", M_EVADE, "mas_evade", "Evasion", 3, 5, [15, 17], 5, 1, 0, 4, False),
    ("Deep Dreams", M_REWARD, "mas_reward", "Idle reward", 1, 6, [18, 19], 5, 8, 0, 5, False),
    ("Undying Will", M_HEAL, "mas_heal", "Heal on skill", 2, 6, [20, 21], 5, 1, 0, 5, False),
]


def write_mastery(root):
    items = []
    for i, (name, t, icon, desc, col, row, need, top, value, start, price, stop) in enumerate(MASTERY):
        items.append({
            "_index": i, "_type": t, "_icon": icon, "_inactiveIcon": icon + "_off", "_back": BACKS[row],
            "_mName": name, "_description": desc, "_lvCount": top, "_value": value, "_startValue": start,
            "_price": price, "_stopTrigger": stop, "_needItems": need, "_column": col, "_row": row,
        })
    with open(os.path.join(root, "Mastery", "mastery.json"), "w") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(it) for it in items) + "\n]\n")


if __name__ == "__main__":
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    for sub in ("Research", "Mastery"):
        os.makedirs(os.path.join(root, sub), exist_ok=True)
    write_research(root)
    write_mastery(root)
