// Black-box runs of the real binary in a temporary directory that holds its save and
// whatever the run writes: headless at a given time, or drawn in an off-screen window.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Command.h"
#include "TempDir.h"

// The whole text of a file; empty when it cannot be read.
inline std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class HeadlessRunTest : public ::testing::Test {
protected:
    // One headless run at `now` (local time, UTC); answers its standard output, its errors
    // go to err.txt.
    CommandResult Run(const std::string& now, const std::string& args) {
        return RunHere("", "--headless --save-dir save --now " + now + SkipTutorial() + " " + args);
    }
    // One run in the window at `now` under seed 1, drawn without any display or audio device;
    // answers like Run.
    CommandResult RunWindow(const std::string& now, const std::string& args) {
        // Exports go to the test's own documents folder, never the user's.
        return RunHere("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software "
                       "SDL_FRAMEBUFFER_ACCELERATION=0 XDG_DOCUMENTS_DIR='" +
                           (dir / "documents").string() + "' ",
                       "--save-dir save --now " + now + " --seed 1" + SkipTutorial() + " " + args);
    }
    // Runs of other screens start with every tutorial block done; a tutorial test turns it off.
    bool skipTutorial = true;
    std::string SkipTutorial() const { return skipTutorial ? " --skip-tutorial" : ""; }
    std::string Read(const std::string& name) { return FileText(dir / name); }
    nlohmann::json Save() { return nlohmann::json::parse(Read("save/auto.json")); }
    // The --script argument for an example of tests/scripts.
    static std::string Example(const std::string& name) {
        return std::string("--script '") + WAVEFORGE_SCRIPTS_DIR + "/" + name + "'";
    }
    // The binary with `args` as they stand and the variables `env` set, run in the directory;
    // answers its standard output, its errors go to err.txt.
    // A run that outlives `limits.seconds` is stopped, and one that outgrows its memory is
    // ended by the limit: either fails the test here, naming the run.
    CommandResult RunHere(const std::string& env, const std::string& args, const CommandLimits& limits = {}) {
        const CommandResult r = RunCommand("cd '" + dir.path().string() + "' && exec env TZ=UTC " + env + "'" +
                                               WAVEFORGE_BINARY + "' " + args + " 2>err.txt",
                                           limits);
        if (r.timedOut)
            ADD_FAILURE() << "the run was stopped at its deadline of " << limits.seconds << " s: " << args;
        else if (r.signal != 0)
            ADD_FAILURE() << "the run was ended by signal " << r.signal << " (a crash, or more than "
                          << limits.megabytes << " MB): " << args << "\n"
                          << Read("err.txt");
        return r;
    }
    TempDir dir;
};
