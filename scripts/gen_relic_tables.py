#!/usr/bin/env python3
"""Writes the relic enhance-price and owned-bonus tables (data/Balance/RelicEnhance,
data/Balance/RelicOwned).

Each table is one JSON file {"_index": rarity, "values": [...]} of letter-notation texts
("1.44A" is 1440), indexed by the relic's stored level. The anchors below are fixed by
design; between two anchors every step keeps the shape of its stretch (its usual growth
and its jumps) and is scaled so that the curve meets the next anchor. Rerunning the script
rewrites the same files.

    scripts/gen_relic_tables.py [data-dir]
"""

import json
import math
import os
import sys

LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def parse(text):
    i = 0
    while i < len(text) and (text[i].isdigit() or text[i] == "."):
        i += 1
    group = 0
    for c in text[i:]:
        group = group * 26 + (ord(c) - ord("A") + 1)
    return float(text[:i]) * 1000.0 ** group


def letters(value):
    """Three significant digits with the suffix of its power of 1000."""
    group = 0
    while value >= 999.5:
        value /= 1000.0
        group += 1
    digits = max(0, 2 - int(math.floor(math.log10(value)))) if value > 0 else 0
    text = f"{value:.{digits}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text + (LETTERS[group - 1] if group else "")


def fill_geometric(values, anchors, weight):
    """Fills values between consecutive anchors; weight(l) is the usual log growth into l."""
    levels = sorted(anchors)
    for lo, hi in zip(levels, levels[1:]):
        values[lo] = anchors[lo]
        w = [weight(l) for l in range(lo + 1, hi + 1)]
        scale = math.log(anchors[hi] / anchors[lo]) / sum(w)
        v = anchors[lo]
        for l, wl in zip(range(lo + 1, hi + 1), w):
            v *= math.exp(wl * scale)
            values[l] = v
    values[levels[-1]] = anchors[levels[-1]]


def rounded(values):
    """Texts that never fall from one level to the next."""
    out, last = [], 0.0
    for v in values:
        t = letters(max(v, last))
        last = parse(t)
        out.append(t)
    return out


# ---- Enhance prices ------------------------------------------------------------------

ENHANCE_LEN = 199  # stored levels 0..198: the price of going from L to L + 1
ENHANCE = {
    0: {0: "3", 1: "4", 2: "5", 7: "20", 8: "26", 16: "183", 50: "687A", 98: "79.9C", 99: "100C", 100: "115C",
        150: "99.9D", 170: "1.5E", 197: "18.1E", 198: "18.6E"},
    1: {0: "26", 1: "32", 2: "41", 7: "146", 8: "183", 16: "1.28A", 50: "4.80B", 98: "558C", 99: "699C",
        100: "801C", 150: "698D", 170: "10.5E", 197: "25.9E", 198: "26.6E"},
    2: {0: "183", 1: "229", 2: "288", 7: "1.02A", 8: "1.28A", 16: "8.96A", 50: "33.5B", 98: "3.9D", 99: "4.89D",
        100: "5.6D", 150: "4.88E", 170: "18.5E", 197: "41.1E", 198: "42.3E"},
}
SHIFT = {0: 0, 1: 8, 2: 16}   # rarity r at L prices as rarity 0 at L + SHIFT[r] ...
SHARED_TO = {0: 99, 1: 91, 2: 83}  # ... up to this level
FAST_TO = {0: 186, 1: 171, 2: 157}  # the x1.145 stretch ends here


def enhance_weight(rare):
    def w(level):
        if level <= 99:
            return math.log(1.44 if level % 8 == 7 else 1.25)
        if rare == 2 and level == 120:
            return math.log(1.008)
        if rare == 2 and level == 121:
            return math.log(1.3)
        return math.log(1.145 if level <= FAST_TO[rare] else 1.03)
    return w


