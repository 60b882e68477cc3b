#!/usr/bin/env python3
"""Writes the equipped and owned effect tables under data/Balance/.

Each table is one JSON file {"_index": i, "values": [...]}: the item index for the
equipped tables, the Rare value (0 common .. 6 exotic) for the owned tables. The tables
grow from the anchor values below; rerunning the script rewrites the same files.

    scripts/gen_balance_tables.py [data-dir]
"""

import json
import math
import os
import sys

# ---- Anchors -------------------------------------------------------------------------

# Gear (armour and weapon share a table per item index): first, second, third and last
# entry of the items whose rows are fixed by design.
GEAR_ANCHORS = {
    0: (36.8, 44, 51.2, 495),
    1: (44.6, 53.5, 62.2, 602),
    10: (744, 892, 1040, 10000),
    31: (305000, 366000, 425000, 4110000),
}
GEAR_TABLES = 32
GEAR_LENGTH = {7: 104, 12: 105}  # every other gear table has 100 entries

# Pets: first, second, third and last entry.
PET_ANCHORS = {
    0: (21.3, 25.55, 29.8, 442.1),
    20: (319.99, 383.99, 447.98, 6655.35),
    42: (5506.94, 6606.89, 7706.84, 114402.14),
}
PET_TABLES = 43

# Skills: table k is base * (1 + 0.1 * level). Items 0 to 14 have their own table; the
# last table (index 15) is shared by every higher skill index.
SKILL_FIRST, SKILL_LAST_OWN = 70, 8500
SKILL_OWN_TABLES = 15
SKILL_SHARED_BASE = 420

# Owned effects by rarity: (first, last).
OWNED = {
    "OwnedGear": (99, [(7.49, 99.6), (33.8, 702), (152, 3160), (685, 14200), (3080, 64000),
                       (13900, 288000), (62400, 1300000)]),
    "OwnedPet": (100, [(5, 83), (22.5, 585), (101, 2630), (456, 11800), (2050, 53300),
                       (9230, 240000), (41500, 1080000)]),
    "OwnedSkill": (100, [(10, 166), (45, 747), (203, 3360), (911, 15100), (4100, 68100),
                         (18500, 306000), (83000, 1380000)]),
}
# Owned gear grows with diminishing steps: the last step is this share of the first.
OWNED_GEAR_LAST_STEP = 0.5


# ---- Helpers -------------------------------------------------------------------------

def sig(value, digits):
    """Rounds to a number of significant digits."""
    if value == 0:
        return 0.0
    return float(f"{value:.{digits}g}")


def cents(value):
    return round(value + 0.0, 2)


def log_interp(anchors, index, member):
    """Geometric interpolation of one anchor member between the nearest anchored items."""
    keys = sorted(anchors)
    if index in anchors:
        return anchors[index][member]
    lo = max(k for k in keys if k < index)
    hi = min(k for k in keys if k > index)
    t = (index - lo) / (hi - lo)
    a, b = math.log(anchors[lo][member]), math.log(anchors[hi][member])
    return math.exp(a + (b - a) * t)


def decay_ratio(first_step, steps, total):
    """The ratio r with first_step * (r + r^2 + ... + r^steps) == total, r < 1."""
    lo, hi = 1e-9, 1.0
    for _ in range(200):
        mid = (lo + hi) / 2
        s = first_step * mid * (1 - mid ** steps) / (1 - mid)
        if s < total:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def gear_table(first, second, third, last, length):
    """Three fixed entries, then steps shrinking geometrically so entry 99 is `last`;
    longer tables go on past it with the same shrinking steps."""
    step = third - second
    later = 100 - 3
    r = decay_ratio(step, later, last - third)
    values = [first, second, third]
    v = third
    for k in range(1, length - 2):
        v += step * r ** k
        values.append(v)
    values = [sig(x, 5) for x in values]
    values[:3] = [first, second, third]
    values[99] = last
    return values


def linear_table(first, last, length, digits=None):
    step = (last - first) / (length - 1)
    values = [first + step * k for k in range(length)]
    values = [cents(x) if digits is None else sig(x, digits) for x in values]
    values[0], values[-1] = first, last
    return values


