// The cost of the once-a-second save: our record serialiser against nlohmann::json on a
// late-game save, and the whole save to disk through the preferences store.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "core/SaveData.h"
#include "engine/Json.h"
#include "engine/Prefs.h"

namespace {

namespace jd = engine::json::detail;

// --- nlohmann::json through the same field lists ------------------------------------

template <class T> nlohmann::json ToNl(const T& value);
// Declared ahead of NlReader because the two are mutually recursive: the reader calls FromNl for a
// field, and FromNl makes a reader for a nested record.
template <class T> void FromNl(const nlohmann::json& j, T& value);

// Visitor for a record's Visit that writes: a call converts one field and stores it under its
// name. The optional tag is accepted so the same field lists compile, but it is ignored, so a
// tagged field is written like the others.
struct NlBuilder {
    nlohmann::json& object;
    template <class F> void operator()(std::string_view name, F& field, engine::json::OptionalTag = {}) {
        object[std::string(name)] = ToNl(field);
    }
};

// Visitor for a record's Visit that reads. A name absent from the object leaves the field at the
// value it already had, so defaults survive a save that lacks it.
struct NlReader {
    const nlohmann::json& object;
    template <class F> void operator()(std::string_view name, F& field, engine::json::OptionalTag = {}) {
        const auto it = object.find(std::string(name));
        if (it != object.end()) FromNl(*it, field);
    }
};

// Picks the conversion at compile time from the member's type. Whatever is not an enum, number,
// string, vector or shared pointer is taken for a record and must offer Visit.
template <class T> nlohmann::json ToNl(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (jd::IsVector<T>::value) {
        nlohmann::json array = nlohmann::json::array();
        // The cast names the element type, so an element of std::vector<bool>, which may come as a
        // proxy, reaches ToNl as a plain bool.
        for (const auto& item : value) array.push_back(ToNl(static_cast<const typename T::value_type&>(item)));
        return array;
    } else if constexpr (jd::IsSharedPtr<T>::value) {
        // A null pointer is written as a default-constructed value, so for a record type it reads
        // back as a non-null pointer to defaults, not as null.
        return value ? ToNl(*value) : ToNl(typename T::element_type{});
    } else {
        nlohmann::json object = nlohmann::json::object();
        NlBuilder builder{object};
        // Visit takes its record as mutable because reading uses it too. Casting const away
        // changes nothing here, since the builder passes the fields on to ToNl as const.
        const_cast<T&>(value).Visit(builder);
        return object;
    }
}

// Forgiving like ours: a value of another kind leaves the member alone.
template <class T> void FromNl(const nlohmann::json& j, T& value) {
    // bool has to be tested before the integral branch: it counts as an integral type, and there a
    // JSON true would fail the integer test and be skipped.
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) value = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (j.is_number_integer()) value = static_cast<T>(j.get<std::underlying_type_t<T>>());
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_integer()) value = j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        // Accepts whole numbers as well, so a JSON 5 fills a double with 5.0.
        if (j.is_number()) value = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) value = j.get<std::string>();
    } else if constexpr (jd::IsVector<T>::value) {
        if (!j.is_array()) return;
        // The array replaces the old contents instead of adding to them. This happens after the
        // kind check, so a value that is not an array leaves the vector whole.
        value.clear();
        for (const auto& item : j) {
            // An element of the wrong kind still takes its place with its default: [1, "x", 3]
            // read into integers gives 1, 0, 3, and later elements keep their index.
            typename T::value_type element{};
            FromNl(item, element);
            value.push_back(std::move(element));
        }
    } else if constexpr (jd::IsSharedPtr<T>::value) {
        if (!j.is_object()) return;
        // Reads into a new object, so fields missing from the JSON get the type's defaults, not
        // the values of the object pointed to before. JSON null is not an object and leaves the
        // pointer as it was.
        value = std::make_shared<typename T::element_type>();
        FromNl(j, *value);
    } else {
        if (!j.is_object()) return;
        NlReader reader{j};
        value.Visit(reader);
    }
}

// --- a late-game save ----------------------------------------------------------------

