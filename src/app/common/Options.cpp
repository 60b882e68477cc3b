// Command-line parsing shared by both front-ends.
#include "app/common/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/WallClock.h"

namespace app {

namespace {
// PREFIX/share/waveforge/data for an executable at PREFIX/bin/NAME when that folder exists;
// empty otherwise.
std::string DataDirBeside(const std::string& executable) {
    // ResolveDataDir passes an empty path when the executable's link could not be read. Without
    // this return the path below would be the relative share/waveforge/data, looked up in the
    // working directory.
    if (executable.empty()) return {};
    std::error_code ec;
    // The first parent_path drops the file name and the second the bin folder: /usr/bin/waveforge
    // gives /usr, and so /usr/share/waveforge/data.
    const std::filesystem::path dir =
        std::filesystem::path(executable).parent_path().parent_path() / "share" / "waveforge" / "data";
    // With the error_code overload a path that cannot be examined counts as no directory instead
    // of throwing, so the caller goes on to its next choice.
    return std::filesystem::is_directory(dir, ec) ? dir.string() : std::string();
}

// Succeeds only if the digits fill the whole string: "12x" stops at the x and fails, as do a sign,
// a blank and a value above 64 bits. On failure `out` may still have been written ("12x" leaves 12
// in it), so callers must drop it.
bool ParseU64(const std::string& s, uint64_t& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return !s.empty() && r.ec == std::errc() && r.ptr == e;
}
} // namespace

// from_chars ignores the locale, so the decimal separator is a point everywhere. It takes "2.5"
// and "1e3" but also "inf" and "nan", which leaves the range check to the caller. "2.5s" fails
// because parsing ends before the s, yet `out` already holds 2.5 by then.
bool ParseNumber(std::string_view s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return !s.empty() && r.ec == std::errc() && r.ptr == e;
}

// Nothing ties this text to ParseOptions: a flag, default or limit changed there has to be changed
// here by hand.
std::string UsageText() {
    return "Usage: waveforge [options]\n"
           "       waveforge balance [--level L ...] [--json] [--save-dir DIR]   (see balance --help)\n"
           "       waveforge save export|import FILE [--save-dir DIR]   (see save --help)\n"
           "       waveforge save check FILE\n"
           "\n"
           "Starts the game in a window; --headless runs it without one.\n"
           "\n"
           "  --headless           run without a window, at a fixed 60 Hz step, as fast as possible\n"
           "  --seconds N          seconds of play to run (unscaled), then save and quit\n"
           "  --realtime           headless: pace frames to the wall clock\n"
           "  --save-dir DIR       where saves live (default $XDG_DATA_HOME/waveforge,\n"
           "                       else ~/.local/share/waveforge, else ./waveforge-save);\n"
           "                       one copy of the game at a time per directory\n"
           "  --data-dir DIR       authored data (default: the installed data folder)\n"
           "  --seed N             seed of the random generator (default 1)\n"
           "  --now DATE           local date and time the wall clock starts at, ISO-8601\n"
           "                       (2026-12-22 or 2026-12-22T18:30:00); it then advances with the run.\n"
           "                       With Z or an offset (2026-12-22T18:30:00+02:00) it is that instant,\n"
           "                       which the game still shows and counts days in local time\n"
           "  --report             print a report of the run at exit\n"
           "  --autoplay           let the built-in player press the buttons\n"
           "  --screenshot FILE    window: play --seconds of simulated time, write a PNG, quit\n"
           "  --font FILE          window: font file to draw text with\n"
           "  --script FILE        play the timed actions of FILE (see README, Scripted play);\n"
           "                       without --seconds the run ends a second after its last line\n"
           "  --dump-tree FILE     write the object tree as JSON at the end of the run\n"
           "  --dev                the developer panel (F12 in the window)\n"
           "  --skip-tutorial      count every tutorial block as done before the game starts\n"
           "                       (for scripts that test other screens)\n"
           "  --grant NAME=AMOUNT  grant a currency once the game has loaded (repeatable; NAME as\n"
           "                       in the code: coins, gems, ...; a negative AMOUNT spends)\n"
           "  --help               this text\n"
           "  --version            the game's version\n"
           "\n"
           "Keys in the window:\n"
           "  Esc                  close the top panel\n"
           "  1-6                  open the bottom-bar tabs\n"
           "  0, S                 open the settings\n"
           "  F3                   show or hide the frame-time overlay\n"
           "  F11                  full screen on or off\n"
           "  F12 (with --dev)     developer panel\n"
           "\n"
           "Exit status: 0 when the game ended normally, 1 when it stopped on an error or (headless)\n"
           "its last save failed, 2 for a bad command line or a save directory in use (or whose .lock\n"
           "is not a lock file), 3 when a --script line cannot run.\n";
}

// One pass from left to right that stops at the first error. Flags that depend on each other are
// compared after the loop, so their order on the command line does not matter. --help only sets a
// field: an unknown option after it still fails the whole parse.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    // Flags of one value: a second one would silently win over the first.
    static constexpr std::string_view kSingle[] = {"--seconds",    "--save-dir", "--data-dir", "--seed",     "--now",
                                                   "--screenshot", "--font",     "--script",   "--dump-tree"};
    // Holds views into the strings of `args`, which stay put for the whole call.
    std::vector<std::string_view> given;
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // --grant is absent from the list because it may be repeated, and switches such as --dev
        // because setting them twice changes nothing.
        if (std::find(std::begin(kSingle), std::end(kSingle), a) != std::end(kSingle)) {
            if (std::find(given.begin(), given.end(), a) != given.end()) {
                error = a + " is given twice; it takes one value";
                return std::nullopt;
            }
            given.push_back(a);
        }
        // Takes the next argument and moves the loop's own `i` past it, so the value is not read
        // again as a flag. Only a leading "--" is refused: in "--seconds -5" the -5 comes through
        // as a value and is turned down by the range check.
        auto value = [&](std::string& out) {
            // A flag is never a value: "--data-dir --save-dir X" is a forgotten value.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                error = a + " needs a value";
                if (i + 1 < args.size()) error += ", got the option '" + args[i + 1] + "'";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--realtime") {
            o.realtime = true;
        } else if (a == "--report") {
            o.report = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            // Written as !(x >= 0) because a NaN fails every comparison and would slip past x < 0;
            // infinity is caught by the upper limit. As a given value is never below 0, the
            // default of -1 keeps its meaning of running until quit.
            if (!ParseNumber(v, o.seconds) || !(o.seconds >= 0) || o.seconds > 1e9) {
                error = "--seconds: expected a number of seconds from 0 to 1e9, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--save-dir") {
            if (!value(o.saveDir)) return std::nullopt;
            // ResolveSaveDir reads an empty string as "not given", so without this test an empty
            // name would quietly select the default directory.
            if (o.saveDir.empty()) {
                error = "--save-dir: empty directory name";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseU64(v, o.seed)) {
                error = "--seed: expected a non-negative integer, got '" + v + "'";
                return std::nullopt;
            }
            // Tells an explicit "--seed 1" from the default, which is also 1.
            o.seedGiven = true;
        } else if (a == "--now") {
            if (!value(v)) return std::nullopt;
            auto t = engine::clock_util::ParseIso8601(v);
            if (!t) {
                error = "--now: expected an ISO-8601 local date and time such as 2026-12-22T18:30:00, got '" + v + "'";
                return std::nullopt;
            }
            o.nowUnixMicros = *t;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--skip-tutorial") {
            o.skipTutorial = true;
        } else if (a == "--grant") {
            if (!value(v)) return std::nullopt;
            devtools::CurrencyGrant g;
            std::string why;
            // The reason goes into its own string so that the flag's name can be put before it.
            if (!devtools::DevGrants::Parse(v, g, why)) {
                error = "--grant: " + why;
                return std::nullopt;
            }
            o.grants.push_back(g);
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--font") {
            if (!value(o.font)) return std::nullopt;
        } else if (a == "--script" || a == "--dump-tree") {
            std::string& file = a == "--script" ? o.script : o.dumpTree;
            if (!value(file)) return std::nullopt;
            // An empty name is also how these fields say "not given": an empty --script would
            // otherwise run as no script at all.
            if (file.empty()) {
                error = a + ": empty file name";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    // Tested once all flags are in, so the pair is refused whichever of the two comes first.
    if (o.headless && !o.screenshot.empty()) {
        error = "--screenshot draws the window and cannot be used with --headless";
        return std::nullopt;
    }
    if (o.headless && !o.font.empty()) {
        error = "--font draws text in the window and cannot be used with --headless";
        return std::nullopt;
    }
    // Only a directory named by the user is tested here; the default is not worked out until
    // ResolveDataDir runs.
    if (!o.dataDir.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(o.dataDir, ec)) {
            error = "--data-dir: '" + o.dataDir + "' is not a directory";
            return std::nullopt;
        }
    }
    return o;
}

// The first match wins: --save-dir, then XDG_DATA_HOME, then HOME. A variable that is set but
// empty counts as unset; otherwise the result would be /waveforge at the root. HOME=/home/me gives
// /home/me/.local/share/waveforge. The save command resolves its directory here too, so both agree
// on the default.
std::string ResolveSaveDir(const Options& o) {
    if (!o.saveDir.empty()) return o.saveDir;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/waveforge";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/waveforge";
    // Goes to stderr because "save export -" sends the save itself to standard output.
    std::fprintf(stderr, "waveforge: neither XDG_DATA_HOME nor HOME is set; saving in ./waveforge-save\n");
    return "waveforge-save";
}

// The skip flag is tested first and so beats a script or the built-in player. "--headless
// --autoplay" teaches, --headless with neither autoplay nor a script is idle, and a run with a
// window teaches unless told to skip.
TutorialHandler::Mode TutorialModeOf(const Options& o) {
    if (o.skipTutorial) return TutorialHandler::Mode::skip;
    if (!o.headless || !o.script.empty() || o.autoplay) return TutorialHandler::Mode::teach;
    return TutorialHandler::Mode::idle;
}

std::string ResolveDataDir(const Options& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    // An installed game carries its data under its own prefix, wherever it was put and
    // whatever the working directory; a build tree has none there and reads the sources'.
    std::error_code ec;
    // On Linux this link names the running executable. Where it cannot be read, `ec` is set and
    // DataDirBeside gets an empty path, which leads to the fallback below.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (std::string beside = DataDirBeside(ec ? std::string() : self.string()); !beside.empty()) return beside;
#ifdef WAVEFORGE_DATA_DIR
    return WAVEFORGE_DATA_DIR;
#else
    // Relative, so this last choice depends on the working directory.
    return "data";
#endif
}

} // namespace app
