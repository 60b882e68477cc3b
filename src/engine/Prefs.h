// The key-value preferences store. Keys are restricted to [A-Za-z0-9_.-] (never a path).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class IPrefs {
public:
    virtual ~IPrefs() = default;
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    // The previous good text of the key (the one the last Set replaced), if any.
    virtual std::optional<std::string> GetBackup(std::string_view key) const = 0;
    // Stores the text durably; false (and a line on stderr) when it could not be written.
    virtual bool Set(std::string_view key, std::string_view text) = 0;
    virtual bool Has(std::string_view key) const { return Get(key).has_value(); }
    // Keeps an unreadable stored text aside under a new name so nothing is lost; returns a
    // description of where it went ("auto.corrupt-20261222T184100.json").
    virtual std::string KeepAside(std::string_view key, std::string_view text, std::string_view reason) = 0;

    static bool ValidKey(std::string_view key);
};

// Files under a save directory: key "auto" lives in <dir>/auto.json, its backup in
// <dir>/auto.bak.json. A write goes to a temporary file (mode 0600), is fsynced, renamed
// over the old one, and the directory is synced.
class FilePrefs final : public IPrefs {
public:
    explicit FilePrefs(std::string dir);
    std::optional<std::string> Get(std::string_view key) const override;
    std::optional<std::string> GetBackup(std::string_view key) const override;
    bool Set(std::string_view key, std::string_view text) override;
    std::string KeepAside(std::string_view key, std::string_view text, std::string_view reason) override;
    const std::string& dir() const { return _dir; }
    std::string PathOf(std::string_view key) const;
    // Durable writes (fsync of the file and the directory) are the default. A simulated run
    // that plays hours in seconds turns them off and back on for its last save: the renames
    // still replace every file whole, only the wait for the disk goes.
    void SetDurable(bool durable) { _durable = durable; }
    bool durable() const { return _durable; }

private:
    std::string _dir;
    bool _durable = true;
};

// In memory, for tests.
class MemoryPrefs final : public IPrefs {
public:
    std::optional<std::string> Get(std::string_view key) const override;
    std::optional<std::string> GetBackup(std::string_view key) const override;
    bool Set(std::string_view key, std::string_view text) override;
    std::string KeepAside(std::string_view key, std::string_view text, std::string_view reason) override;
    int writes = 0;
    std::map<std::string, std::string, std::less<>> values, backups, asides;
};

} // namespace engine
