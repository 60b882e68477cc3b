// Reading and playing scripts of timed actions, and the dump of the object tree.
#include "app/common/Script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/common/Options.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scene/MainScreen.h"

namespace app {

namespace {

using engine::Object;
using engine::Vec2;
namespace ui = engine::ui;

// The limit is 16,777,216 bytes, and LoadScript alone applies it: a file of exactly that size is
// read, one byte more is refused. ParseScript takes text of any length.
constexpr size_t kMaxScriptBytes = 16u << 20;
// Bounds both the time of a line and the length of a hold. An infinite number is above it too, so
// the same test turns that away.
constexpr double kMaxSeconds = 1e9;
constexpr int kFirstPointer = 100; // clear of the mouse (0) and of real fingers

// Without a precision, to_chars writes the shortest digits that read back as the same double, so
// 0.1 shows as 0.1. That form fits well inside 32 characters. Nothing ends the buffer with a NUL,
// so the string is built up to r.ptr.
std::string Num(double v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Words of a script as messages show them: a target of megabytes comes back as its start.
std::string Shown(std::string_view s) { return engine::utf8::Cut(s, 100); }
std::string Quote(std::string_view s) { return "'" + Shown(s) + "'"; }

// --- Reading -----------------------------------------------------------------------------

struct Token {
    // For a quoted word this is what stands between the quotes, so it may be empty or hold blanks.
    std::string text;
    size_t begin = 0, end = 0; // in the line, quotes included
    // ReadAction needs this to tell a single quoted text, taken without its quotes, from bare
    // words, taken from the raw line.
    bool quoted = false;
};

// Words split at blanks; a word may be written in double quotes to hold blanks or a #; a #
// at the start of a word starts a comment.
bool Tokenize(std::string_view line, std::vector<Token>& out, std::string& why) {
    // The line `2 expect A text "a b" # c` gives five words, the last being `a b` with quoted set.
    // Columns in messages count bytes from 1.
    size_t i = 0;
    for (;;) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // The # is looked for only where a word would start, so `a#b` stays one word. A blank or
        // comment-only line succeeds with no words, and ParseScript skips it.
        if (i >= line.size() || line[i] == '#') return true;
        Token t;
        t.begin = i;
        if (line[i] == '"') {
            // There is no escape: the next double quote closes the word, so a quoted word cannot
            // hold one. A quote in the middle of a bare word is an ordinary character.
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                why = "a quote opened at column " + std::to_string(i + 1) + " is not closed";
                return false;
            }
            t.text = line.substr(i + 1, close - i - 1);
            t.quoted = true;
            i = close + 1;
            // Both `"a"b` and `"a"#c` are refused here; a blank or the end of the line must follow
            // the closing quote.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                why = "a closing quote must end the word (column " + std::to_string(i + 1) + ")";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
            t.text = line.substr(t.begin, i - t.begin);
        }
        t.end = i;
        out.push_back(std::move(t));
    }
}

struct ActionName {
    const char* name;
    ScriptAction action;
    const char* usage;
};
// Entries must stand in the order of the ScriptAction values, because ScriptPlayer::End finds an
// action's name by using its value as an index here.
constexpr ActionName kActions[] = {
    {"press", ScriptAction::press, "press TARGET"},
    {"hold", ScriptAction::hold, "hold TARGET SECONDS"},
    {"drag", ScriptAction::drag, "drag TARGET VALUE"},
    {"key", ScriptAction::key, "key NAME"},
    {"expect", ScriptAction::expect, "expect TARGET PROPERTY VALUE"},
    {"dump", ScriptAction::dump, "dump FILE"},
    {"screenshot", ScriptAction::screenshot, "screenshot FILE"},
};

// One line's action and arguments after its time; false with `why` set.
bool ReadAction(std::string_view raw, const std::vector<Token>& words, const ScriptRules& rules, ScriptLine& l,
                std::string& why) {
    const ActionName* act = nullptr;
    for (const ActionName& a : kActions)
        if (words[1].text == a.name) act = &a;
    if (!act) {
        why = "unknown action " + Quote(words[1].text) + " (press, hold, drag, key, expect, dump, screenshot)";
        return false;
    }
    l.action = act->action;
    // The caller must pass at least two words, the time and the action; with fewer this unsigned
    // subtraction would wrap. ParseScript checks that first.
    const size_t args = words.size() - 2;
    const bool expect = l.action == ScriptAction::expect;
    const size_t needs = expect ? 3 : l.action == ScriptAction::hold || l.action == ScriptAction::drag ? 2 : 1;
    // Only expect may have more arguments than it needs, since an unquoted text can run over
    // several words. `1 hold A 2 3` has three arguments where two are needed and fails.
    if (expect ? args < needs : args != needs) {
        why = expect && args == 2 && words[3].text == "text"
                  ? "expect text needs the text (\"\" for an empty one)"
                  : std::string(act->name) + " needs " + std::to_string(needs) + " argument" + (needs == 1 ? "" : "s") +
                        ", got " + std::to_string(args) + "; write it as '" + act->usage + "'";
        return false;
    }
    const std::string& first = words[2].text;
    switch (l.action) {
    case ScriptAction::press:
    case ScriptAction::hold:
    case ScriptAction::drag:
    case ScriptAction::expect:
        l.target = first;
        if (l.target.empty()) {
            why = "empty target";
            return false;
        }
        // A press is complete with its target; hold, drag and expect go on below to read their
        // second argument.
        if (l.action == ScriptAction::press) return true;
        break;
    case ScriptAction::key:
        l.text = first;
        // The extra key check is tested before it is called, so rules without one accept just the
        // keys scene::IsGameKey knows.
        if (!scene::IsGameKey(first) && !(rules.extraKey && rules.extraKey(first))) {
            why = "unknown key " + Quote(first) + (rules.window ? "" : " (keys without the window: Escape, 0 to 6, s)");
            return false;
        }
        return true;
    case ScriptAction::dump:
    case ScriptAction::screenshot:
        l.text = first;
        if (l.text.empty()) {
            why = "empty file name";
            return false;
        }
        // Refusing here means the script fails while it is read, before a line of it has been
        // played.
        if (l.action == ScriptAction::screenshot && !rules.window) {
            why = "screenshot needs the window; this run is headless";
            return false;
        }
        return true;
    }
    // Only hold, drag and expect reach this point, and the count check above has made sure they
    // have this word.
    const std::string& second = words[3].text;
    if (l.action == ScriptAction::hold) {
        // Written as !(x > 0) rather than x <= 0 so that a NaN, for which every comparison is
        // false, is refused as well.
        if (!ParseNumber(second, l.number) || !(l.number > 0) || l.number > kMaxSeconds) {
            why = "hold: expected a number of seconds above 0, got " + Quote(second);
            return false;
        }
    } else if (l.action == ScriptAction::drag) {
        // The value is a share of the track, not the slider's own value: 0.5 on a slider from 0 to
        // 10 aims at 5. The negated test refuses a NaN here too.
        if (!ParseNumber(second, l.number) || !(l.number >= 0 && l.number <= 1)) {
            why = "drag: expected a value from 0 to 1 along the slider, got " + Quote(second);
            return false;
        }
    } else if (l.action == ScriptAction::expect) {
        l.property = second;
        // The text runs to the end of the line (or the comment), blanks inside kept; one
        // quoted word is taken as it stands between its quotes.
        if (words.size() == 5 && words[4].quoted)
            l.text = words[4].text;
        else
            l.text = raw.substr(words[4].begin, words.back().end - words[4].begin);
        // For `2 expect A text a  b # c` the text is now `a  b` with both blanks. Several quoted
        // words keep their quotes, because they are cut from the raw line.
        if (l.property == "text") return true;
        if (words.size() != 5) {
            why = "expect " + Shown(l.property) + " takes one value, got " + Quote(l.text);
            return false;
        }
        if (l.property == "active" || l.property == "enabled") {
            if (l.text != "true" && l.text != "false") {
                why = "expect " + l.property + ": expected true or false, got " + Quote(l.text);
                return false;
            }
        } else if (l.property == "value") {
            // The number must be finite because Run compares with `>` against a tolerance: with a
            // NaN or an infinity expected, that test would come out false and the line would pass
            // whatever the value was.
            if (!ParseNumber(l.text, l.number) || !std::isfinite(l.number)) {
                why = "expect value: expected a number, got " + Quote(l.text);
                return false;
            }
        } else {
            why = "unknown property " + Quote(l.property) + " (text, active, enabled, value)";
            return false;
        }
    }
    return true;
}

// --- Targets -----------------------------------------------------------------------------

bool SplitPath(std::string_view target, std::vector<std::string_view>& parts) {
    // The parts are views into `target`, which must outlive them. `A/B` gives A and B; `/A`,
    // `A//B` and `A/` each have an empty name and return false, possibly with some parts already
    // added.
    size_t start = 0;
    for (;;) {
        const size_t slash = target.find('/', start);
        const std::string_view part = target.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (part.empty()) return false;
        parts.push_back(part);
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// Objects whose path ends with `parts` (the whole path when `anchored`).
void Match(const Object& o, const Object& root, const std::vector<std::string_view>& parts, bool anchored,
           std::vector<Object*>& out) {
    // Visits the whole tree below `o` and compares from the last name upwards. A destroyed object
    // is skipped together with everything under it.
    for (auto& c : o.children()) {
        if (c->destroyed()) continue;
        if (c->name() == parts.back()) {
            const Object* at = c.get();
            size_t i = parts.size() - 1;
            // With parts List, Item, an object named Item starts at i = 1; a parent named List
            // takes it to i = 0, a match. The climb stops below the root, whose own name is not
            // part of a path.
            while (i > 0 && at->parent() != &root && at->parent()->name() == parts[i - 1]) {
                at = at->parent();
                --i;
            }
            if (i == 0 && (!anchored || at->parent() == &root)) out.push_back(c.get());
        }
        // The search goes on below an object that matched, so a nested one of the same name is
        // found as well and FindTarget can report that the target is not unique.
        Match(*c, root, parts, anchored, out);
    }
}

// The objects a path from the root reaches (siblings may share a name).
void Walk(Object& from, const std::vector<std::string_view>& parts, size_t i, std::vector<Object*>& out) {
    // All names are used up, so `from` is the object the path leads to. Each sibling with a
    // fitting name is followed, which is how more than one can end up in `out`.
    if (i == parts.size()) {
        out.push_back(&from);
        return;
    }
    for (auto& c : from.children())
        if (!c->destroyed() && c->name() == parts[i]) Walk(*c, parts, i + 1, out);
}

// The widget a press on `o` goes to: its button, toggle or slider, else a widget with
// pointer listeners, else a plain widget that takes presses (a backdrop).
ui::Widget* ControlOf(const Object& o) {
    // These two hold the first fallback of each kind and count only if the loop ends without a
    // button, toggle or slider, which wins wherever it stands among the behaviours. The result is
    // null when no widget fits.
    ui::Widget* listener = nullptr;
    ui::Widget* plain = nullptr;
    for (auto& b : o.behaviours()) {
        auto* w = dynamic_cast<ui::Widget*>(b.get());
        if (!w) continue;
        if (dynamic_cast<ui::Button*>(w) || dynamic_cast<ui::Toggle*>(w) || dynamic_cast<ui::Slider*>(w)) return w;
        if (!listener && w->onPointerDown.Count() + w->onPointerUp.Count() + w->onDrag.Count() > 0) listener = w;
        if (!plain && w->raycastTarget) plain = w;
    }
    return listener ? listener : plain;
}

// Buttons, toggles and sliders: whether they take input; other widgets: whether enabled.
bool Usable(const ui::Widget& w) {
    if (!w.enabled()) return false;
    if (auto* b = dynamic_cast<const ui::Button*>(&w)) return b->interactable;
    if (auto* t = dynamic_cast<const ui::Toggle*>(&w)) return t->interactable;
    if (auto* s = dynamic_cast<const ui::Slider*>(&w)) return s->interactable;
    return true;
}

// Unlike ControlOf this has no fallback: for an object without a button, toggle or slider it
// returns null, so `expect ... enabled` fails and the dump leaves "enabled" out.
ui::Widget* Selectable(const Object& o) {
    for (auto& b : o.behaviours())
        if (dynamic_cast<ui::Button*>(b.get()) || dynamic_cast<ui::Toggle*>(b.get()) ||
            dynamic_cast<ui::Slider*>(b.get()))
            return static_cast<ui::Widget*>(b.get());
    return nullptr;
}

// A hint for an expected text on a button: the label is a child of its own.
std::string TextBelow(const Object& o) {
    // Looks only at direct children and names the first that carries a text.
    for (auto& c : o.children())
        if (c->GetComponent<ui::Text>()) return "; its child " + c->name() + " has one";
    return "";
}

// The loop overwrites `outer` on the way up, so it ends with the inactive object nearest the root.
// With A/B/C where both A and C are off, the message names A, since turning on C alone would not
// show it. The root itself is not looked at.
std::string Hidden(const Object& o) {
    const Object* outer = nullptr;
    for (const Object* p = &o; p && p->parent(); p = p->parent())
        if (!p->activeSelf()) outer = p;
    if (outer == &o || !outer) return "it is hidden";
    return "it is hidden: " + PathOf(*outer) + " is inactive";
}

// The point of a slider's track at `t` (0..1), kept inside the track.
Vec2 TrackPoint(const ui::Slider& s, double t) {
    // The point stays half a unit inside either end: on a width of 200, t = 0 gives x = 0.5 and t
    // = 1 gives 199.5. Below a width of 1 both limits become the middle, which keeps the lower one
    // from passing the upper, as std::clamp requires.
    const engine::Rect r = ui::Pointer::VisibleRect(s);
    const float x = std::clamp(static_cast<float>(t) * r.w, std::min(0.5f, r.w / 2), std::max(r.w - 0.5f, r.w / 2));
    return {r.x + x, r.y + r.h / 2};
}

// --- The dump ----------------------------------------------------------------------------

struct DumpEntry {
    std::string path;
    bool active = false;
    // Holds x, y, width and height in that order; an object without a widget gets its position and
    // a size of zero.
    std::vector<float> rect;
    // The has flags keep a missing property apart from a false, zero or empty one: Visit names a
    // key only when its flag is set, so an empty text is still written but an object with no text
    // has no such key.
    bool hasEnabled = false, enabled = false;
    bool hasText = false;
    std::string text;
    bool hasSprite = false;
    std::string sprite;
    bool hasValue = false;
    float value = 0;
    template <class V> void Visit(V& v) {
        v("path", path);
        v("active", active);
        v("rect", rect);
        if (hasEnabled) v("enabled", enabled);
        if (hasText) v("text", text);
        if (hasSprite) v("sprite", sprite);
        if (hasValue) v("value", value);
    }
};

// Writes one flat list, each object before its children, with the path showing the nesting. The
// object passed in is not written itself, so the root does not appear.
void DumpInto(const Object& o, std::string& out, bool& none) {
    for (auto& c : o.children()) {
        if (c->destroyed()) continue;
        DumpEntry e;
        e.path = PathOf(*c);
        e.active = c->activeInHierarchy();
        const ui::Widget* first = nullptr;
        for (auto& b : c->behaviours()) {
            auto* w = dynamic_cast<const ui::Widget*>(b.get());
            if (!w) continue;
            // The first widget of any kind gives the entry its rectangle.
            if (!first) first = w;
            if (auto* t = dynamic_cast<const ui::Text*>(w); t && !e.hasText) {
                e.hasText = true;
                e.text = t->text;
            } else if (auto* i = dynamic_cast<const ui::Image*>(w); i && !e.hasSprite) {
                e.hasSprite = true;
                e.sprite = i->sprite;
                // An image counts as having a value only when it has a fill method, and then only
                // if nothing before it gave one.
                if (i->fillMethod != ui::FillMethod::none && !e.hasValue) {
                    e.hasValue = true;
                    e.value = i->fillAmount;
                }
            } else if (auto* bt = dynamic_cast<const ui::Button*>(w); bt && !e.hasSprite && !bt->sprite.empty()) {
                e.hasSprite = true;
                e.sprite = bt->sprite;
            } else if (auto* s = dynamic_cast<const ui::Slider*>(w)) {
                // A slider sets the value without asking whether there is one, while images and
                // toggles do ask, so the slider's value wins in whichever order they stand.
                e.hasValue = true;
                e.value = s->value();
            } else if (auto* tg = dynamic_cast<const ui::Toggle*>(w); tg && !e.hasValue) {
                e.hasValue = true;
                e.value = tg->isOn() ? 1.0f : 0.0f;
            }
        }
        if (const ui::Widget* sw = Selectable(*c)) {
            e.hasEnabled = true;
            e.enabled = Usable(*sw);
        }
        if (first) {
            const engine::Rect r = ui::Pointer::VisibleRect(*first);
            e.rect = {r.x, r.y, r.w, r.h};
        } else {
            const Vec2 p = c->position();
            e.rect = {p.x, p.y, 0, 0};
        }
        // The separator goes before an entry, not after it, so none trails at the end. `none` is
        // shared by reference through the recursion; a copy for each level would lose track of
        // whether something had been written.
        if (!none) out += ",\n";
        none = false;
        engine::json::WriteTo(out, e);
        DumpInto(*c, out, none);
    }
}

} // namespace

// --- Reading -----------------------------------------------------------------------------

std::optional<Script> ParseScript(std::string_view text, const ScriptRules& rules, std::string& error) {
    // Reading is all or nothing: the first bad line sets `error` and no script is returned. Blank
    // and comment lines are counted too, so the number matches what an editor shows.
    Script script;
    double last = 0;
    int number = 0;
    // Editors that write a byte-order mark put it before the first time.
    size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        // A last line without a newline ends at the end of the text; pos then becomes one past the
        // size and the loop stops.
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view raw = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++number;
        // Files with CRLF line ends leave a carriage return here, which would otherwise become
        // part of the last word.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        std::string why;
        std::vector<Token> words;
        ScriptLine l;
        l.line = number;
        // Not text at all: a NUL would cut a target or a file name short where it is used.
        if (const size_t nul = raw.find('\0'); nul != std::string_view::npos) {
            why = "a NUL byte at column " + std::to_string(nul + 1) + "; a script is plain text";
        } else if (Tokenize(raw, words, why)) {
            if (words.empty()) continue;
            if (words.size() < 2) {
                why = "expected 'TIME ACTION ARGS...'";
            } else if (!ParseNumber(words[0].text, l.time) || !(l.time >= 0) || l.time > kMaxSeconds) {
                why = "bad time " + Quote(words[0].text) + ": expected seconds from 0";
            } else if (l.time < last) {
                why = "time " + Shown(words[0].text) + " is before the previous line's " + Num(last) +
                      "; times must not decrease";
            } else if (ReadAction(raw, words, rules, l, why)) {
                // The next line is measured against this time. Equal times are allowed, and such
                // lines play in the order they are written.
                last = l.time;
                script.lines.push_back(std::move(l));
                continue;
            }
        }
        error = "script:" + std::to_string(number) + ": " + why;
        return std::nullopt;
    }
    return script;
}

std::optional<Script> LoadScript(const std::string& path, const ScriptRules& rules, std::string& error) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = "cannot read the script " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buf[65536];
    // Reading stops once the text has passed the limit, so a huge file costs at most one buffer of
    // text beyond it.
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() <= kMaxScriptBytes) text.append(buf, n);
    // The error flag has to be read before fclose, after which the stream may no longer be used.
    const bool bad = std::ferror(f) != 0;
    std::fclose(f);
    if (bad || text.size() > kMaxScriptBytes) {
        error = "cannot read the script " + path + (bad ? ": read error" : ": larger than 16 MB");
        return std::nullopt;
    }
    return ParseScript(text, rules, error);
}

