// The key-value preferences store. Keys are restricted to [A-Za-z0-9_.-] (never a path).
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Files.h"

namespace engine {

class IPrefs {
public:
    // Each key has its current text and the backup (the previous good text).
    enum class Slot { current, backup };
    // What a slot holds. `unreadable` is something that is there but could not be read (a
    // directory, a pipe, a permission or disk error): it is not a missing key, and nothing
    // may be written over it.
    using Stored = files::Stored;

    virtual ~IPrefs() = default;
    virtual Stored Read(std::string_view key, Slot slot = Slot::current) const = 0;
    // Stores the text durably, turning the text it replaces into the backup. False when it
    // could not be written; lastError() then says why and the previous save stays intact.
    virtual bool Set(std::string_view key, std::string_view text) = 0;
    // Moves what a slot holds, readable or not, out of the way under a new name so nothing
    // is lost, and says so on stderr with `reason`; returns the new name
    // ("auto.corrupt-20261222T184100.json"), or empty when it could not be moved (the
    // reason is then in lastError()).
    virtual std::string MoveAside(std::string_view key, Slot slot, std::string_view reason) = 0;
    // Keeps a copy of `text` (what was read under the key, before anything is written over
    // it) under such a name too, leaving the key's own files as they are, and says so on
    // stderr with `reason`; returns the new name, or empty when it could not be written (the
    // reason is then in lastError()).
    std::string KeepCopy(std::string_view key, std::string_view text, std::string_view reason);
    // The same without a word: the copy is "<key>.<kind>-<time>.json" (`kind` is one of the
    // store's own words: "corrupt", "before-import"), never over an earlier one.
    virtual std::string KeepCopyAs(std::string_view key, std::string_view kind, std::string_view text) = 0;

    // The next Set of `key` also turns the text it replaces into the backup, however
    // recently the backup was refreshed (the last save of a session). Stores that refresh it
    // on every Set need do nothing.
    virtual void RefreshBackupNext(std::string_view /*key*/) {}

    std::optional<std::string> Get(std::string_view key) const { return TextOf(Read(key)); }
    // The previous good text of the key (the one the last Set replaced), if any.
    std::optional<std::string> GetBackup(std::string_view key) const { return TextOf(Read(key, Slot::backup)); }
    bool Has(std::string_view key) const { return Get(key).has_value(); }
    const std::string& lastError() const { return _lastError; }

    static bool ValidKey(std::string_view key);

protected:
    static std::optional<std::string> TextOf(Stored s) {
        if (s.state != Stored::State::present) return std::nullopt;
        return std::move(s.text);
    }
    // Also prints it: a refused key is a fault of the caller.
    bool RefuseKey(std::string_view key) const;
    mutable std::string _lastError;
};

// The save directory cannot be taken for this process, so the game must not start on it.
class SaveDirRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another running copy of the game holds the save directory.
class SaveDirInUse : public SaveDirRefused {
public:
    using SaveDirRefused::SaveDirRefused;
};

// Files under a save directory: key "auto" lives in <dir>/auto.json, its backup in
// <dir>/auto.bak.json. A write goes to a new temporary file of its own name (mode 0600,
// created exclusively, so nothing already at that name is written through), is fsynced,
// renamed over the old one, and the directory is synced. Only regular files are read, never
// through a link.
// The old save is not read back on each write: while the file is still the one this store
// wrote (same inode, size and time), it is known. The backup is refreshed from the text
// this store last read or wrote, on the first write and then at most once per
// backupEvery() seconds of wall time; a text that something else put there is kept aside
// instead and never becomes the backup.
class FilePrefs final : public IPrefs {
public:
    explicit FilePrefs(std::string dir);
    ~FilePrefs() override;
    FilePrefs(const FilePrefs&) = delete;
    FilePrefs& operator=(const FilePrefs&) = delete;

    Stored Read(std::string_view key, Slot slot = Slot::current) const override;
    bool Set(std::string_view key, std::string_view text) override;
    std::string MoveAside(std::string_view key, Slot slot, std::string_view reason) override;
    std::string KeepCopyAs(std::string_view key, std::string_view kind, std::string_view text) override;
    void RefreshBackupNext(std::string_view key) override;
    const std::string& dir() const { return _dir; }
    std::string PathOf(std::string_view key, Slot slot = Slot::current) const;
    // Takes the directory for this process with an advisory lock on <dir>/.lock, which holds
    // the owner's process id; a process that ends, however it ends, lets it go. Once held,
    // the temporaries that killed saves left behind are removed. Throws SaveDirInUse when
    // another process holds it, and SaveDirRefused, naming the path, when something other
    // than a lock file this process can open stands at its name (a directory, a pipe, a
    // link). A directory where no lock file can be made (read-only, or not a directory at
    // all) is used unlocked with a line on stderr: its saves will fail and say so.
    void Lock();
    bool locked() const { return _lockFd >= 0; }
    // Durable writes (fsync of the file and the directory) are the default. A simulated run
    // that plays hours in seconds turns them off and back on for its last save: the renames
    // still replace every file whole, only the wait for the disk goes.
    // May be called from another thread than the one that writes.
    void SetDurable(bool durable) { _durable.store(durable); }
    bool durable() const { return _durable.load(); }
    // Wall seconds between refreshes of a key's backup; 0 refreshes it on every write.
    static constexpr double kBackupEvery = 60;
    void SetBackupEvery(double seconds) { _backupEvery = seconds; }
    double backupEvery() const { return _backupEvery; }

    // Which file a path holds: a file this store wrote keeps all four while nobody else
    // touches it.
    using FileId = files::FileId;

private:
    void RemoveStaleTemporaries() const;
    // Writes `text` to a fresh temporary next to `finalPath`; its name and identity out.
    bool WriteTemporary(const std::string& finalPath, std::string_view text, std::string& tmp, FileId* id);
    bool WriteBackup(const std::string& bak, const std::string& text);
    // Per key, the text this store last read or wrote (only that one becomes the backup),
    // the file that holds it when this store wrote it, and when the backup was refreshed.
    struct Known {
        std::string text;
        bool hasText = false;
        std::optional<FileId> file;
        std::optional<std::chrono::steady_clock::time_point> backedUp;
    };
    std::string _dir;
    mutable std::map<std::string, Known, std::less<>> _known;
    std::atomic<bool> _durable{true};
    double _backupEvery = kBackupEvery;
    unsigned long _temporaries = 0;
    int _lockFd = -1;
};

// In memory, for tests.
class MemoryPrefs final : public IPrefs {
public:
    Stored Read(std::string_view key, Slot slot = Slot::current) const override;
    bool Set(std::string_view key, std::string_view text) override;
    std::string MoveAside(std::string_view key, Slot slot, std::string_view reason) override;
    std::string KeepCopyAs(std::string_view key, std::string_view kind, std::string_view text) override;
    int writes = 0;
    // While not empty, every Set and MoveAside fails with this error (a full disk, say).
    std::string failWrites;
    std::map<std::string, std::string, std::less<>> values, backups, asides;

private:
    // Numbered instead of stamped: tests get the same names on every run.
    std::string NextAsideName(std::string_view key, std::string_view kind) const;
};

} // namespace engine
