/*
 * Checks that the local analytics client records events once initialised, refuses malformed ones,
 * and can append them to a file as one JSON object per line. A client has to be initialised and a
 * frame stepped before it takes events, which the Init helper does. The tests then read the events
 * back from memory, from the bodies or from the file on disk.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsPlatform.h"
#include "platform/analytics/DesktopAnalytics.h"
#include "platform/analytics/LocalAnalyticsClient.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContentFolder.h"

namespace Zorvik::Platform {
namespace {

using Lines = std::vector<std::string>;

// A file that cannot be opened gives an empty list. The line break at the end of the last line
// does not add an empty entry.
Lines ReadLines(const std::filesystem::path& file) {
    Lines out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class AnalyticsLocalClientTest : public Testing::EngineTest {
protected:
    // Also checks that the callback waits for the next frame. The flag lives on this stack, which
    // holds because the frame is stepped before returning.
    void Init(IAnalyticsClient& client) {
        bool ready = false;
        client.Initialize([&] { ready = true; });
        EXPECT_FALSE(ready);
        StepFrame();
        ASSERT_TRUE(ready);
    }
    Testing::TempContentFolder folder;
};

TEST_F(AnalyticsLocalClientTest, EventsBeforeInitialisationAreDroppedWithAWarning) {
    LocalAnalyticsClient client(engine());
    client.DesignEvent("early", std::nullopt);
    EXPECT_TRUE(client.Events().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "before initialisation"));
    Init(client);
    client.DesignEvent("late", std::nullopt);
    // The early event is gone for good, not queued until initialisation. A body leaves out the
    // time, so it can be compared as fixed text; the time is checked on the event itself.
    EXPECT_EQ(client.Bodies(), Lines{R"({"name":"late","type":"design"})"});
    EXPECT_DOUBLE_EQ(client.Events()[0].time, clock().Now());
}

TEST_F(AnalyticsLocalClientTest, TheDesktopClientAppendsOneJsonLinePerEventToTheDataFolder) {
    const auto file = folder.Path() / "player" / std::string(DesktopAnalytics::kFileName);
    std::filesystem::create_directories(file.parent_path());
    // A line from an earlier run is put in first, so that overwriting the file instead of
    // appending would be noticed: 1 old line and 3 events make 4.
    std::ofstream(file) << R"({"earlier":"run"})" << '\n';

    DesktopAnalytics::Install(engine(), folder.Path() / "player");
    auto& client = engine().Service<AnalyticsPlatform>().Client();
    Init(client);
    client.ProgressionEvent(ProgressionStatus::Complete, {"Level_4", "booster", "InTime"}, 3);
    client.ResourceEvent(ResourceFlow::Sink, "Coin", 100, "Shuffle", "4");
    client.DesignEvent("BuildingComplete", nlohmann::json{{"building_id", "House(Clone)"}}, false);

    const Lines lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], R"({"earlier":"run"})");
    std::vector<nlohmann::json> parsed;
    // Starts at 1 to pass over the earlier line, which has no time field.
    for (std::size_t i = 1; i < lines.size(); ++i) parsed.push_back(nlohmann::json::parse(lines[i]));
    for (auto& j : parsed) EXPECT_DOUBLE_EQ(j.at("time").get<double>(), clock().Now());
    EXPECT_EQ(parsed[0].at("names"), (nlohmann::json{"Level_4", "booster", "InTime"}));
    EXPECT_EQ(parsed[0].at("score"), 3);
    EXPECT_EQ(parsed[1].at("currency"), "Coin");
    EXPECT_EQ(parsed[2].at("fields").at("building_id"), "House(Clone)");
}

TEST_F(AnalyticsLocalClientTest, AnUnwritableFileWarnsOnceAndKeepsTheEventsInMemory) {
    // A regular file stands where the path needs a folder, so the data file cannot be created,
    // whatever the user's permissions are.
    folder.Write("blocker", "a file where a folder should be");
    LocalAnalyticsClient client(engine(), folder.Path() / "blocker" / "analytics.jsonl");
    Init(client);
    client.DesignEvent("a", std::nullopt);
    client.DesignEvent("b", 2.f);
    EXPECT_EQ(client.Events().size(), 2u);
    // Two events but one warning: the failure must not be repeated in the log for every event.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AnalyticsLocalClientTest, AProgressionEventTakesOneToThreeNames) {
    LocalAnalyticsClient client(engine());
    Init(client);
    // No names and four names lie just outside the allowed range of one to three. Both calls are
    // dropped with a warning, which makes the count of 2, and the valid event without a score has
    // no score field.
    client.ProgressionEvent(ProgressionStatus::Start, {}, std::nullopt);
    client.ProgressionEvent(ProgressionStatus::Fail, {"a", "b", "c", "d"}, 1);
    client.ProgressionEvent(ProgressionStatus::Start, {"Level_1"}, std::nullopt);
    EXPECT_EQ(client.Bodies(), Lines{R"({"names":["Level_1"],"status":"Start","type":"progression"})"});
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace Zorvik::Platform
