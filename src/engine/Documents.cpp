// The documents folder: on disk and in memory, and where the desktop keeps it.
#include "engine/Documents.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "engine/Files.h"

namespace engine {

namespace {

// Names are compared byte by byte and the greatest wins, so the order the names arrive in does not
// matter. Numbers in names need a fixed width: "save-9" beats "save-10". The length check stops
// prefix and suffix from sharing characters: "abc" does not match prefix "ab" with suffix "bc", as
// 3 < 4.
template <class Names>
std::optional<std::string> LastMatching(const Names& names, std::string_view prefix, std::string_view suffix) {
    std::optional<std::string> best;
    for (const std::string& name : names) {
        if (name.size() < prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
            continue;
        if (!best || name > *best) best = name;
    }
    return best;
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs.dirs text: a quoted path, absolute or
// "$HOME/..."; empty when it names none.
std::string FromUserDirs(const std::string& text, const std::string& home) {
    size_t pos = 0;
    std::string found;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        // A last line without a newline puts pos one past the size, which ends the loop.
        pos = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        static constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
        // The key must match right up to the opening quote, so commented-out lines and ones with
        // spaces around "=" are skipped.
        if (!line.starts_with(kKey)) continue;
        line.remove_prefix(kKey.size());
        const size_t close = line.find('"');
        if (close == std::string_view::npos) continue;
        std::string_view value = line.substr(0, close);
        if (value.starts_with("$HOME")) {
            if (home.empty()) continue;
            // Drops the five characters of "$HOME": with home "/home/u", "$HOME/Docs" gives
            // "/home/u/Docs". There is no break, so a later usable line replaces an earlier one.
            found = home + std::string(value.substr(5));
        } else if (value.starts_with("/")) {
            found = std::string(value);
        }
    }
    // A folder set to the home itself means the desktop has none of its own.
    if (!found.empty() && (found == home || found == home + "/")) return {};
    return found;
}

} // namespace

// The leading dot rules out "." and ".." as well as hidden names, including the temporaries
// files::Replace creates. A NUL would cut the name short once it reaches a system call as a C
// string. The empty test comes first because front() needs a character.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// --- FileDocuments ------------------------------------------------------------------

FileDocuments::FileDocuments(std::string dir) : _dir(std::move(dir)) {
    while (_dir.size() > 1 && _dir.back() == '/') _dir.pop_back();
}

// `path` is left alone when the name or folder is refused, but is already set when files::Replace
// fails, so only the result tells whether the write succeeded.
bool FileDocuments::Write(std::string_view name, std::string_view text, std::string& path, std::string& error) {
    if (!IsPlainFileName(name)) {
        error = "refused the file name \"" + std::string(name) + "\"";
        return false;
    }
    if (_dir.empty()) {
        error = "there is no documents folder (no home folder is set)";
        return false;
    }
    // mkdir -p; the documents folder is the player's, with the usual permissions.
    for (size_t at = 1; at <= _dir.size(); ++at) {
        // Stops at each slash and at the end: "/home/u/Docs" makes "/home", "/home/u", then
        // "/home/u/Docs". Starting at 1 keeps the leading slash from giving an empty part.
        if (at != _dir.size() && _dir[at] != '/') continue;
        const std::string part = _dir.substr(0, at);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            error = files::Describe("could not create the folder", part, errno);
            return false;
        }
    }
    path = _dir + "/" + std::string(name);
    return files::Replace(path, text, error);
}

// A folder that cannot be opened counts as having no files and leaves `error` untouched. Callers
// should pass an empty `error` to tell "none" from "unreadable". An unreadable newest file does
// not fall back to an older one.
std::optional<IDocuments::File> FileDocuments::Newest(std::string_view prefix, std::string_view suffix, size_t maxBytes,
                                                      std::string& error) {
    DIR* d = _dir.empty() ? nullptr : ::opendir(_dir.c_str());
    if (!d) return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
    ::closedir(d);
    const std::optional<std::string> name = LastMatching(names, prefix, suffix);
    if (!name || !IsPlainFileName(*name)) return std::nullopt;
    File f;
    f.path = _dir + "/" + *name;
    files::Stored s = files::ReadRegular(f.path, maxBytes);
    if (s.state != files::Stored::State::present) {
        // The file can vanish between the listing and the read; ReadRegular gives no message for
        // an absent file, so one is made here.
        error = s.state == files::Stored::State::absent ? f.path + " is gone" : s.error;
        return std::nullopt;
    }
    f.text = std::move(s.text);
    return f;
}

// --- MemoryDocuments ----------------------------------------------------------------

bool MemoryDocuments::Write(std::string_view name, std::string_view text, std::string& path, std::string& error) {
    if (!IsPlainFileName(name)) {
        error = "refused the file name \"" + std::string(name) + "\"";
        return false;
    }
    // Adds the file or overwrites the one of that name.
    files[std::string(name)] = std::string(text);
    path = dir + "/" + std::string(name);
    return true;
}

std::optional<IDocuments::File> MemoryDocuments::Newest(std::string_view prefix, std::string_view suffix,
                                                        size_t maxBytes, std::string& error) {
    std::vector<std::string> names;
    for (const auto& [name, text] : files) names.push_back(name);
    const std::optional<std::string> name = LastMatching(names, prefix, suffix);
    if (!name) return std::nullopt;
    const std::string& text = files.find(*name)->second;
    // A text of exactly maxBytes still passes, as it does on disk.
    if (text.size() > maxBytes) {
        error = dir + "/" + *name + " is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    return File{dir + "/" + *name, text};
}

// --- Where the desktop keeps it -------------------------------------------------------

std::string DocumentsDir() {
    const char* h = std::getenv("HOME");
    // A relative HOME is treated as unset.
    const std::string home = h && *h == '/' ? h : "";
    if (const char* x = std::getenv("XDG_DOCUMENTS_DIR"); x && *x == '/') return x;
    std::string config;
    if (const char* c = std::getenv("XDG_CONFIG_HOME"); c && *c == '/')
        config = c;
    else if (!home.empty())
        config = home + "/.config";
    if (!config.empty()) {
        // The desktop's own settings file, which may well be a link into a dotfiles folder:
        // followed, but only to a regular file of a sensible size.
        const std::string path = config + "/user-dirs.dirs";
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size < (1 << 16)) {
            // Non-blocking, so a pipe that took the file's place after the stat cannot hang the
            // open.
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
            if (fd >= 0) {
                std::string text(static_cast<size_t>(st.st_size), '\0');
                const ssize_t n = ::read(fd, text.data(), text.size());
                ::close(fd);
                // A failed read leaves an empty text, which names no folder, so the default below
                // applies.
                text.resize(n > 0 ? static_cast<size_t>(n) : 0);
                if (std::string dir = FromUserDirs(text, home); !dir.empty()) return dir;
            }
        }
    }
    // Given an empty result, FileDocuments refuses writes and finds no files.
    return home.empty() ? std::string() : home + "/Documents";
}

} // namespace engine
