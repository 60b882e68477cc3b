// Save export, import and check on the command line.
#include "app/common/SaveCommand.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "app/common/Options.h"
#include "balance/DataCalculation.h"
#include "core/SaveData.h"
#include "core/SaveTransfer.h"
#include "engine/Files.h"
#include "engine/Prefs.h"

namespace app {

namespace {

// Export reads and Import replaces the record under this key. SaveUsage spells the name out in
// auto.before-import-<time>.json, so the two change together.
constexpr const char* kSaveKey = "auto";

// Once Parse succeeds without `help`, `action` is one of the three words and `file` is not empty.
// With `help` set both may be empty. An empty `saveDir` stands for the default directory.
struct SaveOptions {
    std::string action; // export, import, check
    std::string file;
    std::string saveDir;
    bool help = false;
};

// Words that are not options are collected first and judged after the loop, so --save-dir may
// stand before, between or after the action and FILE.
std::optional<SaveOptions> Parse(const std::vector<std::string>& args, std::string& error) {
    SaveOptions o;
    std::vector<std::string> plain;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--save-dir") {
            // An empty string can serve as "not given yet" because the test below never lets an
            // empty value in.
            if (!o.saveDir.empty()) {
                error = "--save-dir is given twice; it takes one value";
                return std::nullopt;
            }
            if (i + 1 >= args.size() || args[i + 1].starts_with("--") || args[i + 1].empty()) {
                error = "--save-dir needs a value";
                return std::nullopt;
            }
            o.saveDir = args[++i];
        } else if (a.starts_with("--")) {
            // Only a double dash marks an option here. A lone "-" falls through to the plain
            // words, which is how "export -" reaches Export as its FILE.
            error = "save: unknown option '" + a + "' (see waveforge save --help)";
            return std::nullopt;
        } else {
            plain.push_back(a);
        }
    }
    // Returns before the plain words are judged, so "save --help" needs no action. An unknown
    // option has already failed by then.
    if (o.help) return o;
    if (plain.empty()) {
        error = "save: say export, import or check, and the FILE (see waveforge save --help)";
        return std::nullopt;
    }
    o.action = plain.front();
    if (o.action != "export" && o.action != "import" && o.action != "check") {
        error = "save: unknown action '" + o.action + "'; it is export, import or check";
        return std::nullopt;
    }
    // The two words are the action and FILE: "export" alone and "export a b" are both refused.
    if (plain.size() != 2 || plain[1].empty()) {
        error = "save " + o.action + ": needs one FILE";
        return std::nullopt;
    }
    o.file = plain[1];
    if (o.action == "check" && !o.saveDir.empty()) {
        error = "save check reads FILE alone; it takes no --save-dir";
        return std::nullopt;
    }
    return o;
}

// Messages go to stderr, which keeps standard output clear for a save exported to "-".
void Fail(const std::string& message) { std::fprintf(stderr, "waveforge: %s\n", message.c_str()); }

// The player's file, read as a regular file (never through a link, never waiting on a pipe
// or a device) of at most a save's size. `tail` ends a refusal.
bool ReadFile(const std::string& path, std::string& text, const char* tail) {
    engine::files::Stored s = engine::files::ReadRegular(path, SaveTransfer::kMaxBytes);
    if (s.state == engine::files::Stored::State::absent) {
        Fail("there is no file " + path + tail);
        return false;
    }
    if (s.state == engine::files::Stored::State::unreadable) {
        Fail(s.error + tail);
        return false;
    }
    text = std::move(s.text);
    return true;
}

// The save directory, locked the way a running game locks it: a game that plays on it is
// never raced. Null after saying why.
std::unique_ptr<engine::FilePrefs> TakeSaveDir(const std::string& dir) {
    // The lock is taken on the very object that is returned; the caller keeps it until its reading
    // or writing is done.
    auto prefs = std::make_unique<engine::FilePrefs>(dir);
    try {
        prefs->Lock();
    } catch (const engine::SaveDirInUse& e) {
        // The in-use case is caught ahead of the general refusal so that it can add the advice to
        // close the game. A handler for the general type placed first would take both if one
        // derives from the other.
        Fail(std::string(e.what()) + "; close the game first, nothing was changed");
        return nullptr;
    } catch (const engine::SaveDirRefused& e) {
        Fail(e.what());
        return nullptr;
    }
    return prefs;
}

