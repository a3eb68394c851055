/*
 * Checks that a mission keeps its progress and claimed flag in one JSON record under its saveKey,
 * which is set before Initialize loads it. One half loads missing, sound and damaged records; the
 * other changes both values and compares the exact text saved.
 */
#include <memory>
#include <optional>
#include <string>

#include "economy/currency/GameMission.h"
#include "tests/economy/EconomyTestSupport.h"

namespace Zorvik::Features {
namespace {

using namespace Platform;
using EconomyTesting::Journal;

class TenWins final : public GameMission {
public:
    std::string GetDescription() const override { return "Win 10 levels"; }
    std::string GetMissionName() const override { return "Ten wins"; }
    int Requirement() const override { return 10; }
};

class GameMissionTest : public Platform::Testing::EngineTest {
protected:
    GameMissionTest() { EconomyTesting::UseRecordingStore(engine(), journal); }
    Journal journal;
};

TEST_F(GameMissionTest, RecordUnderItsOwnKeyWrittenOnEveryChange) {
    // Used both as stored input and as expected output, so it also pins the member order and the
    // two-space indent.
    const std::string record3 = "{\n  \"progress\": 3,\n  \"claimed\": false\n}";
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        int progress;
        bool warned;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, 0, false},
        {"a record", record3, 3, false},
        {"damaged", "{\"progress\": 3", 0, true},
        {"a member missing", "{\"progress\": 3}", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine().Prefs().DeleteAll();
        log.Clear();
        if (c.stored) engine().Prefs().SetString("wins", *c.stored);
        TenWins mission;
        mission.saveKey = "wins";
        // Cleared after the record is planted, so the two writes counted below come from
        // Initialize alone.
        journal.clear();
        mission.Initialize();
        EXPECT_EQ(mission.CurrentProgress().Value(), c.progress);
        EXPECT_FALSE(mission.IsClaimed().Value());
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warned ? 1 : 0);
        EXPECT_EQ(journal.size(), 2u) << "written right after loading, once per value";
    }
    TenWins mission;
    mission.saveKey = "wins";
    mission.Initialize();
    journal.clear();
    mission.IncreaseProgress(3);
    mission.IsClaimed().SetValue(true);
    // Each change rewrites the whole record: the claim saves progress 3 again beside the new flag.
    EXPECT_EQ(journal, (Journal{"save wins=" + record3, "save wins={\n  \"progress\": 3,\n  \"claimed\": true\n}"}));
}

}  // namespace
}  // namespace Zorvik::Features
