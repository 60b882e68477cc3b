// Runs of the real binary in a temporary directory: headless at a given time, and the files
// a run leaves (its output, its save).
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "Command.h"
#include "TempDir.h"

class HeadlessRun : public ::testing::Test {
protected:
    // One headless run at `now`; answers the exit status.
    int Run(const std::string& now, const std::string& args) {
        const std::string cmd = "cd '" + dir.path().string() + "' && TZ=UTC '" + WAVEFORGE_BINARY +
                                "' --headless --save-dir save --now " + now + " " + args + " >out.txt 2>err.txt";
        return RunCommand(cmd).exitCode;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir / name);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    nlohmann::json Save() { return nlohmann::json::parse(Read("save/auto.json")); }
    // The --script argument for an example of tests/scripts.
    static std::string Example(const std::string& name) {
        return std::string("--script '") + WAVEFORGE_SCRIPTS_DIR + "/" + name + "'";
    }
    TempDir dir;
};
