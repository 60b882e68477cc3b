// Authored data loaded by folder name ("Colors", "RareBack", "Summon/Weapon", ...). A folder
// is a directory under the data root; every *.json file in it, in file-name order, holds
// one item (an object) or several (an array of objects).
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A start-up error in authored data: the message names the file and the field.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AssetText {
    std::string file; // path relative to the data root, e.g. "Colors/colors.json"
    std::string text;
};

class IAssets {
public:
    virtual ~IAssets() = default;
    // The files of a folder in file-name order; throws AssetError for a missing folder or an
    // unreadable file.
    virtual std::vector<AssetText> Folder(std::string_view name) const = 0;
    virtual bool HasFolder(std::string_view name) const = 0;
};

class FileAssets final : public IAssets {
public:
    explicit FileAssets(std::string root);
    std::vector<AssetText> Folder(std::string_view name) const override;
    bool HasFolder(std::string_view name) const override;
    const std::string& root() const { return _root; }

private:
    std::string _root;
};

// Folder name to file texts, for tests.
class MemoryAssets final : public IAssets {
public:
    void Add(std::string folder, std::string file, std::string text);
    std::vector<AssetText> Folder(std::string_view name) const override;
    bool HasFolder(std::string_view name) const override;

private:
    std::map<std::string, std::vector<AssetText>, std::less<>> _folders;
};

} // namespace engine
