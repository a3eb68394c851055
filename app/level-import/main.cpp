// level-import SHEET.csv OUT.json [--meals MEALS.json] [--solve] [--check-ice] [--update-id]
//
// Reads the level sheet into the level table file OUT.json. With --meals the
// levels are checked against that meal table, with --solve each is also
// solved. A sheet that breaks the format or holds no level, a level the game
// could not end (no meal to serve, no time) or whose grills its board cannot
// show, or a level that cannot be won or that the solver cannot decide
// within its budget, is refused and no file is written. --check-ice lists
// the levels with frozen pieces; --update-id numbers the meal table's
// entries 1, 2, 3, ... in order and writes it back with the table.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "play/board/BoardLayout.h"
#include "play/level/LevelChecker.h"
#include "play/level/LevelConfigSO.h"
#include "play/level/LevelSolver.h"

namespace {

using Json = nlohmann::ordered_json;
using Emberlane::LevelConfigSO;

bool ReadText(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    const auto temp = std::filesystem::path(path.string() + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!(out << text)) return false;
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    return !error;
}

std::optional<Json> ReadJson(const std::filesystem::path& path) {
    std::string text;
    if (!ReadText(path, text)) return std::nullopt;
    Json doc = Zorvik::Platform::JsonText::Parse<Json>(text);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

int Usage() {
    std::cerr << "usage: level-import SHEET.csv OUT.json [--meals MEALS.json] [--solve] [--check-ice] [--update-id]\n";
    return 2;
}

// The meal table file and its ids, renumbered when asked (written back only
// once the whole run has passed).
struct MealTable {
    Json doc;
    std::set<int> ids;
};

std::optional<MealTable> ReadMeals(const std::filesystem::path& path, bool renumber) {
    auto meals = ReadJson(path);
    if (!meals || !meals->is_object() || !(*meals)["meals"].is_array()) {
        std::cerr << path.string() << ": not a meal table\n";
        return std::nullopt;
    }
    MealTable table{std::move(*meals), {}};
    int next = 1;
    for (auto& meal : table.doc["meals"]) {
        if (!meal.is_object()) continue;
        if (renumber) meal["id"] = next++;
        if (meal["id"].is_number_integer()) table.ids.insert(meal["id"].get<int>());
    }
    return table;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::filesystem::path sheetPath = argv[1], outPath = argv[2];
    std::filesystem::path mealsPath;
    bool solve = false, checkIce = false, updateId = false;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--meals" && i + 1 < argc) mealsPath = argv[++i];
        else if (arg == "--solve") solve = true;
        else if (arg == "--check-ice") checkIce = true;
        else if (arg == "--update-id") updateId = true;
        else return Usage();
    }
    if ((updateId || solve) && mealsPath.empty()) return Usage();

    std::string sheet;
    if (!ReadText(sheetPath, sheet)) {
        std::cerr << sheetPath.string() << ": cannot read\n";
        return 1;
    }
    LevelConfigSO config;
    config.csvFile = sheetPath.filename().string();
    if (auto old = ReadJson(outPath); old && old->is_object()) {
        if ((*old)["LevelIndexShowTripleRewards"].is_number_integer())
            config.LevelIndexShowTripleRewards = (*old)["LevelIndexShowTripleRewards"].get<int>();
        if ((*old)["GoToLobbyFromLevelIndex"].is_number_integer())
            config.GoToLobbyFromLevelIndex = (*old)["GoToLobbyFromLevelIndex"].get<int>();
        if ((*old)["csvFile"].is_string()) config.csvFile = (*old)["csvFile"].get<std::string>();
    }
    // The board the game lays out, from the look in its own content folder.
    const auto board =
        Emberlane::BoardLayout::OfContent(Zorvik::Platform::AssetLoader::DefaultContentDirectory()).Limits();
    if (!config.LoadExcelData(sheet, board)) return 1;
    std::cout << "Read " << config.levelDatas.size() << " levels from " << sheetPath.string() << "\n";
    if (checkIce) config.CheckIceFoodLevel();

    bool refused = false;
    std::optional<MealTable> meals;
    if (!mealsPath.empty()) {
        meals = ReadMeals(mealsPath, updateId);
        if (!meals) return 1;
        const Emberlane::LevelChecker checker(meals->ids);
        for (std::size_t i = 0; i < config.levelDatas.size(); ++i)
            for (const std::string& problem : checker.Check(config.levelDatas[i])) {
                std::cerr << "level " << i + 1 << ": " << problem << "\n";
                refused = true;
            }
    }
    if (solve && !refused) {
        const Emberlane::LevelSolver solver;
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < config.levelDatas.size(); ++i) {
            const auto result = solver.Solve(config.levelDatas[i]);
            if (!result.solved) {
                std::cerr << "level " << i + 1 << ": " << result.Verdict() << "\n";
                refused = true;
            }
        }
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::cout << "Searched " << config.levelDatas.size() << " levels in " << ms << " ms" << std::endl;
    }
    if (refused) {
        std::cerr << "Refused: " << outPath.string() << " is unchanged\n";
        return 1;
    }
    if (updateId && !WriteText(mealsPath, meals->doc.dump(2) + "\n")) {
        std::cerr << mealsPath.string() << ": cannot write\n";
        return 1;
    }
    if (!WriteText(outPath, config.ToJson().dump(2) + "\n")) {
        std::cerr << outPath.string() << ": cannot write\n";
        return 1;
    }
    std::cout << "Wrote " << outPath.string() << "\n";
    return 0;
}
