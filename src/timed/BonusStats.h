// Counters of the roulette, the bonus boxes and the features opened, for the headless report.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

class BonusStats {
public:
    // Roulette wins by sector and the rewards they paid, by the reward's sprite id.
    static inline std::array<int, 8> spinsBySector{};
    static inline std::map<std::string, long> rouletteRewards;
    static inline int freeSpins = 0, paidSpins = 0;
    // Boxes by kind (0 gems, 1 coins): flown and claimed.
    static inline std::array<int, 2> boxesFlown{};
    static inline std::array<int, 2> boxesClaimed{};
    static inline double boxGems = 0, boxCoins = 0;
    // Features in the order they opened this run, with the player level at that moment.
    struct Unlock {
        std::string name;
        int level = 0;
    };
    static inline std::vector<Unlock> unlocked;

    static void CountUnlock(const std::string& name, int level);
    static std::string ReportText();
    static void Reset();
};
