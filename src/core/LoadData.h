// Reads the stored save into GameData once, before the main scene exists.
#pragma once

#include <string>
#include <string_view>

#include "engine/Json.h"

class SaveData;

class LoadData {
public:
    enum class Outcome { fresh, loaded, restoredBackup, startedFresh };
    // Fresh game when the key is empty or holds nothing. A save that cannot be read (broken
    // text, or something that is not a readable file) never stops the game: it is moved
    // aside, and the backup is loaded and stored as the save again if it parses, else a
    // fresh game starts; a line goes to stderr either way. A backup with no save beside it
    // (a start that ended while restoring it) is loaded the same way. When what could not
    // be read cannot be moved aside, saving is held so that nothing is written over it.
    // A save that reads with repairs (a value of the wrong type, a number beyond its field)
    // loads; each repaired field is named on stderr and the text is kept as it was read
    // (saving is held when that copy cannot be made).
    static Outcome Load(std::string_view saveName);
    // Parses a stored text without touching GameData or the store (tools that only look at
    // a save); false, with the reason, for a text that is not a save record. A leading
    // byte-order mark is passed over. `repairs`, when given, gets what the read repaired;
    // `keys` the save fields the text holds and the keys that are none.
    static bool Parse(const std::string& text, SaveData& out, std::string& error,
                      engine::json::Repairs* repairs = nullptr, engine::json::TopKeys* keys = nullptr);
    static inline Outcome lastOutcome = Outcome::fresh;
};
