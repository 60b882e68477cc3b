// The report lines of the roulette, the bonus boxes and the feature locks.
#include "timed/BonusStats.h"

#include <algorithm>

#include "balance/DataCalculation.h"
#include "core/MyString.h"

// Keeps one entry per name, found by a linear search. A feature counted at level 5 and again at
// level 9 stays listed at 5, in its first position.
void BonusStats::CountUnlock(const std::string& name, int level) {
    const bool known = std::any_of(unlocked.begin(), unlocked.end(), [&](const Unlock& u) { return u.name == name; });
    if (!known) unlocked.push_back({name, level});
}

std::string BonusStats::ReportText() {
    std::string s =
        "roulette: " + std::to_string(freeSpins) + " free and " + std::to_string(paidSpins) + " paid spins; sectors";
    for (int n : spinsBySector) s += " " + std::to_string(n);
    s += "; rewards";
    if (rouletteRewards.empty()) s += " none";
    for (const auto& [icon, count] : rouletteRewards) s += " " + icon + " x" + std::to_string(count);
    // Claimed comes before flown: one claim out of three flights reads 1/3. The gem total is cast
    // to long because std::to_string prints a double with six decimals.
    s += "\nbonus boxes: gem " + std::to_string(boxesClaimed[0]) + "/" + std::to_string(boxesFlown[0]) + " claimed (" +
         std::to_string(static_cast<long>(boxGems)) + " gems), coin " + std::to_string(boxesClaimed[1]) + "/" +
         std::to_string(boxesFlown[1]) + " claimed (" + MyString::Suffixation(boxCoins) + " coins)\nfeatures unlocked:";
    if (unlocked.empty()) s += " none";
    // The first feature follows the colon after a space and later ones after a comma, so the list
    // has no trailing separator.
    for (size_t i = 0; i < unlocked.size(); ++i)
        s += (i ? ", " : " ") + unlocked[i].name + " at " + DataCalculation::LevelToText(unlocked[i].level, true);
    return s + "\n";
}

// The counters are static and outlive any object, so a new run starts from zero only after this
// call.
void BonusStats::Reset() {
    spinsBySector = {};
    rouletteRewards.clear();
    freeSpins = paidSpins = 0;
    boxesFlown = {};
    boxesClaimed = {};
    boxGems = boxCoins = 0;
    unlocked.clear();
}
