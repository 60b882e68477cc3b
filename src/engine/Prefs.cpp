// The preferences store: one file per key under the save directory, replaced atomically.
#include "engine/Prefs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace engine {

namespace {

constexpr size_t kMaxKeyLength = 64;

using files::Describe;
using files::IdOf;
using files::KindOf;
using files::ReadRegular;
using files::SyncDir;
using files::WriteDurable;

void Complain(const std::string& what, const std::string& file, int err) {
    std::fprintf(stderr, "waveforge: %s\n", Describe(what, file, err).c_str());
}

// mkdir -p with 0700 for the directories it creates.
bool MakeDirs(const std::string& dir, std::string& failed, int& err) {
    for (size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos != dir.size() && dir[pos] != '/') continue;
        const std::string part = dir.substr(0, pos);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            failed = part;
            err = errno;
            return false;
        }
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        failed = dir;
        err = errno;
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        failed = dir;
        err = ENOTDIR;
        return false;
    }
    return true;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    ::gmtime_r(&now, &tm);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// ".auto.json.tmp-1234-7" and ".auto.bak.json.tmp-1234-8" (process id, then a number of
// the write; older versions wrote the process id alone): what Set writes before its renames.
bool IsTemporaryName(std::string_view name) {
    static constexpr std::string_view kMark = ".json.tmp-";
    const size_t at = name.rfind(kMark);
    if (name.size() < 2 || name.front() != '.' || at == std::string_view::npos || at == 0) return false;
    const std::string_view tail = name.substr(at + kMark.size());
    const size_t dash = tail.find('-');
    const std::string_view pid = tail.substr(0, dash);
    const auto digits = [](std::string_view d) {
        return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return digits(pid) && (dash == std::string_view::npos || digits(tail.substr(dash + 1)));
}

// Puts something under the first free name "<key>.<kind>-<UTC time>[-n].json" in `dir`
// through `place(path)`, which answers false with errno set. An earlier kept text is never
// overwritten; the directory lock keeps anyone else from taking the name between the look
// and the placing. Returns the name, or empty with errno set.
template <class Place>
std::string PlaceAside(const std::string& dir, std::string_view key, Place&& place, std::string_view kind = "corrupt") {
    const std::string base = std::string(key) + "." + std::string(kind) + "-" + UtcStamp();
    for (int n = 1; n < 1000; ++n) {
        std::string name = base;
        if (n > 1) name += '-' + std::to_string(n);
        name += ".json";
        const std::string to = dir + "/" + name;
        struct stat st {};
        if (::lstat(to.c_str(), &st) == 0) continue;
        if (errno != ENOENT || !place(to)) return {};
        SyncDir(dir);
        return name;
    }
    errno = EEXIST;
    return {};
}

} // namespace

bool IPrefs::ValidKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyLength || key.front() == '.') return false;
    for (char c : key) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '.' || c == '-';
        if (!ok) return false;
    }
    // These would land on another key's backup or kept-aside files.
    if (key.ends_with(".bak") || key.find(".corrupt-") != std::string_view::npos ||
        key.find(".before-import-") != std::string_view::npos)
        return false;
    return true;
}

bool IPrefs::RefuseKey(std::string_view key) const {
    _lastError = "refused the preferences key \"" + std::string(key) + "\"";
    std::fprintf(stderr, "waveforge: %s\n", _lastError.c_str());
    return false;
}

std::string IPrefs::KeepCopy(std::string_view key, std::string_view text, std::string_view reason) {
    const std::string why(reason);
    const std::string name = KeepCopyAs(key, "corrupt", text);
    if (name.empty())
        std::fprintf(stderr, "waveforge: %s; %s\n", why.c_str(), _lastError.c_str());
    else
        std::fprintf(stderr, "waveforge: %s; kept the text as it was read as %s\n", why.c_str(), name.c_str());
    return name;
}

// --- FilePrefs ----------------------------------------------------------------------

FilePrefs::FilePrefs(std::string dir) : _dir(std::move(dir)) {
    if (_dir.empty()) _dir.push_back('.');
    while (_dir.size() > 1 && _dir.back() == '/') _dir.pop_back();
    std::string failed;
    int err = 0;
    if (!MakeDirs(_dir, failed, err)) Complain("could not create the save directory", failed, err);
}

FilePrefs::~FilePrefs() {
    if (_lockFd >= 0) ::close(_lockFd);
}

std::string FilePrefs::PathOf(std::string_view key, Slot slot) const {
    if (!ValidKey(key)) return {};
    return _dir + "/" + std::string(key) + (slot == Slot::backup ? ".bak.json" : ".json");
}

IPrefs::Stored FilePrefs::Read(std::string_view key, Slot slot) const {
    if (!ValidKey(key)) {
        RefuseKey(key);
        return {};
    }
    Stored s = ReadRegular(PathOf(key, slot));
    if (slot == Slot::current && s.state == Stored::State::present) {
        // Read, not written: the next write looks at the file once before it trusts it.
        Known& known = _known[std::string(key)];
        known.text = s.text;
        known.hasText = true;
        known.file.reset();
    }
    return s;
}

