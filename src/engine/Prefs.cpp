// The preferences store: one file per key under the save directory, replaced atomically.
#include "engine/Prefs.h"

#include <fcntl.h>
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

void Complain(const std::string& what, const std::string& file, int err) {
    std::fprintf(stderr, "waveforge: %s %s: %s\n", what.c_str(), file.c_str(), std::strerror(err));
}

void RefuseKey(std::string_view key) {
    std::fprintf(stderr, "waveforge: refused the preferences key \"%.*s\"\n", static_cast<int>(key.size()), key.data());
}

// Reads the whole file; on failure answers false with errno in `err`.
bool ReadWhole(const std::string& path, std::string& out, int& err) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    out.clear();
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

std::optional<std::string> ReadOptional(const std::string& path) {
    std::string text;
    int err = 0;
    if (ReadWhole(path, text, err)) return text;
    // A missing key is the ordinary case (a fresh game); anything else deserves a word.
    if (err != ENOENT) Complain("could not read", path, err);
    return std::nullopt;
}

bool WriteAll(int fd, std::string_view text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncFd(int fd) {
    while (::fsync(fd) != 0)
        if (errno != EINTR) return false;
    return true;
}

// Writes `text` into a new file at `path` (flags say whether an existing file may be
// truncated), mode 0600, synced to disk. On failure errno is kept and the file removed.
bool WriteDurable(const std::string& path, std::string_view text, int flags, bool sync = true) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0600);
    if (fd < 0) return false;
    // A leftover temporary of an earlier crash keeps its old mode through O_TRUNC.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, text) && (!sync || SyncFd(fd));
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(path.c_str());
        errno = err;
    }
    return ok;
}

// Writes through a temporary next to `path` and renames it into place.
bool ReplaceDurable(const std::string& tmp, const std::string& path, std::string_view text, bool sync = true) {
    if (!WriteDurable(tmp, text, O_TRUNC, sync)) return false;
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
        return false;
    }
    return true;
}

bool SyncDir(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = SyncFd(fd);
    // Some file systems cannot sync a directory; the renames are as durable as they get.
    if (!ok && (errno == EINVAL || errno == ENOTSUP)) ok = true;
    const int err = errno;
    ::close(fd);
    errno = err;
    return ok;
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

} // namespace

bool IPrefs::ValidKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyLength || key.front() == '.') return false;
    for (char c : key) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '.' || c == '-';
        if (!ok) return false;
    }
    // These would land on another key's backup or kept-aside files.
    if (key.ends_with(".bak") || key.find(".corrupt-") != std::string_view::npos) return false;
    return true;
}

// --- FilePrefs ----------------------------------------------------------------------

FilePrefs::FilePrefs(std::string dir) : _dir(std::move(dir)) {
    if (_dir.empty()) _dir.push_back('.');
    while (_dir.size() > 1 && _dir.back() == '/') _dir.pop_back();
    std::string failed;
    int err = 0;
    if (!MakeDirs(_dir, failed, err)) Complain("could not create the save directory", failed, err);
}

std::string FilePrefs::PathOf(std::string_view key) const {
    if (!ValidKey(key)) return {};
    return _dir + "/" + std::string(key) + ".json";
}

std::optional<std::string> FilePrefs::Get(std::string_view key) const {
    if (!ValidKey(key)) {
        RefuseKey(key);
        return std::nullopt;
    }
    return ReadOptional(PathOf(key));
}

std::optional<std::string> FilePrefs::GetBackup(std::string_view key) const {
    if (!ValidKey(key)) {
        RefuseKey(key);
        return std::nullopt;
    }
    return ReadOptional(_dir + "/" + std::string(key) + ".bak.json");
}

bool FilePrefs::Set(std::string_view key, std::string_view text) {
    if (!ValidKey(key)) {
        RefuseKey(key);
        return false;
    }
    const std::string k(key);
    const std::string path = _dir + "/" + k + ".json";
    const std::string bak = _dir + "/" + k + ".bak.json";
    const std::string pid = std::to_string(::getpid());
    const std::string tmp = _dir + "/." + k + ".json.tmp-" + pid;
    const std::string bakTmp = _dir + "/." + k + ".bak.json.tmp-" + pid;

    // The new text is complete on disk before anything else changes.
    if (!WriteDurable(tmp, text, O_TRUNC, _durable)) {
        Complain("could not write", path, errno);
        return false;
    }
    // The old text becomes the backup by a copy, so that a complete <key>.json exists at
    // every instant; a rename would leave a gap before the new file lands.
    std::string old;
    int err = 0;
    if (ReadWhole(path, old, err)) {
        if (old != text && !ReplaceDurable(bakTmp, bak, old, _durable)) {
            err = errno;
            ::unlink(tmp.c_str());
            Complain("could not keep the previous text as", bak, err);
            return false;
        }
    } else if (err != ENOENT) {
        ::unlink(tmp.c_str());
        Complain("could not read", path, err);
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        Complain("could not replace", path, err);
        return false;
    }
    if (_durable && !SyncDir(_dir)) {
        Complain("could not sync the save directory", _dir, errno);
        return false;
    }
    return true;
}

std::string FilePrefs::KeepAside(std::string_view key, std::string_view text, std::string_view reason) {
    const std::string why(reason);
    if (!ValidKey(key)) {
        RefuseKey(key);
        return {};
    }
    const std::string base = std::string(key) + ".corrupt-" + UtcStamp();
    for (int n = 1; n < 1000; ++n) {
        std::string name = base;
        if (n > 1) name += '-' + std::to_string(n);
        name += ".json";
        const std::string path = _dir + "/" + name;
        // O_EXCL: an earlier kept text of the same second is never overwritten.
        if (WriteDurable(path, text, O_EXCL)) {
            SyncDir(_dir);
            std::fprintf(stderr, "waveforge: %s; kept the unreadable text as %s\n", why.c_str(), name.c_str());
            return name;
        }
        if (errno != EEXIST) {
            const int err = errno;
            std::fprintf(stderr, "waveforge: %s; could not keep the unreadable text as %s: %s\n", why.c_str(),
                         name.c_str(), std::strerror(err));
            return {};
        }
    }
    std::fprintf(stderr, "waveforge: %s; could not keep the unreadable text: too many kept texts\n", why.c_str());
    return {};
}

// --- MemoryPrefs --------------------------------------------------------------------

std::optional<std::string> MemoryPrefs::Get(std::string_view key) const {
    if (!ValidKey(key)) {
        RefuseKey(key);
        return std::nullopt;
    }
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> MemoryPrefs::GetBackup(std::string_view key) const {
    if (!ValidKey(key)) {
        RefuseKey(key);
        return std::nullopt;
    }
    auto it = backups.find(key);
    if (it == backups.end()) return std::nullopt;
    return it->second;
}

bool MemoryPrefs::Set(std::string_view key, std::string_view text) {
    if (!ValidKey(key)) {
        RefuseKey(key);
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

std::string MemoryPrefs::KeepAside(std::string_view key, std::string_view text, std::string_view reason) {
    if (!ValidKey(key)) {
        RefuseKey(key);
        return {};
    }
    // Numbered instead of stamped: tests get the same names on every run.
    std::string name;
    for (size_t n = asides.size() + 1;; ++n) {
        name = std::string(key) + ".corrupt-" + std::to_string(n) + ".json";
        if (!asides.count(name)) break;
    }
    asides.emplace(name, std::string(text));
    std::fprintf(stderr, "waveforge: %.*s; kept the unreadable text as %s\n", static_cast<int>(reason.size()),
                 reason.data(), name.c_str());
    return name;
}

} // namespace engine
