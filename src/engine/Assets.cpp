// Authored asset folders: JSON files under the data directory, or in memory for tests.
#include "engine/Assets.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// "Summon/Weapon": segments of [A-Za-z0-9_-] joined by '/'. Nothing else may reach the file
// system, so a name can never climb out of the data directory.
bool ValidFolderName(std::string_view name) {
    if (name.empty()) return false;
    size_t segment = 0;
    for (char c : name) {
        if (c == '/') {
            if (segment == 0) return false;
            segment = 0;
            continue;
        }
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
        ++segment;
    }
    return segment > 0;
}

void RequireValid(std::string_view name) {
    if (!ValidFolderName(name)) throw AssetError(std::string(name) + ": not a valid asset folder name");
}

AssetError MissingFolder(std::string_view name) {
    return AssetError(std::string(name) + ": asset folder not found under the data directory");
}

// What a shell's *.json would match: hidden files are left out.
bool IsJsonName(const std::string& file) { return file.size() > 5 && file.front() != '.' && file.ends_with(".json"); }

} // namespace

// --- FileAssets ---------------------------------------------------------------------

FileAssets::FileAssets(std::string root) : _root(std::move(root)) {}

bool FileAssets::HasFolder(std::string_view name) const {
    if (!ValidFolderName(name)) return false;
    std::error_code ec;
    return fs::is_directory(fs::path(_root) / std::string(name), ec);
}

std::vector<AssetText> FileAssets::Folder(std::string_view name) const {
    RequireValid(name);
    const fs::path dir = fs::path(_root) / std::string(name);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw MissingFolder(name);

    std::vector<std::string> files;
    fs::directory_iterator it(dir, ec);
    if (ec) throw AssetError(std::string(name) + ": asset folder could not be listed: " + ec.message());
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string file = it->path().filename().string();
        if (!IsJsonName(file)) continue;
        std::error_code kindEc;
        // A subfolder is not an item (folders are not searched recursively); anything else
        // that carries the name, even a broken link, must read or fail loudly.
        if (fs::is_directory(it->path(), kindEc)) continue;
        files.push_back(file);
    }
    if (ec) throw AssetError(std::string(name) + ": asset folder could not be listed: " + ec.message());
    std::sort(files.begin(), files.end());

    std::vector<AssetText> out;
    out.reserve(files.size());
    for (const std::string& file : files) {
        const std::string rel = std::string(name) + "/" + file;
        std::ifstream in(dir / file, std::ios::binary);
        if (!in) throw AssetError(rel + ": could not be read: " + std::strerror(errno));
        std::ostringstream text;
        text << in.rdbuf();
        if (in.bad()) throw AssetError(rel + ": could not be read");
        out.push_back(AssetText{rel, text.str()});
    }
    return out;
}

// --- MemoryAssets -------------------------------------------------------------------

void MemoryAssets::Add(std::string folder, std::string file, std::string text) {
    RequireValid(folder);
    auto& list = _folders[folder];
    std::string rel = folder + "/" + file;
    auto it = std::find_if(list.begin(), list.end(), [&](const AssetText& a) { return a.file == rel; });
    if (it != list.end()) {
        it->text = std::move(text); // the same file again replaces it, as on disk
        return;
    }
    list.push_back(AssetText{std::move(rel), std::move(text)});
    std::sort(list.begin(), list.end(), [](const AssetText& a, const AssetText& b) { return a.file < b.file; });
}

std::vector<AssetText> MemoryAssets::Folder(std::string_view name) const {
    RequireValid(name);
    auto it = _folders.find(name);
    if (it == _folders.end()) throw MissingFolder(name);
    return it->second;
}

bool MemoryAssets::HasFolder(std::string_view name) const { return _folders.find(name) != _folders.end(); }

} // namespace engine
