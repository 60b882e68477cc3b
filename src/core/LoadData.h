// Reads the stored save into GameData once, before the main scene exists.
#pragma once

#include <string>
#include <string_view>

class LoadData {
public:
    enum class Outcome { fresh, loaded, restoredBackup, startedFresh };
    // Fresh game when the key is empty or holds nothing. A text that cannot be parsed never
    // stops the game: the backup is loaded if it parses, else a fresh game starts; either way
    // the unreadable text is kept aside and a line goes to stderr.
    static Outcome Load(std::string_view saveName);
    static inline Outcome lastOutcome = Outcome::fresh;
};
