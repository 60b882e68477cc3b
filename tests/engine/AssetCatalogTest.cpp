// Loading authored catalogues from asset folders: order, strictness, and the index checks.
#include "engine/AssetCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "TempDir.h"

namespace {

// A minimal record type for the loaders. They learn the fields from Visit, and the names given
// there are the ones that appear in the error messages.
struct Item {
    int32_t _index = 0;
    std::string _name;
    int32_t _price = 0;
    template <class V> void Visit(V& v) {
        v("_index", _index);
        v("_name", _name);
        // Marked optional, so a record without a price loads and keeps the default 0. A price of
        // the wrong type is still an error. The two fields above must be present.
        v("_price", _price, engine::json::optional);
    }
};

std::vector<std::string> Names(const std::vector<Item>& items) {
    std::vector<std::string> names;
    for (const Item& item : items) names.push_back(item._name);
    return names;
}

// The message of the AssetError `load` throws, or "" when it throws none.
std::string Failure(const std::function<void()>& load) {
    // Only AssetError is turned into text. Any other exception passes through and fails the test,
    // so a wrong exception type cannot pass for a wrong message.
    try {
        load();
    } catch (const engine::AssetError& e) {
        return e.what();
    }
    return "";
}

TEST(AssetCatalog, ReadsObjectsAndArraysInFileOrder) {
    engine::MemoryAssets assets;
    // Added before a.json on purpose: the result must follow the file names, not the order of
    // adding. Inside the array the order stays as written, so b0 with _index 1 comes before b1
    // with _index 0, because this loader does not sort by index.
    assets.Add("Shop", "b.json", R"([{"_index":1,"_name":"b0"},{"_index":0,"_name":"b1","_price":3}])");
    assets.Add("Shop", "a.json", R"( {"_index":2,"_name":"a"} )");
    const std::vector<Item> items = engine::LoadCatalog<Item>(assets, "Shop");
    EXPECT_EQ(Names(items), (std::vector<std::string>{"a", "b0", "b1"}));
    EXPECT_EQ(items[2]._price, 3);
}

TEST(AssetCatalog, IndexedItemsAreSortedAcrossFiles) {
    engine::MemoryAssets assets;
    // The indices 2, 0 and 1 are spread over two files, so sorting each file by itself would not
    // give the right order. Together they cover 0 to 2 without a gap, which the indexed loader
    // demands.
    assets.Add("Shop", "a.json", R"([{"_index":2,"_name":"two"},{"_index":0,"_name":"zero"}])");
    assets.Add("Shop", "b.json", R"({"_index":1,"_name":"one"})");
    EXPECT_EQ(Names(engine::LoadIndexedCatalog<Item>(assets, "Shop")),
              (std::vector<std::string>{"zero", "one", "two"}));
}

TEST(AssetCatalog, FailuresNameTheFileAndTheField) {
    // Each row holds the files of one folder, the loader to use and the complete expected message.
    // The whole text is compared, so a change of wording in the loader needs a change here.
    // Positions such as [1] count from 0 and appear just for records inside an array; a file with
    // a single object names the field alone.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> files;
        bool indexed;
        const char* error;
    } rows[] = {
        {"malformed JSON",
         {{"a.json", R"({"_index":0,"_name":"a"})"}, {"b.json", R"({"_index":1,)"}},
         false,
         "Shop/b.json: invalid JSON at byte 12: expected a key in quotes"},
        {"missing field in an array",
         {{"a.json", R"([{"_index":0,"_name":"a"},{"_index":1}])"}},
         false,
         "Shop/a.json: [1]._name: missing"},
        {"missing field in an object", {{"a.json", R"({"_name":"a"})"}}, false, "Shop/a.json: _index: missing"},
        {"mistyped field",
         {{"a.json", R"({"_index":0,"_name":"a","_price":"9"})"}},
         false,
         "Shop/a.json: _price: expected an integer"},
        {"neither object nor array", {{"a.json", "7"}}, false, "Shop/a.json: expected an object"},
        {"gap",
         {{"a.json", R"([{"_index":0,"_name":"a"},{"_index":2,"_name":"c"}])"}},
         true,
         "Shop/a.json: [1]._index: 2 is out of range: the 2 items of Shop take 0 to 1 (none has _index 1)"},
        {"gap at the start",
         {{"a.json", R"({"_index":1,"_name":"a"})"}},
         true,
         "Shop/a.json: _index: 1 is out of range: the 1 item of Shop takes 0 (none has _index 0)"},
        {"a wrong index is blamed on its own file, not the one after the gap",
         {{"a.json", R"({"_index":0,"_name":"a"})"},
          {"b.json", R"({"_index":3,"_name":"b"})"},
          {"c.json", R"({"_index":2,"_name":"c"})"}},
         true,
         "Shop/b.json: _index: 3 is out of range: the 3 items of Shop take 0 to 2 (none has _index 1)"},
        {"no records in an array", {{"a.json", "[]"}}, false, "Shop: asset folder holds no records"},
        {"no records in the indexed folder",
         {{"a.json", " [ ] "}, {"b.json", "[]"}},
         true,
         "Shop: asset folder holds no records"},
        {"duplicate across files",
         {{"a.json", R"({"_index":0,"_name":"a"})"},
          {"b.json", R"([{"_index":1,"_name":"b"},{"_index":0,"_name":"c"}])"}},
         true,
         "Shop/b.json: [1]._index: 0 is used twice (also in Shop/a.json)"},
        {"duplicate in one file",
         {{"a.json", R"([{"_index":0,"_name":"a"},{"_index":0,"_name":"b"}])"}},
         true,
         "Shop/a.json: [1]._index: 0 is used twice (also in this file)"},
        {"negative",
         {{"a.json", R"([{"_index":0,"_name":"a"},{"_index":-1,"_name":"b"}])"}},
         true,
         "Shop/a.json: [1]._index: -1 is negative"},
    };
    // With n records the indices must be exactly 0 to n - 1. In the three-file row they are 0, 3
    // and 2: the allowed range is 0 to 2, so 3 is out of range and 1 is unused, and b.json is
    // named as the file holding the 3. The row with a duplicate across files has 0, 1 and 0, which
    // also leaves 2 unused, but the repeated 0 is what gets reported.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh store for each row, since the rows reuse the same folder and file names.
        engine::MemoryAssets assets;
        for (const auto& [file, text] : row.files) assets.Add("Shop", file, text);
        const std::string error = Failure([&] {
            if (row.indexed) {
                engine::LoadIndexedCatalog<Item>(assets, "Shop");
            } else {
                engine::LoadCatalog<Item>(assets, "Shop");
            }
        });
        // A load that succeeds gives an empty string, so a row whose error goes unnoticed fails
        // here as well.
        EXPECT_EQ(error, row.error);
    }
}

TEST(AssetCatalog, AMissingFolderIsAnError) {
    engine::MemoryAssets assets;
    // A folder that does not exist throws from both loaders and is not taken for an empty
    // catalogue.
    EXPECT_THROW(engine::LoadCatalog<Item>(assets, "Nowhere"), engine::AssetError);
    EXPECT_THROW(engine::LoadIndexedCatalog<Item>(assets, "Nowhere"), engine::AssetError);
}

TEST(AssetCatalog, AFolderWithoutFilesIsAnErrorNamingIt) {
    TempDir root;
    std::filesystem::create_directories(root / "Mastery");
    // The text is not JSON, so reading the file would give a parse error. The message expected
    // below shows that it is passed over, and that a folder without record files is reported just
    // like one whose arrays are empty.
    std::ofstream(root / "Mastery" / "notes.txt") << "not a record";
    const engine::FileAssets assets(root.path().string());
    EXPECT_EQ(Failure([&] { engine::LoadIndexedCatalog<Item>(assets, "Mastery"); }),
              "Mastery: asset folder holds no records");
    EXPECT_EQ(Failure([&] { engine::LoadCatalog<Item>(assets, "Mastery"); }), "Mastery: asset folder holds no records");
}

} // namespace
