// A black-box run of the headless game in a temporary directory that holds its save and
// whatever the run writes.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "Command.h"
#include "TempDir.h"

class HeadlessRunTest : public ::testing::Test {
protected:
    // One run at `now` (local time, UTC); stderr goes to err.txt.
    CommandResult Run(const std::string& now, const std::string& args) {
        const std::string cmd = "cd '" + dir.path().string() + "' && TZ=UTC '" + WAVEFORGE_BINARY +
                                "' --headless --save-dir save --now " + now + " " + args + " 2>err.txt";
        return RunCommand(cmd);
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir / name);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    nlohmann::json Save() { return nlohmann::json::parse(Read("save/auto.json")); }
    TempDir dir;
};