struct Filler {
    std::mt19937 rng{20261222};
    // Both ends are included, so Int(0, 1) gives 0 or 1, which Bool relies on.
    int32_t Int(int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); }
    bool Bool() { return Int(0, 1) == 1; }
    double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    std::vector<bool> Bools(int n) {
        std::vector<bool> out;
        for (int i = 0; i < n; ++i) out.push_back(Bool());
        return out;
    }
    std::vector<int32_t> Ints(int n, int32_t lo, int32_t hi) {
        std::vector<int32_t> out;
        for (int i = 0; i < n; ++i) out.push_back(Int(lo, hi));
        return out;
    }
    std::vector<DailyQuest> Quests(int n) {
        std::vector<DailyQuest> out;
        for (int i = 0; i < n; ++i) out.push_back({Int(0, 500), Bool()});
        return out;
    }
    std::shared_ptr<BattlePassData> Pass() {
        auto bp = std::make_shared<BattlePassData>();
        *bp = {Int(0, 5000), Int(0, 49),  Bools(50),  Bools(50), Bools(50),
               Int(0, 28),   Int(0, 900), Int(0, 28), Int(0, 3), Quests(12)};
        return bp;
    }
};

// Fills the save section by section from one random stream. Braced lists evaluate left to right,
// so the draws have a fixed order; adding, removing or moving one shifts the values after it and
// may change the size of the text. The lists are positional and must follow the field order of the
// types they fill.
SaveData LateGameSave() {
    Filler r;
    SaveData s;
    s.sCurrency = {r.Real(1e24, 1e27), r.Int(0, 90000), r.Real(1e3, 1e7), r.Int(0, 5000)};
    s.sLevel = {r.Int(0, 4), r.Int(1500, 2500), r.Int(0, 2)};
    s.sQuestData = {r.Int(200, 400), r.Int(0, 3000), r.Quests(10)};
    s.sPwData.pwItemsLvl = r.Ints(8, 500, 9000);
    const int kinds[] = {40, 40, 43, 40}; // armour, weapons, pets, skills
    // One block of records per entry, in the order listed: 40 + 40 + 43 + 40 makes 163 records.
    for (int count : kinds) {
        SummonData data;
        for (int i = 0; i < count; ++i) data.info.push_back({r.Int(1, 200), r.Int(0, 300), r.Bool(), r.Int(0, 8)});
        data.count = r.Int(1000, 90000);
        s.sSummonData.push_back(std::move(data));
    }
    for (int i = 0; i < 3; ++i) s.sAdSummon.push_back({r.Int(0, 20), r.Int(0, 5), r.Int(0, 3600)});
    // The last value has a random fraction, so the serialisers must print decimals and not just a
    // whole number.
    s.sDateValue = {r.Int(100, 400),
                    739970,
                    r.Bool(),
                    r.Int(0, 90000),
                    r.Int(0, 1440),
                    r.Int(100, 3000),
                    63915474000.0 + r.Real(0, 1)};
    s.sBoost.speedBoost = r.Int(0, 7200);
    s.sSettings = {static_cast<float>(r.Real(-80, 0)), static_cast<float>(r.Real(-80, 0)), false};
    for (int i = 0; i < 4; ++i) s.sBlessings.push_back({r.Int(0, 60), r.Int(0, 3600)});
    s.sFirstPurchase = {"Speed_Up", "FreeBlessing", "NoAds", "StarterPack", "MinePack", "EventPass"};
    for (int i = 0; i < 6; ++i) s.sFreePurchases.push_back({r.Bool(), r.Int(0, 5), r.Int(0, 86400)});
    s.sRoulette = {r.Bool(), r.Int(0, 5), r.Int(0, 86400)};
    for (int i = 0; i < 5; ++i) s.sDungeData.push_back({r.Int(0, 2), r.Int(0, 2), r.Int(0, 120)});
    s.sFlyBox = r.Ints(4, 0, 10);
    s.sBpData = r.Pass();
    for (int i = 0; i < 20; ++i) s.sHeroes.push_back({r.Bool(), r.Bool(), r.Int(0, 900), r.Int(0, 100), r.Int(0, 40)});
    // Forty entries of five numbers add 200 small integers to the text.
    for (int i = 0; i < 40; ++i) s.sCollectionData.push_back({r.Ints(5, 0, 20)});
    s.sEventData = {r.Int(0, 5000), r.Int(0, 14), r.Int(0, 5), r.Int(0, 604800), r.Bools(30)};
    s.sIdleRwData = {r.Int(0, 1 << 30), r.Int(1500, 2500), r.Int(0, 3600), r.Int(0, 28800)};
    s.sRelicData = std::make_shared<RelicData>();
    s.sRelicData->searchLevel = r.Int(0, 30);
    for (int i = 0; i < 40; ++i) s.sRelicData->collection.push_back({r.Bool(), r.Int(0, 100), r.Bool()});
    s.sMineData = std::make_shared<MineData>();
    *s.sMineData = {
        r.Int(0, 900), r.Int(0, 90), r.Int(0, 90000), r.Int(0, 90),   r.Int(0, 99),   r.Int(0, 99),    r.Int(0, 99),
        r.Int(0, 5),   r.Int(0, 5),  r.Int(0, 5),     r.Int(0, 9000), r.Int(0, 3600), r.Int(0, 86400), {}};
    // The list above left the items empty; sixty follow here, numbered 0 to 59 in order.
    for (int i = 0; i < 60; ++i) s.sMineData->items.push_back({i, r.Int(0, 3)});
    s.sResearchData = {r.Int(0, 86400), r.Int(0, 30), r.Int(0, 3), r.Ints(30, 0, 50)};
    s.sMastery = {r.Int(0, 300), r.Ints(25, 0, 30)};
    for (int i = 0; i < 12; ++i) s.sTutorial.push_back({r.Bool(), true});
    auto ge = std::make_shared<GhostEventData>();
    ge->level = r.Int(0, 300);
    ge->weapon = r.Int(0, 40);
    ge->score = r.Int(0, 900000);
    ge->roulette = r.Int(0, 50);
    ge->receivedSuperPrize = r.Bool();
    ge->questPoint = r.Int(0, 900);
    ge->ghostPoint = r.Int(0, 90000);
    ge->bpData = r.Pass();
    ge->quest = r.Ints(10, 0, 100);
    ge->records = r.Ints(10, 0, 900000);
    ge->pRewardState = r.Bools(30);
    ge->sRewardState = r.Bools(30);
    ge->buyLimits = r.Ints(10, 0, 10);
    ge->spinCount = r.Int(0, 300);
    ge->eventTime = 63915500000.0 + r.Real(0, 1);
    ge->dQuest = r.Quests(10);
    for (int i = 0; i < 50; ++i)
        ge->leaders.push_back({static_cast<float>(r.Real(0, 1e6)), r.Int(0, 3600), r.Int(0, 86400)});
    s.sGEData = ge;
    return s;
}

