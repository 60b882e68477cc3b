// Whole files: safe reads of regular files, durable writes, replacement through a temporary.
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::files {

namespace {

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

} // namespace

FileId IdOf(const struct stat& st) {
    FileId id;
    id.dev = static_cast<unsigned long long>(st.st_dev);
    id.ino = static_cast<unsigned long long>(st.st_ino);
    id.size = static_cast<long long>(st.st_size);
    id.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return id;
}

namespace {

std::string DirOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::string Describe(const std::string& what, const std::string& file, int err) {
    return what + " " + file + ": " + std::strerror(err);
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "something else";
}

Stored ReadRegular(const std::string& path, size_t maxBytes) {
    using State = Stored::State;
    Stored s;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        // ENOTDIR: a folder on the way is a file, so there is nothing in it either.
        if (errno == ENOENT || errno == ENOTDIR) return s;
        s.state = State::unreadable;
        s.error = errno == ELOOP ? path + " is a symbolic link" : Describe("could not open", path, errno);
        return s;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        s.state = State::unreadable;
        s.error = Describe("could not read", path, errno);
    } else if (!S_ISREG(st.st_mode)) {
        s.state = State::unreadable;
        s.error = path + " is not a regular file (" + KindOf(st.st_mode) + ")";
    } else {
        s.state = State::present;
        char buf[16384];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR) continue;
                s.state = State::unreadable;
                s.error = Describe("could not read", path, errno);
                s.text.clear();
                break;
            }
            if (n == 0) break;
            // Checked as it grows: the size fstat gave may change while it is read.
            if (s.text.size() + static_cast<size_t>(n) > maxBytes) {
                s.state = State::unreadable;
                s.error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
                s.text.clear();
                break;
            }
            s.text.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return s;
}

bool WriteDurable(const std::string& path, std::string_view text, int flags, bool sync, FileId* id) {
    // Non-blocking: a pipe left at a temporary's name fails at once instead of waiting.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | flags, 0600);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && !S_ISREG(st.st_mode)) {
        ok = false;
        errno = EINVAL;
    }
    // A leftover file of an earlier crash keeps its old mode through O_TRUNC.
    ok = ok && ::fchmod(fd, 0600) == 0 && WriteAll(fd, text) && (!sync || SyncFd(fd));
    if (ok && id) {
        ok = ::fstat(fd, &st) == 0;
        if (ok) *id = IdOf(st);
    }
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

bool WriteTemporary(const std::string& finalPath, std::string_view text, unsigned long& counter, bool sync,
                    std::string& tmp, FileId* id) {
    // ".auto.json.tmp-<pid>-<n>": a name no earlier write used, created exclusively, so a
    // link or a pipe someone left at a temporary's name is never written through.
    const size_t slash = finalPath.rfind('/');
    const std::string prefix =
        finalPath.substr(0, slash + 1) + "." + finalPath.substr(slash + 1) + ".tmp-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = prefix + std::to_string(++counter);
        if (WriteDurable(tmp, text, O_EXCL, sync, id)) return true;
        if (errno != EEXIST) return false;
    }
    return false;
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

bool Replace(const std::string& path, std::string_view text, std::string& error) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = path + " is " + std::string(KindOf(st.st_mode)) + "; not writing there";
        return false;
    }
    static unsigned long counter = 0;
    std::string tmp;
    if (!WriteTemporary(path, text, counter, true, tmp)) {
        error = Describe("could not write", path, errno);
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = Describe("could not write", path, errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (!SyncDir(DirOf(path))) {
        error = Describe("could not sync the folder of", path, errno);
        return false;
    }
    return true;
}

} // namespace engine::files
