// Whole files read and written safely: only regular files are read, never through a link
// and never waiting on a pipe or a device; a file is replaced whole through a temporary
// created exclusively beside it, so nothing already at a name is ever written through.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace engine::files {

// What a path holds. `unreadable` is something that is there but could not be read (a
// directory, a pipe, a link, a permission or disk error, more than the reader takes).
struct Stored {
    enum class State { absent, present, unreadable };
    State state = State::absent;
    std::string text;  // present
    std::string error; // unreadable: why, naming the path
};

// Which file a path holds: a file written here keeps all four while nobody else touches it.
struct FileId {
    unsigned long long dev = 0, ino = 0;
    long long size = -1, mtimeNs = 0;
    bool operator==(const FileId&) const = default;
};

FileId IdOf(const struct stat& st);

// Reads a whole regular file of at most `maxBytes`. A missing file (or a missing folder on
// the way) is absent.
Stored ReadRegular(const std::string& path, size_t maxBytes = std::numeric_limits<size_t>::max());

// Writes `text` into a new file at `path` (`flags` adds O_EXCL or O_TRUNC), mode 0600,
// synced to disk when `sync`, and says which file it is. On failure errno is kept and the
// file removed.
bool WriteDurable(const std::string& path, std::string_view text, int flags, bool sync = true, FileId* id = nullptr);

// Writes `text` to a fresh temporary beside `finalPath` (".<name>.tmp-<pid>-<n>", `counter`
// counting the writes of the caller); its name and identity out.
bool WriteTemporary(const std::string& finalPath, std::string_view text, unsigned long& counter, bool sync,
                    std::string& tmp, FileId* id = nullptr);

// Syncs a directory's entries (the renames in it); true where the file system cannot.
bool SyncDir(const std::string& dir);

// Replaces whatever regular file is at `path` by `text` at once (a temporary, then a rename
// over it). Something at `path` that is not a regular file (a link, a pipe, a directory) is
// refused. False with `error` naming the path and why.
bool Replace(const std::string& path, std::string_view text, std::string& error);

// "a directory", "a symbolic link", "a pipe", ...: what stands where a file belongs.
const char* KindOf(mode_t mode);

// "could not open PATH: No such file or directory".
std::string Describe(const std::string& what, const std::string& file, int err);

} // namespace engine::files