// --- Targets -----------------------------------------------------------------------------

std::string PathOf(const Object& o) {
    // The loop leaves out the topmost object, the one without a parent, so the result can be given
    // back to FindTarget as a target from the root.
    std::string path = o.name();
    for (const Object* p = o.parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
    return path;
}

Object* FindTarget(Object& root, std::string_view target, std::string& error) {
    std::vector<std::string_view> parts;
    if (!SplitPath(target, parts)) {
        error = "bad target " + Quote(target) + ": names between slashes must not be empty";
        return nullptr;
    }
    std::vector<Object*> found;
    // A full path from the root is tried first, and only if it finds nothing may the target match
    // the end of a path. So `Panel` means the one directly under the root even if another Panel
    // lies deeper, while `List/Item` can find `Menu/List/Item`.
    Walk(root, parts, 0, found);
    if (found.empty()) Match(root, root, parts, false, found);
    if (found.size() == 1) return found[0];
    if (found.empty()) {
        error = "no object " + Quote(target) + " in the scene";
        // A path that starts right but goes astray: say where.
        std::vector<Object*> prefix;
        // Tries ever shorter beginnings of the path. For A/B/C with no C, n = 2 reaches A/B and
        // the hint says that A/B has no child C. A target of one name gets no hint, and neither
        // does a beginning that several objects share.
        for (size_t n = parts.size() - 1; n > 0 && prefix.empty(); --n) {
            Walk(root, std::vector<std::string_view>(parts.begin(), parts.begin() + static_cast<long>(n)), 0, prefix);
            if (prefix.size() == 1) error += " (" + PathOf(*prefix[0]) + " has no child " + Quote(parts[n]) + ")";
        }
        return nullptr;
    }
    const std::string a = PathOf(*found[0]), b = PathOf(*found[1]);
    error = Quote(target) + " is not unique: " + std::to_string(found.size()) + " objects " +
            (a == b ? "have that path" : "match, " + a + " and " + b + (found.size() > 2 ? " among them" : ""));
    return nullptr;
}

// --- Playing -----------------------------------------------------------------------------

ScriptPlayer::ScriptPlayer(Script script, ui::Pointer& pointer, Hooks hooks)
    : _script(std::move(script)), _pointer(pointer), _hooks(std::move(hooks)) {}

// Keeps the first failure only, so a later one cannot hide the cause.
bool ScriptPlayer::Fail(const ScriptLine& l, const std::string& why) {
    if (_error.empty()) _error = "script:" + std::to_string(l.line) + ": " + why;
    return false;
}

void ScriptPlayer::Frame(double playTime, Object* root) {
    if (failed()) return;
    if (!root) {
        // Without a root the wait starts over, so the next scene also gets one frame before lines
        // run on it.
        _settled = false;
        return;
    }
    // The main scene's objects start in its first frame; lines wait for that.
    if (!_settled) {
        _settled = true;
        return;
    }
    // Touches from earlier frames move on before new lines start, so a press made in this frame is
    // released in the next one at the earliest. The index advances only when nothing was erased,
    // or the touch that slid into the gap would be missed.
    for (size_t i = 0; i < _touches.size() && !failed();) {
        bool finished = false;
        Advance(_touches[i], *root, playTime, finished);
        if (finished)
            _touches.erase(_touches.begin() + static_cast<long>(i));
        else
            ++i;
    }
    // A press or drag finishes before the next line runs, so that line sees what it did; a
    // hold goes on beside the lines after it.
    auto busy = [this] {
        return std::any_of(_touches.begin(), _touches.end(),
                           [](const Touch& t) { return t.line->action != ScriptAction::hold; });
    };
    while (!failed() && _next < _script.lines.size() && _script.lines[_next].time <= playTime && !busy())
        Run(_script.lines[_next++], *root, playTime);
    // Set once, at the first frame that finds the script done; later frames leave it alone.
    if (done() && !_doneAt) _doneAt = playTime;
}

void ScriptPlayer::End() {
    if (failed()) return;
    // A touch still down is reported ahead of lines that never started, as it belongs to an
    // earlier line.
    if (!_touches.empty())
        Fail(*_touches.front().line, "the run ended before this " +
                                         std::string(kActions[static_cast<int>(_touches.front().line->action)].name) +
                                         " was let go");
    else if (_next < _script.lines.size())
        Fail(_script.lines[_next], "the run ended before this line's time came");
}

void ScriptPlayer::Run(const ScriptLine& l, Object& root, double now) {
    std::string why;
    switch (l.action) {
    case ScriptAction::key:
        if (_hooks.key) _hooks.key(l.text);
        return;
    case ScriptAction::dump:
        if (!WriteTextFile(l.text, DumpTree(root), why)) Fail(l, why);
        return;
    case ScriptAction::screenshot:
        if (!_hooks.screenshot)
            Fail(l, "screenshot needs the window");
        else if (!_hooks.screenshot(l.text, why))
            Fail(l, why.empty() ? "cannot write " + Shown(l.text) : why);
        return;
    default:
        break;
    }
    // Targets are resolved when the line plays, not when the script is read, so a line may name an
    // object that an earlier line brought into being.
    Object* o = FindTarget(root, l.target, why);
    if (!o) {
        Fail(l, why);
        return;
    }
    const std::string name = Quote(l.target);
    if (l.action == ScriptAction::expect) {
        // Has a meaning only for active and enabled, whose text ReadAction has limited to true or
        // false.
        const bool want = l.text == "true";
        if (l.property == "active") {
            if (o->activeInHierarchy() != want)
                Fail(l, "expected " + name + " active " + l.text + ", found " + (want ? "false" : "true"));
        } else if (l.property == "enabled") {
            const ui::Widget* w = Selectable(*o);
            if (!w)
                Fail(l, name + " has no button, toggle or slider to be enabled");
            else if (Usable(*w) != want)
                Fail(l, "expected " + name + " enabled " + l.text + ", found " + (want ? "false" : "true"));
        } else if (l.property == "text") {
            const auto* t = o->GetComponent<ui::Text>();
            if (!t)
                Fail(l, name + " has no text" + TextBelow(*o));
            else if (t->text != l.text)
                Fail(l, "expected " + name + " text " + Quote(l.text) + ", found " + Quote(t->text));
        } else {
            double have = 0;
            if (auto* s = o->GetComponent<ui::Slider>())
                have = s->value();
            else if (auto* tg = o->GetComponent<ui::Toggle>())
                have = tg->isOn() ? 1 : 0;
            else if (auto* img = o->GetComponent<ui::Image>())
                have = img->fillAmount;
            else {
                Fail(l, name + " has no value (no slider, toggle or image)");
                return;
            }
            // The tolerance is 0.001 up to a size of 1 and a thousandth of the expected number
            // above it: expecting 0.5 accepts 0.4995, and expecting 200 accepts 199.85.
            if (std::fabs(have - l.number) > 1e-3 * std::max(1.0, std::fabs(l.number)))
                Fail(l, "expected " + name + " value " + Shown(l.text) + ", found " + Num(have));
        }
        return;
    }

    // A press, hold or drag: only where a player's finger could do the same.
    if (!o->activeInHierarchy()) {
        Fail(l, "cannot press " + name + ": " + Hidden(*o));
        return;
    }
    ui::Widget* control = ControlOf(*o);
    auto* slider = dynamic_cast<ui::Slider*>(control);
    if (!control || (l.action == ScriptAction::drag && !slider)) {
        Fail(l, name + (l.action == ScriptAction::drag
                            ? " is no slider"
                            : " has nothing to press (no button, toggle, slider or pointer listener)"));
        return;
    }
    if (!Usable(*control)) {
        Fail(l, "cannot press " + name + ": it is disabled");
        return;
    }
    const engine::Rect r = ui::Pointer::VisibleRect(*control);
    // A drag is pressed at the slider's present value and moved to the new one later, in Advance;
    // the others press the middle of the visible rectangle.
    const Vec2 at = l.action == ScriptAction::drag ? TrackPoint(*slider, slider->normalizedValue()) : r.center();
    if (r.w <= 0 || r.h <= 0) {
        Fail(l, "cannot press " + name + ": it has no size");
        return;
    }
    if (!ui::Pointer::ClipRect(*control).Contains(at)) {
        Fail(l, "cannot press " + name + ": it is scrolled out of its list's view");
        return;
    }
    // Asks the pointer what would really take a press at this point. If something lies on top, the
    // line fails and names it instead of pressing through it.
    ui::Widget* taker = _pointer.Target(at);
    if (taker != control) {
        Fail(l, "cannot press " + name + ": " +
                    (taker && taker->object() ? "covered by " + PathOf(*taker->object())
                                              : std::string("nothing takes a press at its centre")));
        return;
    }
    Touch t;
    // Points into _script.lines, so that vector must not change while a touch is held.
    t.line = &l;
    // Frame has already moved _next past this line, so the first line gets 101. Each line has its
    // own id, which keeps a hold apart from the presses made beside it.
    t.id = kFirstPointer + static_cast<int>(_next);
    t.releaseAt = now + (l.action == ScriptAction::hold ? l.number : 0);
    t.at = at;
    _touches.push_back(t);
    _pointer.Press(t.id, at);
}

void ScriptPlayer::Advance(Touch& t, Object& root, double now, bool& finished) {
    ++t.step;
    const ScriptLine& l = *t.line;
    // A press ends at its first call here. A hold ends in the first frame at or after its release
    // time, and until then leaves by the return below.
    if (l.action == ScriptAction::press || (l.action == ScriptAction::hold && now >= t.releaseAt)) {
        _pointer.Release(t.id, t.at);
        finished = true;
        return;
    }
    if (l.action != ScriptAction::drag) return;
    // The slider is looked up again each frame: the game may have rebuilt it in between.
    std::string why;
    Object* o = FindTarget(root, l.target, why);
    auto* s = o ? o->GetComponent<ui::Slider>() : nullptr;
    if (!s) {
        // With no slider left to let go of, the touch is cancelled rather than released. `why`
        // stays empty when the object was found but has no slider.
        _pointer.Cancel(t.id);
        finished = true;
        Fail(l, Quote(l.target) + " went away during the drag" + (why.empty() ? "" : ": " + why));
        return;
    }
    // The move and the release fall in separate frames: the first step moves to the wanted point,
    // the next lets go there.
    if (t.step == 1) {
        t.at = TrackPoint(*s, l.number);
        _pointer.Move(t.id, t.at);
        return;
    }
    _pointer.Release(t.id, t.at);
    finished = true;
    const double range = s->maxValue - s->minValue;
    // A slider of whole numbers snaps, so it may miss by half a step. From 0 to 6, a drag to 0.6
    // aims at 3.6 and settles on 4, which is 0.667 of the track; the miss of 0.067 is within 0.5 /
    // 6 + 0.0001, about 0.083. The range test avoids a division by zero.
    const double tolerance = s->wholeNumbers && range > 0 ? 0.5 / range + 1e-4 : 1e-3;
    if (std::fabs(s->normalizedValue() - l.number) > tolerance)
        Fail(l, Quote(l.target) + " stopped at " + Num(s->normalizedValue()) + " of its track, not " + Num(l.number) +
                    " (value " + Num(s->value()) + ")");
}

// --- The dump ----------------------------------------------------------------------------

std::string DumpTree(const Object& root) {
    // A root without children gives brackets around blank lines, which is still a valid empty JSON
    // array.
    std::string out = "[\n";
    bool none = true;
    DumpInto(root, out, none);
    out += "\n]\n";
    return out;
}

// A null root writes an empty array, so there is a file to read even when no scene exists. A
// failure goes to stderr as well as into the result.
bool WriteTreeDump(const Object* root, const std::string& path) {
    std::string error;
    if (WriteTextFile(path, root ? DumpTree(*root) : std::string("[\n]\n"), error)) return true;
    std::fprintf(stderr, "waveforge: --dump-tree: %s\n", error.c_str());
    return false;
}

bool WriteTextFile(const std::string& path, const std::string& text, std::string& error) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + Shown(path) + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Saved before fclose, which may change errno.
    const int err = errno;
    // fclose comes first in the expression so that the file is closed even after a short write.
    // Its result counts because buffered data may fail to reach the disk only at that point.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) error = "cannot write " + Shown(path) + ": " + std::strerror(err ? err : EIO);
    return ok;
}

} // namespace app