def diminishing_table(first, last, length, last_share):
    """Steps shrinking geometrically so the last step is last_share of the first."""
    steps = length - 1
    r = last_share ** (1 / (steps - 1))
    unit = (last - first) / sum(r ** k for k in range(steps))
    values = [first]
    v = first
    for k in range(steps):
        v += unit * r ** k
        values.append(v)
    values = [sig(x, 5) for x in values]
    values[0], values[-1] = first, last
    return values


def check(name, values, length):
    assert len(values) == length, (name, len(values))
    for a, b in zip(values, values[1:]):
        assert b > a, (name, a, b)


def number(x):
    return str(int(x)) if float(x).is_integer() else repr(float(x))


def write(folder, file_name, index, values):
    os.makedirs(folder, exist_ok=True)
    text = '{"_index": %d, "values": [%s]}\n' % (index, ", ".join(number(v) for v in values))
    with open(os.path.join(folder, file_name), "w", encoding="utf-8") as f:
        f.write(text)


def clear(folder):
    if os.path.isdir(folder):
        for name in os.listdir(folder):
            if name.endswith(".json"):
                os.remove(os.path.join(folder, name))


# ---- Tables --------------------------------------------------------------------------

def gear_tables():
    tables = []
    for i in range(GEAR_TABLES):
        if i in GEAR_ANCHORS:
            first, second, third, last = GEAR_ANCHORS[i]
        else:
            first, second, third, last = (sig(log_interp(GEAR_ANCHORS, i, m), 3) for m in range(4))
        length = GEAR_LENGTH.get(i, 100)
        values = gear_table(first, second, third, last, length)
        check(f"gear {i}", values, length)
        tables.append(values)
    return tables


def pet_tables():
    tables = []
    for i in range(PET_TABLES):
        if i in PET_ANCHORS:
            first, second, third, last = PET_ANCHORS[i]
            values = linear_table(first, last, 100)
            values[1], values[2] = second, third
        else:
            first = cents(log_interp(PET_ANCHORS, i, 0))
            ratio = log_interp({k: (a[3] / a[0],) for k, a in PET_ANCHORS.items()}, i, 0)
            values = linear_table(first, cents(first * ratio), 100)
        check(f"pet {i}", values, 100)
        tables.append(values)
    return tables


def skill_tables():
    growth = (SKILL_LAST_OWN / SKILL_FIRST) ** (1 / (SKILL_OWN_TABLES - 1))
    bases = [SKILL_FIRST]
    for i in range(1, SKILL_OWN_TABLES - 1):
        bases.append(sig(SKILL_FIRST * growth ** i, 2))
    bases += [SKILL_LAST_OWN, SKILL_SHARED_BASE]
    tables = []
    for i, base in enumerate(bases):
        values = [cents(base * (1 + 0.1 * k)) for k in range(100)]
        check(f"skill {i}", values, 100)
        tables.append(values)
    return tables


def owned_tables(kind):
    length, rows = OWNED[kind]
    tables = []
    for rare, (first, last) in enumerate(rows):
        if kind == "OwnedGear":
            values = diminishing_table(first, last, length, OWNED_GEAR_LAST_STEP)
        else:
            values = linear_table(first, last, length, digits=5)
        check(f"{kind} {rare}", values, length)
        tables.append(values)
    return tables


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    balance = os.path.join(root, "Balance")
    sets = {
        "EquipGear": ("gear", gear_tables()),
        "EquipPet": ("pet", pet_tables()),
        "EquipSkill": ("skill", skill_tables()),
    }
    rarity = ["common", "uncommon", "rare", "epic", "legenadry", "mythic", "exotic"]
    for folder, (stem, tables) in sets.items():
        path = os.path.join(balance, folder)
        clear(path)
        for i, values in enumerate(tables):
            write(path, f"{stem}_{i:02d}.json", i, values)
    for kind in OWNED:
        path = os.path.join(balance, kind)
        clear(path)
        for rare, values in enumerate(owned_tables(kind)):
            write(path, f"{rare}_{rarity[rare]}.json", rare, values)


if __name__ == "__main__":
    main()
