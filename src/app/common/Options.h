// Command-line options shared by the headless runner and the desktop client.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/DevGrants.h"
#include "quests/TutorialHandler.h"

namespace app {

struct Options {
    bool headless = false;
    double seconds = -1;   // seconds of play to run (unscaled); < 0 runs until quit
    bool realtime = false; // pace to the wall clock (headless); the client always does
    std::string saveDir;   // empty: $XDG_DATA_HOME/waveforge or ~/.local/share/waveforge
    std::string dataDir;   // empty: the installed data directory
    uint64_t seed = 1;
    bool seedGiven = false;
    std::optional<int64_t> nowUnixMicros; // --now: the wall clock starts here
    std::string screenshot;               // client: write a PNG at the end and quit
    std::string font;                     // client: font file override
    std::string script;                   // scripted play: timed presses, keys and checks
    std::string dumpTree;                 // the object tree as JSON, written at the end of the run
    bool report = false;
    bool autoplay = false;
    bool dev = false;                            // --dev: the developer panel
    bool skipTutorial = false;                   // every tutorial block counts as done
    std::vector<devtools::CurrencyGrant> grants; // --grant NAME=AMOUNT, in order
    bool help = false;
    bool version = false;
};

// Parses argv; on a bad flag or value returns nullopt and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();
// A whole string as a number (no blanks, nothing after it).
bool ParseNumber(std::string_view s, double& out);
// The save directory the options resolve to.
std::string ResolveSaveDir(const Options& o);
// --data-dir; else the data of an installed game beside its executable; else the data
// folder of the sources the game was built from.
std::string ResolveDataDir(const Options& o);
// Whom the tutorial teaches: a window has a player, a headless run only a script or the
// built-in player; --skip-tutorial counts every block done.
TutorialHandler::Mode TutorialModeOf(const Options& o);

} // namespace app
