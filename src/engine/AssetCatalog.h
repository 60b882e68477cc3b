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

template <class T>
void LoadInto(const std::vector<AssetText>& files, std::vector<T>& items, std::vector<Origin>* origins) {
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
}

} // namespace catalog_detail

// Every item of a folder, in file-name order and then in the order each file lists them.
// Each file holds one object or an array of objects, read strictly. Throws
// AssetError("<file>: <field path>: <problem>") for malformed JSON, a missing or mistyped
// field, or a missing folder.
template <class T> std::vector<T> LoadCatalog(const IAssets& assets, std::string_view folder) {
    const std::vector<AssetText> files = assets.Folder(folder);
    std::vector<T> items;
    catalog_detail::LoadInto(files, items, nullptr);
    return items;
}

// The same, for records with an integer `_index`: the items come back sorted by it, and the
// indexes must run 0..n-1 without gaps or duplicates.
template <class T> std::vector<T> LoadIndexedCatalog(const IAssets& assets, std::string_view folder) {
    const std::vector<AssetText> files = assets.Folder(folder);
    std::vector<T> loaded;
    std::vector<catalog_detail::Origin> origins;
    catalog_detail::LoadInto(files, loaded, &origins);

    std::vector<size_t> order(loaded.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return loaded[a]._index < loaded[b]._index; });

    for (size_t i = 0; i < order.size(); ++i) {
        const T& item = loaded[order[i]];
        const auto index = static_cast<long long>(item._index);
        const auto expected = static_cast<long long>(i);
        if (index == expected) continue;
        const catalog_detail::Origin& at = origins[order[i]];
        if (index < 0) throw AssetError(at.Field("_index") + ": " + std::to_string(index) + " is negative");
        if (index < expected) {
            const catalog_detail::Origin& first = origins[order[i - 1]];
            const std::string other = first.file == at.file ? std::string("this file") : *first.file;
            throw AssetError(at.Field("_index") + ": " + std::to_string(index) + " is used twice (also in " + other +
                             ")");
        }
        throw AssetError(at.Field("_index") + ": " + std::to_string(index) + " leaves a gap: no item has _index " +
                         std::to_string(expected));
    }

    std::vector<T> items;
    items.reserve(loaded.size());
    for (size_t i : order) items.push_back(std::move(loaded[i]));
    return items;
}

} // namespace engine