void PrintSummary(std::FILE* out, const SaveSummary& s) {
    std::fprintf(out, "level      %s (saved level %d)\n", DataCalculation::LevelToText(s.level, false).c_str(),
                 static_cast<int>(s.level));
    // Seventeen significant digits are enough to tell any two doubles apart, at the price of
    // output such as 0.10000000000000001 for 0.1.
    std::fprintf(out, "coins      %.17g\n", s.coins);
    std::fprintf(out, "gems       %d\n", static_cast<int>(s.gems));
    std::fprintf(out, "heroes     %d\n", s.heroes);
    std::fprintf(out, "play time  %s\n", SaveTransfer::PlayTime(s.minutesPlayed).c_str());
}

void PrintRepaired(std::FILE* out, const SaveSummary& s) {
    if (s.repaired.empty()) return;
    std::fprintf(out, "%zu %s could not be read as written:\n", s.repaired.size(),
                 s.repaired.size() == 1 ? "field" : "fields");
    for (const std::string& r : s.repaired) std::fprintf(out, "  %s\n", r.c_str());
}

// Works on FILE alone and takes no lock, so it can run during play. The result is 2 when FILE is
// not readable as a save, 1 when some field was repaired and 0 otherwise.
int Check(const SaveOptions& o) {
    std::string text, error;
    if (!ReadFile(o.file, text, "")) return 2;
    SaveData record;
    SaveSummary summary;
    if (!SaveTransfer::Inspect(text, record, summary, error)) {
        Fail(o.file + ": " + error);
        return 2;
    }
    PrintSummary(stdout, summary);
    if (summary.repaired.empty()) {
        std::printf("every field reads as written\n");
        return 0;
    }
    PrintRepaired(stdout, summary);
    return 1;
}

int Export(const SaveOptions& o, const std::string& dir) {
    struct stat st {};
    // A missing directory is reported as a missing save, with status 1, before any lock is tried.
    // Only the existence of the path is tested; whether it can serve as a save directory is left
    // to TakeSaveDir.
    if (::stat(dir.c_str(), &st) != 0) {
        Fail("there is no save in " + dir + " (" + std::strerror(errno) + ")");
        return 1;
    }
    auto prefs = TakeSaveDir(dir);
    if (!prefs) return 2;
    const engine::IPrefs::Stored stored = prefs->Read(kSaveKey);
    // What the game would do with a save that is not there or does not read, for the message.
    const auto fallback = [&] {
        // Runs only when a message is built, and adds nothing if there is no backup to name.
        return prefs->Read(kSaveKey, engine::IPrefs::Slot::backup).state == engine::IPrefs::Stored::State::present
                   ? std::string("; the game would start from its backup ") +
                         prefs->PathOf(kSaveKey, engine::IPrefs::Slot::backup)
                   : std::string();
    };
    SaveData record;
    SaveSummary summary;
    std::string error;
    // After this chain an empty `error` is the only sign of success. Inspect runs just for a
    // record that is present, and its reason is wrapped with the directory's name.
    if (stored.state == engine::IPrefs::Stored::State::absent)
        error = "there is no save in " + dir;
    else if (stored.state == engine::IPrefs::Stored::State::unreadable)
        error = stored.error;
    else if (!SaveTransfer::Inspect(stored.text, record, summary, error))
        error = "the save in " + dir + " cannot be read: " + error;
    if (!error.empty()) {
        Fail(error + fallback() + "; nothing was exported");
        return 1;
    }
    // Returns without a confirmation or summary, since anything more on standard output would end
    // up inside the exported save.
    if (o.file == "-") {
        // fwrite may only fill a buffer; the flush brings out a failure such as a full disk while
        // it can still change the exit status.
        if (std::fwrite(stored.text.data(), 1, stored.text.size(), stdout) != stored.text.size() ||
            std::fflush(stdout) != 0) {
            Fail(std::string("could not write the save to standard output: ") + std::strerror(errno));
            return 1;
        }
        return 0;
    }
    // Writes the stored text, not the record Inspect built from it: a field the reader would hold
    // to its range is exported as it stands, although the summary shows the reader's values.
    if (!engine::files::Replace(o.file, stored.text, error)) {
        Fail(error);
        return 1;
    }
    std::printf("exported the save of %s to %s (%zu bytes)\n", dir.c_str(), o.file.c_str(), stored.text.size());
    PrintSummary(stdout, summary);
    return 0;
}

