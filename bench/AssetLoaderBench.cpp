// Throughput of data asset loading: reading fields from parsed JSON, and a
// label load of many small files (read, parse, make, resolve one reference).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/2d/Sprite.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/assets/AssetLoader.h"

namespace {

using namespace Zorvik::Platform;
using Json = nlohmann::ordered_json;

// Carries one field for each kind of value the benchmarks read: integers of two widths, floating
// point, a flag, text, a list, a colour and an asset reference. A new field needs a matching key
// in CurrencyJson to be exercised.
class BenchCurrency : public DataAsset {
public:
    int start = 0;
    std::int64_t cap = 0;
    double refill = 0;
    float weight = 0;
    bool premium = false;
    std::string title;
    std::vector<int> tiers;
    Color tint;
    AssetRef<Sprite> icon;

protected:
    void Read(const AssetReader& in) override {
        in.Read("start", start);
        in.Read("cap", cap);
        in.Read("refill", refill);
        in.Read("weight", weight);
        in.Read("premium", premium);
        in.Read("title", title);
        in.Read("tiers", tiers);
        in.Read("tint", tint);
        in.Read("icon", icon);
    }
};

// Content varies with i so that the files differ: 0 gives start 0 and premium true, 1 gives start
// 1 and premium false. The $type text is the same name BM_LoadLabel registers for BenchCurrency,
// so change both together.
Json CurrencyJson(int i) {
    return Json{{"$type", "BenchCurrency"}, {"start", i},        {"cap", 100000},
                {"refill", 1800.5},         {"weight", 0.5},     {"premium", i % 2 == 0},
                {"title", "Currency " + std::to_string(i)},      {"tiers", {1, 5, 10, 50}},
                {"tint", "#FFAA00"},        {"icon", "icon"}};
}

// BenchCurrency::Read is protected; the benchmark reads through this view.
struct ReadableCurrency : BenchCurrency {
    using BenchCurrency::Read;
};

void BM_ReadFields(benchmark::State& state) {
    DataAssetRegistry types;
    // Parsed form is built once, outside the loop, so the timing covers field reads and not JSON
    // construction.
    const Json doc = CurrencyJson(1);
    for (auto _ : state) {
        // A fresh read state and target each pass keep one iteration's results out of the next;
        // their construction is part of the measured time.
        AssetReadState read;
        ReadableCurrency c;
        c.Read(AssetReader(doc, types, read, "k", "f.json"));
        benchmark::DoNotOptimize(c.start);
    }
}

void BM_LoadLabel(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // The process id keeps benchmark processes running side by side out of each other's
    // directories.
    const auto dir = std::filesystem::temp_directory_path() / ("zorvik-asset-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    Json entries = Json::object();
    // The one sprite that every data entry refers to. It has no labels, so "all" selects just the
    // n data entries and the sprite is reached through their icon field.
    entries["icon"] = {{"kind", "sprite"}, {"shape", "circle"}, {"size", 64}};
    for (int i = 0; i < n; ++i) {
        const std::string file = "data/c" + std::to_string(i) + ".json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything loads it.
        std::ofstream(dir / file) << CurrencyJson(i).dump();
        entries["c" + std::to_string(i)] = {{"kind", "data"}, {"file", file}, {"labels", {"all"}}};
    }
    std::ofstream(dir / "catalog.json") << Json{{"entries", entries}}.dump();

    Log::SetEchoToStderr(false);
    {
        Engine engine;
        auto& loader = engine.Service<AssetLoader>();
        loader.SetContentDirectory(dir);
        loader.Types().Register<BenchCurrency>("BenchCurrency");
        // The frame budget equals the number of labelled entries, because the loop allows a load a
        // single Step before it checks for success.
        loader.SetAssetsPerFrame(n);
        for (auto _ : state) {
            auto op = loader.LoadAssetsByLabel("all");
            engine.Step(1.0 / 60);
            // SkipWithError does not leave the loop body, so the operation is released after a
            // failed load too.
            if (!op->Succeeded()) state.SkipWithError(op->Error().c_str());
            loader.Release(op);
        }
        state.SetItemsProcessed(state.iterations() * n);
    }
    Log::SetEchoToStderr(true);
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_ReadFields);
BENCHMARK(BM_LoadLabel)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