// Built at the first call and then shared. It is const because the benchmarks depend on the same
// contents.
const SaveData& Save() {
    static const SaveData save = LateGameSave();
    return save;
}

// The text comes from our writer, so both readers are timed on the same bytes.
const std::string& SaveText() {
    static const std::string text = engine::json::Write(Save());
    return text;
}

// --- benchmarks -----------------------------------------------------------------------

void BM_WriteOurs(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = engine::json::Write(Save());
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["save_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteOurs);

void BM_WriteNlohmann(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        // Two steps are timed: building the whole tree of JSON values, then printing it.
        std::string text = ToNl(Save()).dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["save_bytes"] = static_cast<double>(bytes);
    // Turns the text size into a throughput. The size is this writer's own, so save_bytes shows
    // whether the two texts differ in length.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteNlohmann);

void BM_ReadOurs(benchmark::State& state) {
    const std::string& text = SaveText();
    for (auto _ : state) {
        // A new save per iteration means no storage is reused from the last read; making and
        // destroying it is part of the time.
        SaveData fresh;
        if (!engine::json::Read(text, fresh)) state.SkipWithError("the save did not read");
        benchmark::DoNotOptimize(fresh);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadOurs);

void BM_ReadNlohmann(benchmark::State& state) {
    const std::string& text = SaveText();
    for (auto _ : state) {
        SaveData fresh;
        // parse throws on malformed text, but this text comes from our own writer. The parsed tree
        // is a temporary that lives until FromNl returns, which is as long as the readers refer to
        // it.
        FromNl(nlohmann::json::parse(text), fresh);
        benchmark::DoNotOptimize(fresh);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadNlohmann);

// Write and store as the clock tick does; the text changes every time, as the play time in
// it does, so each store also keeps the previous text as the backup.
void BM_SaveToDisk(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "waveforge-savebench-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so dir must be a writable string and
    // afterwards holds the name of the directory created.
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    {
        // The inner scope destroys the store before its directory is removed.
        engine::FilePrefs prefs(dir);
        // This copy still shares what the shared pointers point to with Save(). The loop changes
        // sDateValue alone, which is held by value, so the other benchmarks' data stays the same.
        SaveData save = Save();
        size_t bytes = 0;
        for (auto _ : state) {
            save.sDateValue.lastSecondToGame += 1;
            const std::string text = engine::json::Write(save);
            bytes = text.size();
            if (!prefs.Set("auto", text)) {
                state.SkipWithError("the store refused the save");
                break;
            }
        }
        state.counters["save_bytes"] = static_cast<double>(bytes);
    }
    // With an error code, a failed clean-up is ignored instead of throwing out of the benchmark.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
// Timed by the wall clock, because waiting for the disk uses no processor time and would otherwise
// not count.
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
