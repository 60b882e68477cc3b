// Carrying the save record to and from the player's own files: what a text holds, read
// through the game's own reader, and putting an imported save in place of the stored one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SaveData;
namespace engine {
class IPrefs;
}

// What a save holds, as the import's confirmation and `waveforge save check` show it.
struct SaveSummary {
    int32_t level = 0; // the saved level number, 0 for NORMAL 1-1
    double coins = 0;
    int32_t gems = 0;
    int heroes = 0; // recruited
    int32_t minutesPlayed = 0;
    // Each field the reader dropped or held to its range, as it names them
    // ("sLevel.level: 98.7 (not a whole number); kept 98").
    std::vector<std::string> repaired;
};

class SaveTransfer {
public:
    // Far above any save the game writes (a late game's is some 15 KB), far below what would
    // hurt to hold.
    static constexpr size_t kMaxBytes = 8u << 20;
    // What an import keeps the replaced save as: "auto.before-import-<time>.json".
    static constexpr std::string_view kBeforeImport = "before-import";

    // Reads `text` through the game's own reader into `record`, which then holds what a start
    // on it would load. False, with `error` saying why, for a text that is not a save record:
    // too large, not JSON, not an object, or an object with none of the save's fields.
    static bool Inspect(const std::string& text, SaveData& record, SaveSummary& summary, std::string& error);

    // Keeps the text stored under `key` (if any) as "<key>.before-import-<time>.json", then
    // stores `text` in its place through the store (which keeps its backup as it always
    // does). False, with `error`, when either step failed; nothing is replaced when the copy
    // could not be kept, and what cannot be read is never replaced.
    static bool Replace(engine::IPrefs& prefs, std::string_view key, const std::string& text, std::string& keptAs,
                        std::string& error);

    // "3h 05m", "45m": minutes of play as the summaries show them.
    static std::string PlayTime(int32_t minutes);
};
