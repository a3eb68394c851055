/*
 * Checks how the stored level counter moves on after a win, which level index it plays, and how
 * two stored copies of it merge, then how a level is copied out of the table. The counter and
 * merge checks call static functions on plain values, so no engine is needed. Draws come from the
 * shared random generator, which is seeded before use.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "play/level/LevelConfigSO.h"
#include "play/player/LevelProgress.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;

TEST(LevelDataProgressTest, CounterTable) {
    struct Case {
        const char* name;
        int stored;
        int levels;
        int next;       // counter after a win
        int drawFrom;   // playable index range, both ends included
        int drawTo;
    };
    // Below the level count the counter is itself the index, and a negative one counts as 0. From
    // the count on, the index is drawn from 14 up to the last level, or from the later half when
    // there are fewer than 15: 14 levels give 14 / 2 = 7 to 13. An empty table gives 0.
    const Case cases[] = {
        {"missing", 0, 30, 1, 0, 0},
        {"midway", 7, 30, 8, 7, 7},
        {"N - 1", 29, 30, 30, 29, 29},
        {"N", 30, 30, 30, 14, 29},
        {"past N", 45, 30, 30, 14, 29},
        {"below 0", -3, 30, 1, 0, 0},
        {"15 levels", 15, 15, 15, 14, 14},
        {"14 levels: the later half", 14, 14, 14, 7, 13},
        {"one level", 1, 1, 1, 0, 0},
        {"no levels", 3, 0, 0, 0, 0},
    };
    Random::Seed(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelProgress::NextCounter(c.stored, c.levels), c.next);
        std::set<int> seen;
        // The widest range, 14 to 29, has 16 values, so 200 draws are very likely to hit both
        // ends, and the fixed seed makes the outcome repeatable.
        for (int i = 0; i < 200; ++i) seen.insert(LevelProgress::PlayableIndex(c.stored, c.levels));
        EXPECT_EQ(*seen.begin(), c.drawFrom);
        EXPECT_EQ(*seen.rbegin(), c.drawTo);
    }
}

// Two copies of the counter merge by the higher; a copy without a readable
// counter gives way, and with none the key is left to merge on its own.
TEST(LevelDataProgressTest, CountersMergeByTheHigher) {
    using Record = Zorvik::Platform::CloudRecord;
    const Record none, damaged = {{LevelProgress::kCounterKey, std::string("x")}};
    const Record one = {{LevelProgress::kCounterKey, 1}}, five = {{LevelProgress::kCounterKey, 5}};
    // The fields are references, so the records above must outlive the table.
    struct Case {
        const char* name;
        const Record& device;
        const Record& account;
        const Record& merged;
    };
    const Case cases[] = {
        {"the account is further", one, five, five}, {"the device is further", five, one, five},
        {"the device has none", none, one, one},     {"a damaged copy", damaged, one, one},
        {"neither has one", none, damaged, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelProgress::MergeCounters(c.device, c.account), c.merged);
    }
}

TEST(LevelDataProgressTest, TheReplayDrawFollowsTheSeed) {
    std::vector<int> first, second;
    Random::Seed(5);
    // A counter of 40 with 40 levels is in the drawing range; a lower one would give the same
    // index each time and prove nothing about the seed.
    for (int i = 0; i < 20; ++i) first.push_back(LevelProgress::PlayableIndex(40, 40));
    Random::Seed(5);
    for (int i = 0; i < 20; ++i) second.push_back(LevelProgress::PlayableIndex(40, 40));
    EXPECT_EQ(first, second);
}

TEST(LevelDataProgressTest, CopyOfLevelFallsBackToTheFirstLevel) {
    LevelConfigSO config;
    config.levelDatas.resize(3);
    // Times of 100, 101 and 102 tell which level a copy came from.
    for (int i = 0; i < 3; ++i) config.levelDatas[static_cast<std::size_t>(i)].timePlay = 100.0f + static_cast<float>(i);
    struct Case {
        int index;
        float time;
        bool error;
    };
    for (const Case& c : {Case{0, 100.0f, false}, Case{2, 102.0f, false}, Case{3, 100.0f, true}, Case{-1, 100.0f, true}}) {
        SCOPED_TRACE(c.index);
        // A new capture for each case, so an error from an earlier index is not counted again.
        LogCapture log;
        const LevelData copy = config.CopyOfLevel(c.index);
        EXPECT_EQ(copy.timePlay, c.time);
        EXPECT_TRUE(copy.machineData.empty()) << "the null entries are dropped";
        EXPECT_EQ(log.Contains(LogLevel::Error, "outside the level table"), c.error);
    }
    LogCapture log;
    // With no first level to fall back on, the result is a default level with its 300 s.
    EXPECT_EQ(LevelConfigSO().CopyOfLevel(0).timePlay, 300.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "outside the level table of 0 levels"));
}

}  // namespace
}  // namespace Emberlane
