// Scripted play: a text file of timed actions (press, hold, drag, key, expect, dump,
// screenshot) played through the same pointer and keys a player uses, and the JSON dump of
// the object tree that shows which paths the actions accept.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vec2.h"

namespace engine {
class Object;
namespace ui {
class Pointer;
} // namespace ui
} // namespace engine

namespace app {

enum class ScriptAction { press, hold, drag, key, expect, dump, screenshot };

struct ScriptLine {
    int line = 0;    // in the file, from 1
    double time = 0; // seconds of unscaled play since the run started
    ScriptAction action = ScriptAction::press;
    std::string target;   // press, hold, drag, expect
    std::string property; // expect: text, active, enabled or value
    std::string text;     // expect: the expected value as written; key: its name; dump, screenshot: the file
    double number = 0;    // hold: seconds; drag: 0..1 along the track; expect value: the number
};

struct Script {
    std::vector<ScriptLine> lines;
};

// What the front-end offers a script.
struct ScriptRules {
    bool window = false; // screenshots need the window
    // Keys the front-end has beyond the game's own (the window's F3, F11); null: none.
    std::function<bool(std::string_view)> extraKey;
};

// Reads the whole script before anything plays. On failure returns nullopt and sets `error`
// to "script:LINE: why" (or why the file cannot be read).
std::optional<Script> ParseScript(std::string_view text, const ScriptRules& rules, std::string& error);
std::optional<Script> LoadScript(const std::string& path, const ScriptRules& rules, std::string& error);

// Plays a script. The front-end calls Frame once per frame before the game's frame.
class ScriptPlayer {
public:
    struct Hooks {
        std::function<void(std::string_view)> key; // a key by name, as the front-end takes keys
        // Writes a picture of the window; false (with `error` set) when it cannot.
        std::function<bool(const std::string& file, std::string& error)> screenshot;
    };

    ScriptPlayer(Script script, engine::ui::Pointer& pointer, Hooks hooks);

    // `playTime`: unscaled seconds since the run started. `root`: the main scene's root, or
    // null while it loads; lines that fall due before it is up wait for its first frame.
    void Frame(double playTime, engine::Object* root);

    bool failed() const { return !_error.empty(); }
    // "script:LINE: why" once a line failed.
    const std::string& error() const { return _error; }
    // Every line ran and every press was let go.
    bool done() const { return !failed() && _next == _script.lines.size() && _touches.empty(); }
    // A script run with no set length ends this long after the script is done.
    static constexpr double kLinger = 1.0;
    bool over(double playTime) const { return done() && _doneAt && playTime >= *_doneAt + kLinger; }
    // The run ends here: a line that has not run or finished is an error.
    void End();

private:
    struct Touch {
        const ScriptLine* line = nullptr;
        int id = 0;
        int step = 0;         // frames since the press
        double releaseAt = 0; // hold: play time of the release
        engine::Vec2 at;
    };
    void Run(const ScriptLine& l, engine::Object& root, double now);
    void Advance(Touch& t, engine::Object& root, double now, bool& finished);
    bool Fail(const ScriptLine& l, const std::string& why);

    Script _script;
    engine::ui::Pointer& _pointer;
    Hooks _hooks;
    size_t _next = 0;
    std::vector<Touch> _touches;
    bool _settled = false;         // the main scene has run a frame
    std::optional<double> _doneAt; // play time when the script was done
    std::string _error;
};

// Where a script finds objects: a path from the scene root ("Canvas/BottomBar/PowerUpsTab",
// the root's own name left out), or the end of one that only one object's path has (a
// unique name is the shortest such end). Null with `error` set when there is none or more
// than one.
engine::Object* FindTarget(engine::Object& root, std::string_view target, std::string& error);
// The object's path from the scene root, as FindTarget takes it.
std::string PathOf(const engine::Object& o);

// The tree under `root` as a JSON array in tree order, one entry per object: "path",
// "active" (in hierarchy), "rect" [x, y, w, h] where it is drawn (its first widget; a point
// for an object without one), and where the object has them "enabled", "text", "sprite" and
// "value" (a slider's value, a toggle's 1 or 0, an image's fill amount).
std::string DumpTree(const engine::Object& root);
// --dump-tree: the dump of `root` (null: an empty tree) to `path`; false, with a message on
// stderr, when it cannot be written.
bool WriteTreeDump(const engine::Object* root, const std::string& path);
// Writes `text` to `path`; false with `error` set on failure.
bool WriteTextFile(const std::string& path, const std::string& text, std::string& error);

} // namespace app
