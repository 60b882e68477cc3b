// Authored catalogues: every item of an asset folder read strictly into records, and the
// indexed variant that orders items by their own `_index`.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Json.h"

namespace engine {

namespace catalog_detail {

// Where an item came from, for messages: its file, and its position when the file holds
// an array (-1 for a file of one object).
struct Origin {
    const std::string* file;
    long position;
    std::string Field(std::string_view name) const {
        std::string text = *file;
        text.append(": ");
        if (position >= 0) {
            text.push_back('[');
            text.append(std::to_string(position));
            text.append("].");
        }
        text.append(name);
        return text;
    }
};

inline bool HoldsArray(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '[';
}

// Every item of `folder`'s files; a folder with none at all is as broken as a missing one.
template <class T>
void LoadInto(std::string_view folder, const std::vector<AssetText>& files, std::vector<T>& items,
              std::vector<Origin>* origins) {
    for (const AssetText& file : files) {
        std::string error;
        if (HoldsArray(file.text)) {
            std::vector<T> batch;
            if (!json::ReadStrict(file.text, batch, &error)) throw AssetError(file.file + ": " + error);
            for (size_t i = 0; i < batch.size(); ++i) {
                if (origins) origins->push_back({&file.file, static_cast<long>(i)});
                items.push_back(std::move(batch[i]));
            }
        } else {
            T item{};
            if (!json::ReadStrict(file.text, item, &error)) throw AssetError(file.file + ": " + error);
            if (origins) origins->push_back({&file.file, -1});
            items.push_back(std::move(item));
        }
    }
    if (items.empty()) throw AssetError(std::string(folder) + ": asset folder holds no records");
}

} // namespace catalog_detail

// Every item of a folder, in file-name order and then in the order each file lists them.
// Each file holds one object or an array of objects, read strictly. Throws
// AssetError("<file>: <field path>: <problem>") for malformed JSON, a missing or mistyped
// field, and AssetError("<folder>: ...") for a missing folder or one that holds no records.
template <class T> std::vector<T> LoadCatalog(const IAssets& assets, std::string_view folder) {
    const std::vector<AssetText> files = assets.Folder(folder);
    std::vector<T> items;
    catalog_detail::LoadInto(folder, files, items, nullptr);
    return items;
}

// The same, for records with an integer `_index`: the items come back sorted by it, and the
// indexes must run 0..n-1 without gaps or duplicates.
template <class T> std::vector<T> LoadIndexedCatalog(const IAssets& assets, std::string_view folder) {
    const std::vector<AssetText> files = assets.Folder(folder);
    std::vector<T> loaded;
    std::vector<catalog_detail::Origin> origins;
    catalog_detail::LoadInto(folder, files, loaded, &origins);

    // An index beyond the count is blamed on its own item, not on the one after the gap it
    // leaves; with every index in range, a gap can only come with a duplicate.
    const auto count = static_cast<long long>(loaded.size());
    std::vector<bool> present(loaded.size(), false);
    for (const T& item : loaded) {
        const auto index = static_cast<long long>(item._index);
        if (index >= 0 && index < count) present[static_cast<size_t>(index)] = true;
    }
    for (size_t i = 0; i < loaded.size(); ++i) {
        const auto index = static_cast<long long>(loaded[i]._index);
        if (index < 0) throw AssetError(origins[i].Field("_index") + ": " + std::to_string(index) + " is negative");
        if (index < count) continue;
        const auto missing = static_cast<long long>(std::find(present.begin(), present.end(), false) - present.begin());
        throw AssetError(origins[i].Field("_index") + ": " + std::to_string(index) + " is out of range: the " +
                         std::to_string(count) + (count == 1 ? " item of " : " items of ") + std::string(folder) +
                         (count == 1 ? " takes 0" : " take 0 to " + std::to_string(count - 1)) + " (none has _index " +
                         std::to_string(missing) + ")");
    }

    std::vector<size_t> order(loaded.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return loaded[a]._index < loaded[b]._index; });

    for (size_t i = 1; i < order.size(); ++i) {
        const auto index = static_cast<long long>(loaded[order[i]]._index);
        if (index != static_cast<long long>(loaded[order[i - 1]]._index)) continue;
        const catalog_detail::Origin& at = origins[order[i]];
        const catalog_detail::Origin& first = origins[order[i - 1]];
        const std::string other = first.file == at.file ? std::string("this file") : *first.file;
        throw AssetError(at.Field("_index") + ": " + std::to_string(index) + " is used twice (also in " + other + ")");
    }

    std::vector<T> items;
    items.reserve(loaded.size());
    for (size_t i : order) items.push_back(std::move(loaded[i]));
    return items;
}

} // namespace engine
