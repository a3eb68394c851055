/*
 * Checks the level and meal records first as plain values, then as content loaded through the
 * asset loader. The value tests build levels with Machine and Level and look at defaults, cloning,
 * piece counts and meal ids. The asset tests write a catalog and JSON into a temporary folder,
 * point the loader at it and read the table back; the last one loads the shipped tables instead.
 * Throughout, an empty cell and a machine of type None are different things.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "play/level/LevelConfigSO.h"
#include "play/level/LevelTypes.h"
#include "play/level/MealConfigSO.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContentFolder.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;

// The given sets replace the one empty set a new machine starts with, so passing {} leaves a
// machine with no sets at all.
GrillMachineData Machine(GrillMachineType type, std::vector<MealData> sets, int lock = 0) {
    GrillMachineData m;
    m.Type = type;
    m.LockMech = lock;
    m.listSet = std::move(sets);
    return m;
}

// Replaces the twelve empty cells of a new level, so its size is that of the list given; the other
// fields keep their defaults.
LevelData Level(std::vector<std::optional<GrillMachineData>> cells) {
    LevelData level;
    level.machineData = std::move(cells);
    return level;
}

TEST(LevelDataTest, NewRecordsHoldTheirDefaults) {
    const LevelData level;
    EXPECT_EQ(level.machineData.size(), 12u);
    for (const auto& cell : level.machineData) EXPECT_FALSE(cell.has_value());
    EXPECT_EQ(level.timePlay, 300.0f);
    EXPECT_EQ(level.Column, 3);
    EXPECT_FALSE(level.isHaveShipper);
    const GrillMachineData machine;
    ASSERT_EQ(machine.listSet.size(), 1u);
    EXPECT_EQ(machine.listSet[0], MealData{});
}

// Dropping an empty cell moves later ones up: with {a, null, b}, b goes from index 2 to 1. A None
// machine is a real entry and keeps its place.
TEST(LevelDataTest, CloneDropsNullEntriesAndKeepsNoneCells) {
    const auto a = Machine(GrillMachineType::Match3, {{{1, 1, 1}}, {{2, 0, 0}}});
    const auto b = Machine(GrillMachineType::FoodUnLock, {{{3, 3, 0}}}, 3);
    struct Case {
        const char* name;
        std::vector<std::optional<GrillMachineData>> cells;
        std::vector<GrillMachineType> copied;
    };
    const Case cases[] = {
        {"null between", {a, std::nullopt, b}, {GrillMachineType::Match3, GrillMachineType::FoodUnLock}},
        {"None between", {a, Machine(GrillMachineType::None, {}), b},
         {GrillMachineType::Match3, GrillMachineType::None, GrillMachineType::FoodUnLock}},
        {"all null", {std::nullopt, std::nullopt}, {}},
        {"trailing nulls of a new record", {a, std::nullopt, std::nullopt}, {GrillMachineType::Match3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelData source = Level(c.cells);
        // These three values differ from the defaults of 300, 3 and false, so a field left out of
        // the copy would show.
        source.timePlay = 95.0f;
        source.Column = 2;
        source.isHaveShipper = true;
        const LevelData copy = source.Clone();
        // Must stop the case on a mismatch, because the loop below indexes the copy by the
        // expected list.
        ASSERT_EQ(copy.machineData.size(), c.copied.size());
        for (std::size_t i = 0; i < c.copied.size(); ++i) {
            ASSERT_TRUE(copy.machineData[i].has_value());
            EXPECT_EQ(copy.machineData[i]->Type, c.copied[i]);
        }
        EXPECT_EQ(copy.timePlay, 95.0f);
        EXPECT_EQ(copy.Column, 2);
        EXPECT_TRUE(copy.isHaveShipper);
    }
    const LevelData source = Level({a, std::nullopt, b});
    const LevelData copy = source.Clone();
    EXPECT_EQ(*copy.machineData[0], a) << "every set kept, none added";
    EXPECT_EQ(*copy.machineData[1], b);
}

// Edits the copy at three depths, namely a machine field, a piece inside a set and the list of
// sets, since sharing at any one of them would change the source.
TEST(LevelDataTest, CloneIsIndependentOfTheTable) {
    LevelData source = Level({Machine(GrillMachineType::NumberUnlock, {{{1, 2, 3}}}, 4)});
    LevelData copy = source.Clone();
    copy.machineData[0]->LockMech = 0;
    copy.machineData[0]->listSet[0].meals[1] = 9;
    copy.machineData[0]->listSet.push_back({});
    EXPECT_EQ(source.machineData[0]->LockMech, 4);
    EXPECT_EQ(source.machineData[0]->listSet.size(), 1u);
    EXPECT_EQ(source.machineData[0]->listSet[0].meals[1], 2);
}

TEST(LevelDataTest, MealCountCountsThePiecesOfEntriesThatBecomeGrills) {
    // A 0 is an empty slot. The sets hold 2, 3 and 1 pieces, where 1001 and -2 count like plain
    // ids, so the total is 6.
    const std::vector<MealData> mixed{{{1, 1, 0}}, {{1001, 2, 2}}, {{-2, 0, 0}}};
    struct Case {
        const char* name;
        std::vector<std::optional<GrillMachineData>> cells;
        int count;
    };
    // Empty cells and None machines add nothing, even when the None machine lists pieces. The
    // locked and advert grills add theirs: one piece in each of three grills gives 3.
    const Case cases[] = {
        {"frozen and hidden count", {Machine(GrillMachineType::Match3, mixed)}, 6},
        {"null entries count nothing", {std::nullopt, Machine(GrillMachineType::Single, {{{4, 4, 4}}})}, 3},
        {"a None cell makes no grill", {Machine(GrillMachineType::None, {{{5, 5, 5}}})}, 0},
        {"every grill kind counts",
         {Machine(GrillMachineType::WatchAds, {{{1, 0, 0}}}), Machine(GrillMachineType::FoodUnLock, {{{2, 0, 0}}}, 1),
          Machine(GrillMachineType::NumberUnlock, {{{3, 0, 0}}}, 2)},
         3},
        {"a new record", LevelData().machineData, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Level(c.cells).MealCount(), c.count);
    }
}

TEST(LevelDataTest, MealIdsDecode) {
    struct Case {
        int id;
        int kind;
        bool frozen;
        bool hidden;
        bool valid;
    };
    // Plain kinds run to 999 and 0 is a valid empty slot. Above 1000 a piece is frozen, so 1007 is
    // kind 7; a negative id is hidden, so -7 is kind 7 as well. The edges are invalid: 1000 has no
    // kind left, and 2000 and -1000 would mean kind 1000.
    const Case cases[] = {{0, 0, false, false, true},       {7, 7, false, false, true},   {999, 999, false, false, true},
                          {1000, 0, false, false, false},   {1007, 7, true, false, true}, {1999, 999, true, false, true},
                          {2000, 1000, true, false, false}, {-7, 7, false, true, true},   {-1000, 1000, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(MealId::IsFrozen(c.id), c.frozen);
        EXPECT_EQ(MealId::IsHidden(c.id), c.hidden);
        EXPECT_EQ(MealId::IsValid(c.id), c.valid);
        // Kind is checked for valid ids alone; the kind listed in an invalid row is not compared.
        if (c.valid) EXPECT_EQ(MealId::Kind(c.id), c.kind);
    }
}

class LevelAssetTest : public Zorvik::Platform::Testing::EngineTest {
protected:
    // Runs before the test body, so the types that the JSON names in "$type" are registered before
    // a table is loaded.
    LevelAssetTest() { LevelTypes::Register(engine()); }

    // Starts the load, gives it three frames and returns null if it has not succeeded by then.
    // Tests must therefore assert on the pointer before using it.
    template <class T>
    std::shared_ptr<T> Load(const std::string& key) {
        auto op = engine().Service<AssetLoader>().LoadAsset<T>(key);
        StepFrames(3);
        return op->Succeeded() ? op->Result() : nullptr;
    }
};

TEST_F(LevelAssetTest, MealTableFindsAndNumbersItsEntries) {
    Zorvik::Platform::Testing::TempContentFolder content;
    content.WriteCatalog({{"meals", {{"kind", "data"}, {"file", "meals.json"}}},
                          {"pic", {{"kind", "sprite"}, {"glyph", "🍔"}, {"size", 32}}}});
    // The id 5 appears twice and the ids are out of order, so both the lookup and the renumbering
    // have something to decide.
    content.WriteJson("meals.json", {{"$type", "MealConfigSO"},
                                     {"meals", {{{"id", 5}, {"sprite", "pic"}}, {{"id", 2}}, {{"id", 5}}}},
                                     {"HiddenSpr", "pic"}});
    // Must come before Load, since the key is looked up in the catalog of this folder.
    engine().Service<AssetLoader>().SetContentDirectory(content.Path());
    auto meals = Load<MealConfigSO>("meals");
    ASSERT_TRUE(meals);
    // Compares addresses, because the third entry has the same id and comparing ids could not tell
    // the two apart.
    EXPECT_EQ(meals->GetID(5), &meals->meals[0]) << "the first with that id";
    EXPECT_NE(meals->GetID(5)->sprite.Get(), nullptr);
    EXPECT_EQ(meals->GetID(0), nullptr);
    EXPECT_EQ(meals->GetID(3), nullptr);
    EXPECT_NE(meals->HiddenSpr.Get(), nullptr);
    // Numbers the entries by position from 1, whatever they held: 5, 2, 5 becomes 1, 2, 3.
    meals->UpdateID();
    EXPECT_EQ(meals->meals[0].id, 1);
    EXPECT_EQ(meals->meals[1].id, 2);
    EXPECT_EQ(meals->meals[2].id, 3);
}

TEST_F(LevelAssetTest, LevelTableReadsBackWhatItWrites) {
    LevelConfigSO written;
    written.LevelIndexShowTripleRewards = 6;
    // Mixes a frozen piece, a hidden piece, an empty cell, a locked grill and a None machine
    // without sets, so each must survive the trip through JSON.
    LevelData level = Level({Machine(GrillMachineType::Match3, {{{1, 1001, -2}}, {{2, 2, 0}}}), std::nullopt,
                             Machine(GrillMachineType::NumberUnlock, {{{1, 2, 2}}}, 3),
                             Machine(GrillMachineType::None, {})});
    level.timePlay = 120.0f;
    level.isHaveShipper = true;
    written.levelDatas = {level, LevelData()};

    Zorvik::Platform::Testing::TempContentFolder content;
    content.WriteCatalog({{"levels", {{"kind", "data"}, {"file", "levels.json"}}}});
    content.WriteJson("levels.json", written.ToJson());
    engine().Service<AssetLoader>().SetContentDirectory(content.Path());
    auto read = Load<LevelConfigSO>("levels");
    ASSERT_TRUE(read);
    // Reading keeps empty cells in place; it is Clone that drops them. The second level, with
    // nothing but empty cells, checks this too.
    EXPECT_EQ(read->levelDatas, written.levelDatas);
    EXPECT_EQ(read->LevelIndexShowTripleRewards, 6);
    // This field was never set above, so 4 is its default after being written and read.
    EXPECT_EQ(read->GoToLobbyFromLevelIndex, 4);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(LevelAssetTest, DamagedMachineEntriesAreTakenAsNull) {
    Zorvik::Platform::Testing::TempContentFolder content;
    content.WriteCatalog({{"levels", {{"kind", "data"}, {"file", "levels.json"}}}});
    // The first entry is a string rather than an object and becomes an empty cell. The third is an
    // object with a type that does not exist, so the machine stays.
    content.Write("levels.json", R"({"$type": "LevelConfigSO", "levelDatas": [{"machineData": [
        "grill", {"Type": "Match3", "listSet": [{"meals": [1, 1, 1]}]}, {"Type": "Oven"}], "timePlay": 90}]})");
    engine().Service<AssetLoader>().SetContentDirectory(content.Path());
    auto read = Load<LevelConfigSO>("levels");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->levelDatas.size(), 1u);
    const auto& cells = read->levelDatas[0].machineData;
    // The damaged entry is not removed, so the later cells keep their indices.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FALSE(cells[0].has_value());
    EXPECT_EQ(cells[1]->Type, GrillMachineType::Match3);
    EXPECT_EQ(cells[2]->Type, GrillMachineType::None) << "an unknown type keeps the default";
    EXPECT_EQ(read->levelDatas[0].timePlay, 90.0f);
    // Two warnings for two damaged entries; the good one between them adds none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(LevelAssetTest, FrozenLevelsAreListed) {
    LevelConfigSO config;
    // In level 1 the frozen 1002 sits behind an empty cell, in the second set of its grill, so the
    // search has to skip the gap and go past the first set. Level 2 holds the near misses: -1001
    // is hidden, and 1000 is the edge that does not count as frozen.
    config.levelDatas = {Level({Machine(GrillMachineType::Match3, {{{1, 1, 1}}})}),
                         Level({std::nullopt, Machine(GrillMachineType::Single, {{{1, 0, 0}}, {{0, 1002, 0}}})}),
                         Level({Machine(GrillMachineType::Match3, {{{-1001, 1000, 0}}})})};
    config.CheckIceFoodLevel();
    EXPECT_FALSE(log.Contains("Level Index 0 has Ice food"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Level Index 1 has Ice food"));
    EXPECT_FALSE(log.Contains("Level Index 2 has Ice food")) << "1000 and hidden ids are not frozen";
}

TEST_F(LevelAssetTest, ShippedTablesLoadThroughTheCatalog) {
    auto meals = Load<MealConfigSO>("meals.config");
    auto levels = Load<LevelConfigSO>("levels.config");
    ASSERT_TRUE(meals);
    ASSERT_TRUE(levels);
    EXPECT_GE(meals->meals.size(), 24u);
    for (std::size_t i = 0; i < meals->meals.size(); ++i) {
        SCOPED_TRACE(i);
        // Ids must follow the position from 1, so the entry at index 0 has id 1; this is the
        // numbering UpdateID would give.
        EXPECT_EQ(meals->meals[i].id, static_cast<int>(i) + 1);
        EXPECT_NE(meals->meals[i].sprite.Get(), nullptr);
    }
    EXPECT_NE(meals->HiddenSpr.Get(), nullptr);
    // A lower bound, so levels can be added without touching the test.
    EXPECT_GE(levels->levelDatas.size(), 40u);
    // Covers the loading of both tables, so a single damaged entry that was merely warned about
    // still fails here.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace Emberlane
