// The player's documents folder, where exported saves are written and looked for: a real
// folder in the window, one in memory headless and in tests.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class IDocuments {
public:
    struct File {
        std::string path; // as the player finds it
        std::string text;
    };
    virtual ~IDocuments() = default;
    // Writes `text` as the file `name` (a plain name, no folders) in the folder, created if
    // absent, replacing a file of that name whole. False with `error` saying why.
    virtual bool Write(std::string_view name, std::string_view text, std::string& path, std::string& error) = 0;
    // The file whose name starts with `prefix` and ends with `suffix` and sorts last (names
    // that carry their time sort by it); none when there is none. A newest file that cannot
    // be read (larger than `maxBytes`, not a regular file) sets `error` instead.
    virtual std::optional<File> Newest(std::string_view prefix, std::string_view suffix, size_t maxBytes,
                                       std::string& error) = 0;
};

// The files of a folder on disk. Only regular files are read, never through a link.
class FileDocuments final : public IDocuments {
public:
    explicit FileDocuments(std::string dir);
    bool Write(std::string_view name, std::string_view text, std::string& path, std::string& error) override;
    std::optional<File> Newest(std::string_view prefix, std::string_view suffix, size_t maxBytes,
                               std::string& error) override;
    const std::string& dir() const { return _dir; }

private:
    std::string _dir;
};

class MemoryDocuments final : public IDocuments {
public:
    bool Write(std::string_view name, std::string_view text, std::string& path, std::string& error) override;
    std::optional<File> Newest(std::string_view prefix, std::string_view suffix, size_t maxBytes,
                               std::string& error) override;
    std::string dir = "Documents";
    std::map<std::string, std::string, std::less<>> files; // by name
};

// The desktop's documents folder: $XDG_DOCUMENTS_DIR as the environment or the user's
// user-dirs.dirs names it, else ~/Documents; empty when there is no home to find it in.
std::string DocumentsDir();

// Whether `name` is a plain file name that stays in its folder.
bool IsPlainFileName(std::string_view name);

} // namespace engine