bool FilePrefs::WriteTemporary(const std::string& finalPath, std::string_view text, std::string& tmp, FileId* id) {
    return files::WriteTemporary(finalPath, text, _temporaries, _durable.load(), tmp, id);
}

bool FilePrefs::WriteBackup(const std::string& bak, const std::string& text) {
    std::string tmp;
    if (!WriteTemporary(bak, text, tmp, nullptr)) return false;
    if (::rename(tmp.c_str(), bak.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
        return false;
    }
    return true;
}

bool FilePrefs::Set(std::string_view key, std::string_view text) {
    if (!ValidKey(key)) return RefuseKey(key);
    const std::string k(key);
    const std::string path = PathOf(key);
    const std::string bak = PathOf(key, Slot::backup);
    const auto fail = [this](const std::string& message) {
        _lastError = message;
        return false;
    };

    // The new text is complete on disk before anything else changes.
    std::string tmp;
    FileId written;
    if (!WriteTemporary(path, text, tmp, &written)) return fail(Describe("could not write", path, errno));
    const auto drop = [&](const std::string& message) {
        ::unlink(tmp.c_str());
        return fail(message);
    };

    Known& known = _known[k];
    const auto now = std::chrono::steady_clock::now();
    const bool backupDue =
        !known.backedUp || std::chrono::duration<double>(now - *known.backedUp).count() >= _backupEvery;
    // The old text becomes the backup by a copy from memory, so that a complete <key>.json
    // exists at every instant; a rename would leave a gap before the new file lands.
    const auto keepAsBackup = [&](const std::string& old) {
        if (!WriteBackup(bak, old)) return false;
        known.backedUp = now;
        return true;
    };
    struct stat st {};
    const bool there = ::lstat(path.c_str(), &st) == 0;
    if (!there && errno != ENOENT && errno != ENOTDIR) return drop(Describe("could not look at", path, errno));
    if (there && known.file && S_ISREG(st.st_mode) && IdOf(st) == *known.file) {
        // Still the file this store wrote: its text is known without reading it back.
        if (backupDue && known.text != text && !keepAsBackup(known.text))
            return drop(Describe("could not keep the previous text as", bak, errno));
    } else if (there) {
        // Not a file this store wrote, or not any more: it is read once. What cannot be read is
        // never replaced: it may be the only copy of someone's game.
        const Stored old = ReadRegular(path);
        if (old.state == Stored::State::unreadable) return drop(old.error);
        if (old.state == Stored::State::present && old.text != text) {
            if (known.hasText && known.text == old.text) {
                // The text this store read at start or wrote: the previous good text.
                if (backupDue && !keepAsBackup(old.text))
                    return drop(Describe("could not keep the previous text as", bak, errno));
            } else {
                // Not the text this store last read or wrote: something else changed the file, and
                // it may not even read. It is kept under a name of its own; the backup stays a text
                // that reads.
                const std::string name = PlaceAside(_dir, key, [&](const std::string& to) {
                    return WriteDurable(to, old.text, O_EXCL, _durable.load());
                });
                if (name.empty()) return drop(Describe("could not keep aside the changed", path, errno));
                std::fprintf(stderr, "waveforge: %s was changed by something else; kept that text as %s\n",
                             path.c_str(), name.c_str());
            }
        }
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) return drop(Describe("could not replace", path, errno));
    known.text = std::string(text);
    known.hasText = true;
    known.file = written;
    if (_durable.load() && !SyncDir(_dir)) return fail(Describe("could not sync the save directory", _dir, errno));
    return true;
}

void FilePrefs::RefreshBackupNext(std::string_view key) {
    if (ValidKey(key)) _known[std::string(key)].backedUp.reset();
}

std::string FilePrefs::MoveAside(std::string_view key, Slot slot, std::string_view reason) {
    const std::string why(reason);
    if (!ValidKey(key)) {
        RefuseKey(key);
        return {};
    }
    const std::string from = PathOf(key, slot);
    const std::string name =
        PlaceAside(_dir, key, [&](const std::string& to) { return ::rename(from.c_str(), to.c_str()) == 0; });
    if (name.empty()) {
        _lastError = Describe("could not move aside", from, errno);
        std::fprintf(stderr, "waveforge: %s; %s\n", why.c_str(), _lastError.c_str());
        return {};
    }
    std::fprintf(stderr, "waveforge: %s; kept the unreadable text as %s\n", why.c_str(), name.c_str());
    return name;
}

std::string FilePrefs::KeepCopyAs(std::string_view key, std::string_view kind, std::string_view text) {
    if (!ValidKey(key)) {
        RefuseKey(key);
        return {};
    }
    const std::string name = PlaceAside(
        _dir, key, [&](const std::string& to) { return WriteDurable(to, text, O_EXCL, _durable); }, kind);
    if (name.empty()) _lastError = Describe("could not keep a copy of", PathOf(key), errno);
    return name;
}

void FilePrefs::Lock() {
    if (_lockFd >= 0) return;
    const std::string path = _dir + "/.lock";
    // Whatever is at the lock's name and is not a lock file would let a second copy start
    // beside this one just as well: neither may play.
    const auto refuse = [&](const std::string& what) {
        throw SaveDirRefused("the save directory's lock " + path + " " + what +
                             "; remove it to play on this save directory");
    };
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) refuse(std::string("is ") + KindOf(st.st_mode));
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600);
    const bool writable = fd >= 0;
    int err = fd < 0 ? errno : 0;
    // A read-only directory can still be locked through a lock file an earlier run made;
    // when there is none, the reason stays why none could be made.
    if (fd < 0 && (err == EACCES || err == EROFS)) {
        fd = ::open(path.c_str(), O_RDONLY | kFlags);
        if (fd >= 0)
            err = 0;
        else if (errno != ENOENT)
            err = errno;
    }
    if (fd >= 0) {
        if (::fstat(fd, &st) != 0) {
            err = errno;
        } else if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            refuse(std::string("is ") + KindOf(st.st_mode)); // put there since the look above
        }
    } else if (err == ELOOP || err == EISDIR || err == ENXIO || err == EWOULDBLOCK) {
        refuse(std::string("cannot be opened: ") + std::strerror(err));
    } else if (::lstat(path.c_str(), &st) == 0) {
        // A lock file this process may not open: another user's, say.
        refuse(std::string("cannot be opened: ") + std::strerror(err));
    }
    while (err == 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            err = errno;
            break;
        }
        char buf[32] = {};
        const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        ::close(fd);
        const std::string owner(buf, n > 0 ? static_cast<size_t>(n) : 0);
        const size_t digits = owner.find_first_not_of("0123456789");
        const std::string pid = owner.substr(0, digits);
        throw SaveDirInUse("the save directory " + _dir + " is in use by " +
                           (pid.empty() ? std::string("another process") : "process " + pid));
    }
    if (err != 0) {
        // No file can be made here at all (read-only, or not a directory), or the file system
        // cannot lock: the saves will fail and say so, or play goes on without the guard.
        if (fd >= 0) ::close(fd);
        std::fprintf(stderr, "waveforge: %s; playing on without the lock\n",
                     Describe("could not lock the save directory", _dir, err).c_str());
        return;
    }
    if (writable) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
            // The lock holds without the number; a second copy just cannot name us.
        }
    }
    _lockFd = fd;
    RemoveStaleTemporaries();
}

