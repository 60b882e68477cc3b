// A save of a player far enough along that every feature lock stands open, for black-box
// runs that press features a new game does not show yet.
#pragma once

#include <filesystem>
#include <fstream>

// Level 20 (shown 3-1) and main quest 6: past every authored level and quest lock.
inline constexpr const char* kVeteranSave =
    R"({"sLevel":{"wave":0,"level":20,"difficulty":0},"sQuestData":{"qNumber":6,"killCount":0,"daily":[]}})";

// Writes the save into `saveDir` unless a save is already there.
inline void WriteVeteranSave(const std::filesystem::path& saveDir) {
    if (std::filesystem::exists(saveDir / "auto.json")) return;
    std::filesystem::create_directories(saveDir);
    std::ofstream(saveDir / "auto.json") << kVeteranSave;
}