def enhance_tables():
    # The shared early curve, on rarity 0's levels.
    shared_anchors = {}
    for r, table in ENHANCE.items():
        for level, text in table.items():
            if level <= SHARED_TO[r]:
                shared_anchors[level + SHIFT[r]] = parse(text)
    shared = [0.0] * 100
    fill_geometric(shared, shared_anchors, enhance_weight(0))
    shared_text = rounded(shared)
    tables = {}
    for r, table in ENHANCE.items():
        anchors = {level: parse(text) for level, text in table.items() if level > SHARED_TO[r]}
        anchors[SHARED_TO[r]] = parse(shared_text[SHARED_TO[r] + SHIFT[r]])
        values = [0.0] * ENHANCE_LEN
        fill_geometric(values, anchors, enhance_weight(r))
        texts = shared_text[SHIFT[r]:SHIFT[r] + SHARED_TO[r] + 1] + rounded(values[SHARED_TO[r] + 1:])
        tables[r] = texts
    return tables


# ---- Owned bonuses -------------------------------------------------------------------

OWNED_LEN = {0: 200, 1: 199, 2: 200}
OWNED = {
    0: {0: "40.1", 1: "45.2", 50: "200", 97: "257", 98: "257", 99: "18.1A", 100: "18.2A", 118: "21.4A",
        119: "52.8A", 139: "154A", 159: "451A", 179: "1.32B", 198: "1.56B", 199: "3.85B"},
    1: {0: "67.8", 1: "75.2", 50: "303", 97: "386", 98: "27.1A", 99: "27.3A", 100: "27.6A", 118: "73.8A",
        119: "74.5A", 139: "203A", 159: "553A", 179: "1.51B", 198: "4.07B"},
    2: {0: "90.3", 1: "102", 50: "451", 97: "578", 98: "579", 99: "40.7A", 100: "41.0A", 118: "47.2A",
        119: "104A", 139: "264A", 159: "673A", 179: "1.71B", 198: "1.99B", 199: "4.37B"},
}
STRETCH_END = {0: 98, 1: 97, 2: 98}  # the slow first stretch ends here; the jump comes next


def additive(values, lo, hi, first_step, total):
    """Steps from lo to hi that shrink geometrically from first_step and sum to total."""
    n = hi - lo

    def sum_for(q):
        return first_step * n if abs(q - 1) < 1e-12 else first_step * (1 - q ** n) / (1 - q)

    a, b = 1e-6, 1.0
    for _ in range(200):
        q = (a + b) / 2
        if sum_for(q) > total:
            b = q
        else:
            a = q
    step = first_step
    for l in range(lo + 1, hi + 1):
        values[l] = values[l - 1] + step
        step *= q
    values[hi] = values[lo] + total
    return step


def owned_tables():
    tables = {}
    for r, table in OWNED.items():
        a = {level: parse(text) for level, text in table.items()}
        end = STRETCH_END[r]
        values = [0.0] * OWNED_LEN[r]
        values[0], values[1] = a[0], a[1]
        # The first stretch: each step a little smaller than the one before.
        step = additive(values, 1, 50, a[1] - a[0], a[50] - a[1])
        tail = sorted(level for level in a if 50 < level <= end)
        lo = 50
        for hi in tail:
            step = additive(values, lo, hi, step, a[hi] - a[lo]) if a[hi] > a[lo] else 0.0
            for l in range(lo + 1, hi + 1):
                values[l] = min(values[l], a[hi])
            lo = hi
        # Then blocks of 20 levels, each opening with a jump.
        first_block = end + 1

        def w(level):
            return math.log(2.4) if level > first_block and (level - first_block) % 20 == 0 else math.log(1.009)

        fill_geometric(values, {level: v for level, v in a.items() if level > end}, w)
        tables[r] = rounded(values)
    return tables


def write(root, folder, name, tables):
    path = os.path.join(root, "Balance", folder)
    os.makedirs(path, exist_ok=True)
    for r, texts in tables.items():
        with open(os.path.join(path, f"{name}_{r}.json"), "w") as f:
            f.write(json.dumps({"_index": r, "values": texts}) + "\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "data"
    enhance = enhance_tables()
    owned = owned_tables()
    for r in range(3):
        for level, text in ENHANCE[r].items():
            assert parse(enhance[r][level]) == parse(text), (r, level, enhance[r][level], text)
        for level, text in OWNED[r].items():
            assert parse(owned[r][level]) == parse(text), (r, level, owned[r][level], text)
        assert len(enhance[r]) == ENHANCE_LEN and len(owned[r]) == OWNED_LEN[r]
    write(root, "RelicEnhance", "enhance", enhance)
    write(root, "RelicOwned", "owned", owned)


if __name__ == "__main__":
    main()