// FILE is read and inspected before the directory is locked, so a bad FILE ends with 2 and leaves
// the save alone. A failure while replacing the save ends with 1.
int Import(const SaveOptions& o, const std::string& dir) {
    std::string text, error;
    if (!ReadFile(o.file, text, "; nothing was changed")) return 2;
    SaveData record;
    SaveSummary summary;
    if (!SaveTransfer::Inspect(text, record, summary, error)) {
        Fail(o.file + ": " + error + "; nothing was changed");
        return 2;
    }
    auto prefs = TakeSaveDir(dir);
    if (!prefs) return 2;
    // The record as the reader took it: a value held to its range is stored held.
    std::string keptAs;
    if (!SaveTransfer::Replace(*prefs, kSaveKey, record.ToJson(), keptAs, error)) {
        Fail("could not import " + o.file + ": " + error);
        return 1;
    }
    std::printf("imported %s into %s\n", o.file.c_str(), dir.c_str());
    PrintSummary(stdout, summary);
    // Repaired fields are listed but the result is still 0, whereas Check returns 1 for the same
    // FILE.
    PrintRepaired(stdout, summary);
    if (!keptAs.empty()) std::printf("the save it replaced is kept as %s\n", keptAs.c_str());
    return 0;
}

} // namespace

// The exit codes described here are the return values of Check, Export, Import and RunSave; a
// change in one needs the other.
std::string SaveUsage() {
    return "Usage: waveforge save export FILE [--save-dir DIR]\n"
           "       waveforge save import FILE [--save-dir DIR]\n"
           "       waveforge save check FILE\n"
           "\n"
           "  export   write the save record as it stands to FILE (- for standard output)\n"
           "  import   read FILE through the game's reader and put it in place of the save;\n"
           "           the save it replaces is kept as auto.before-import-<time>.json\n"
           "  check    print what FILE holds (level, coins, gems, heroes, play time) and every\n"
           "           field the reader would drop or hold to its range\n"
           "  --save-dir DIR  the save directory (default as for the game)\n"
           "\n"
           "Export and import take the save directory's lock: while the game plays on it they stop\n"
           "and say so. FILE must be a regular file (not a link, a pipe or a device).\n"
           "\n"
           "Exit status: 0 done; 1 when check found fields it had to drop or hold, or export or\n"
           "import could not finish; 2 for a bad command line, a save directory in use, or a FILE\n"
           "that cannot be read or is not a save.\n";
}

int RunSave(const std::vector<std::string>& args) {
    std::string error;
    const auto o = Parse(args, error);
    if (!o) {
        Fail(error);
        return 2;
    }
    if (o->help) {
        std::fputs(SaveUsage().c_str(), stdout);
        return 0;
    }
    // Handled before the directory is resolved, because ResolveSaveDir may print a warning about a
    // place that check never uses.
    if (o->action == "check") return Check(*o);
    // A default Options with just this field filled lets ResolveSaveDir choose the same directory
    // as the game.
    Options paths;
    paths.saveDir = o->saveDir;
    const std::string dir = ResolveSaveDir(paths);
    // Parse admits three actions and check has returned above, so whatever is not export is
    // import.
    return o->action == "export" ? Export(*o, dir) : Import(*o, dir);
}

} // namespace app
