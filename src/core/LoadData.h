// Reads the stored save into GameData once, before the main scene exists.
#pragma once

#include <string>
#include <string_view>

class SaveData;

class LoadData {
public:
    enum class Outcome { fresh, loaded, restoredBackup, startedFresh };
    // Fresh game when the key is empty or holds nothing. A text that cannot be parsed never
    // stops the game: the backup is loaded if it parses, else a fresh game starts; either way
    // the unreadable text is kept aside and a line goes to stderr.
    static Outcome Load(std::string_view saveName);
    // Parses a stored text without touching GameData or the store (tools that only look at
    // a save); false, with the reason, for a text that is not a save record.
    static bool Parse(const std::string& text, SaveData& out, std::string& error);
    static inline Outcome lastOutcome = Outcome::fresh;
};