void FilePrefs::RemoveStaleTemporaries() const {
    DIR* d = ::opendir(_dir.c_str());
    if (!d) return;
    const int dfd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        if (IsTemporaryName(e->d_name)) ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(d);
}

// --- MemoryPrefs --------------------------------------------------------------------

IPrefs::Stored MemoryPrefs::Read(std::string_view key, Slot slot) const {
    if (!ValidKey(key)) {
        RefuseKey(key);
        return {};
    }
    const auto& map = slot == Slot::backup ? backups : values;
    auto it = map.find(key);
    if (it == map.end()) return {};
    return Stored{Stored::State::present, it->second, {}};
}

bool MemoryPrefs::Set(std::string_view key, std::string_view text) {
    if (!ValidKey(key)) return RefuseKey(key);
    if (!failWrites.empty()) {
        _lastError = failWrites;
        return false;
    }
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::string(text));
    } else if (it->second != text) {
        backups[std::string(key)] = std::move(it->second);
        it->second = std::string(text);
    }
    ++writes;
    return true;
}

std::string MemoryPrefs::MoveAside(std::string_view key, Slot slot, std::string_view reason) {
    if (!ValidKey(key)) {
        RefuseKey(key);
        return {};
    }
    auto& map = slot == Slot::backup ? backups : values;
    auto it = map.find(key);
    if (it == map.end() || !failWrites.empty()) {
        _lastError = failWrites.empty() ? "nothing to move aside" : failWrites;
        std::fprintf(stderr, "waveforge: %.*s; could not move it aside: %s\n", static_cast<int>(reason.size()),
                     reason.data(), _lastError.c_str());
        return {};
    }
    std::string name = NextAsideName(key, "corrupt");
    asides.emplace(name, std::move(it->second));
    map.erase(it);
    std::fprintf(stderr, "waveforge: %.*s; kept the unreadable text as %s\n", static_cast<int>(reason.size()),
                 reason.data(), name.c_str());
    return name;
}

std::string MemoryPrefs::KeepCopyAs(std::string_view key, std::string_view kind, std::string_view text) {
    if (!ValidKey(key)) {
        RefuseKey(key);
        return {};
    }
    if (!failWrites.empty()) {
        _lastError = failWrites;
        return {};
    }
    std::string name = NextAsideName(key, kind);
    asides.emplace(name, std::string(text));
    return name;
}

std::string MemoryPrefs::NextAsideName(std::string_view key, std::string_view kind) const {
    std::string name;
    for (size_t n = asides.size() + 1;; ++n) {
        name = std::string(key) + "." + std::string(kind) + "-" + std::to_string(n) + ".json";
        if (!asides.count(name)) return name;
    }
}

} // namespace engine
