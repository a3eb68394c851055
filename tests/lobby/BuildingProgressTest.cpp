/*
 * Boots the lobby on stored records and checks how building progress is read, advanced and saved.
 * A building's record holds one brick count per part, and the manager's record holds the
 * building's index and whether the last one is done. Bricks raise a part's count, a landing shows
 * it, a completed part pays its rewards, and a completed building lets the manager move to the
 * next. Tests seed the store through the function given to Start, then compare the saved text
 * exactly, so a change in key order or spacing fails them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/inventory/InventoryManager.h"
#include "economy/rewards/GameItemReward.h"
#include "lobby/buildings/Building.h"
#include "lobby/buildings/BuildingManager.h"
#include "lobby/events/LobbyEvents.h"
#include "lobby/screens/BuildingUI.h"
#include "tests/support/BootedLobby.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ShownToasts.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;

// The shipped sequence: the Bakery (10, 15, 20, 25 bricks), the Cafe and
// the Lighthouse.
class BuildingProgressTest : public Testing::BootedLobby<Zorvik::Platform::Testing::EngineTest> {
protected:
    std::vector<int> PartBricks() {
        std::vector<int> out;
        for (auto& p : CurrentBuilding().buildingParts) out.push_back(p->CurrentBricks());
        return out;
    }
    // A part is shown when it is finished or is the current one. With counts 0, 15, 0, 0 the first
    // is current and the second finished, so the result is true, true, false, false.
    std::vector<bool> PartsShown() {
        std::vector<bool> out;
        for (auto& p : CurrentBuilding().buildingParts) out.push_back(p->gameObject().ActiveSelf());
        return out;
    }
};

// One boot: the two stored records, then what the lobby must hold after it. The expected values
// also serve to build the text that must be saved.
struct StoredCase {
    const char* name;
    std::string manager;  // stored "BuildingManager", none when empty
    std::string bakery;   // stored "Building_Bakery(Clone)", none when empty
    std::string building;
    int index;
    bool last;
    std::vector<int> bricks;
    int partIndex;
    std::vector<bool> shown;
    // Part of a message expected as an error or a warning; null when no message is checked.
    const char* logged;
};

// In each row the stored counts are fitted to the building's parts: missing ones become 0 and
// extra ones, such as the fifth entry 9, are dropped. A damaged count costs just its own entry.
// 4294967296 is 2^32, which cut down to 32 bits would look like a valid 0, so it belongs with the
// damaged ones. An index of 7 ends at the last building, index 2, with the last-building flag set
// although the record said false.
const StoredCase kStoredCases[] = {
    {"a fresh start", "", "", "Bakery(Clone)", 0, false, {0, 0, 0, 0}, 0, {true, false, false, false}, nullptr},
    {"mid-part", "", R"({"buildingPartCurrentBricks":[10,7,0,0]})", "Bakery(Clone)", 0, false, {10, 7, 0, 0}, 1,
     {true, true, false, false}, nullptr},
    {"fewer entries than parts", "", R"({"buildingPartCurrentBricks":[10]})", "Bakery(Clone)", 0, false,
     {10, 0, 0, 0}, 1, {true, true, false, false}, nullptr},
    {"a later part finished first: the first unfinished is current", "",
     R"({"buildingPartCurrentBricks":[0,15,0,0,9]})", "Bakery(Clone)", 0, false, {0, 15, 0, 0}, 0,
     {true, true, false, false}, nullptr},
    {"a record that is not JSON", "", "{oops", "Bakery(Clone)", 0, false, {0, 0, 0, 0}, 0,
     {true, false, false, false}, "is not a record and is read as missing"},
    {"a negative count among valid ones: it reads as 0, the others are kept", "",
     R"({"buildingPartCurrentBricks":[10,-3,7,0]})", "Bakery(Clone)", 0, false, {10, 0, 7, 0}, 1,
     {true, true, false, false}, "holds a damaged count (-3) at 1; it is read as 0"},
    {"counts that are not whole numbers", "", R"({"buildingPartCurrentBricks":[10,"x",2.5,4294967296]})",
     "Bakery(Clone)", 0, false, {10, 0, 0, 0}, 1, {true, true, false, false}, "holds a damaged count (2.5) at 2"},
    {"the second building", R"({"currentBuildingIndex":1,"isLastBuildingCompleted":false})", "", "Cafe(Clone)", 1,
     false, {0, 0, 0, 0}, 0, {true, false, false, false}, nullptr},
    {"an index below 0", R"({"currentBuildingIndex":-2,"isLastBuildingCompleted":false})", "", "Bakery(Clone)", 0,
     false, {0, 0, 0, 0}, 0, {true, false, false, false}, "is below 0 and is read as 0"},
    {"a manager record that is not JSON", "[1,2", "", "Bakery(Clone)", 0, false, {0, 0, 0, 0}, 0,
     {true, false, false, false}, "is not a record"},
    {"an index past the end", R"({"currentBuildingIndex":7,"isLastBuildingCompleted":false})", "",
     "Lighthouse(Clone)", 2, true, {0, 0, 0, 0, 0}, 0, {true, false, false, false, false}, nullptr},
};

class StoredProgressTest : public BuildingProgressTest, public ::testing::WithParamInterface<StoredCase> {};

// What the lobby runs on is read back, reconciled, and written back at once.
TEST_P(StoredProgressTest, IsReadBackAndWrittenAtCreation) {
    const StoredCase& c = GetParam();
    SCOPED_TRACE(c.name);

    Start(0, [&](CloudKeyValueStore& s) {
        // An empty field leaves its key unset, so the lobby meets a missing record and not an
        // empty text.
        if (!c.manager.empty()) s.SetString("BuildingManager", c.manager);
        if (!c.bakery.empty()) s.SetString("Building_Bakery(Clone)", c.bakery);
    });
    // The checks below go through the current building, so a null one has to stop the test here.
    ASSERT_NE(Manager().CurrentBuilding(), nullptr);
    EXPECT_EQ(CurrentBuilding().gameObject().Name(), c.building);
    EXPECT_EQ(Manager().CurrentBuildingIndex(), c.index);
    EXPECT_EQ(Manager().IsLastBuildingCompleted(), c.last);
    EXPECT_EQ(PartBricks(), c.bricks);
    EXPECT_EQ(CurrentBuilding().CurrentBuildingPartIndex(), c.partIndex);
    EXPECT_EQ(PartsShown(), c.shown);
    if (c.logged) EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged) || log.Contains(LogLevel::Warning, c.logged));
    // What the lobby runs on is written back at once.
    const std::string key = "Building_" + c.building;
    std::string bricks;
    // Joins the counts with commas and none in front: 10, 7, 0, 0 becomes "10,7,0,0". The saved
    // record is thus compared with the corrected counts, not with the seeded text.
    for (int b : c.bricks) bricks += (bricks.empty() ? "" : ",") + std::to_string(b);
    EXPECT_EQ(Saved().GetString(key), R"({"buildingPartCurrentBricks":[)" + bricks + "]}");
    EXPECT_EQ(Saved().GetString("BuildingManager"),
              "{\"currentBuildingIndex\":" + std::to_string(c.index) +
                  ",\"isLastBuildingCompleted\":" + (c.last ? "true" : "false") + "}");
}

// Tests are named by row number because the row names hold spaces and punctuation, which a test
// name may not; the trace in the test body prints the readable name.
INSTANTIATE_TEST_SUITE_P(Records, StoredProgressTest, ::testing::ValuesIn(kStoredCases),
                         [](const auto& info) { return std::to_string(info.index); });

// The part's count rises at launch; a landing shows it (fill, label), and
// only a landing on the part's own object counts.
TEST_F(BuildingProgressTest, ALandingShowsTheCountOnItsOwnPartOnly) {
    // 4 of the Foundation's 10 bricks, so the fill starts at 0.4.
    Start(0, [](CloudKeyValueStore& s) { s.SetString("Building_Bakery(Clone)", R"({"buildingPartCurrentBricks":[4]})"); });
    BuildingPart& part = *CurrentBuilding().CurrentBuildingPart();
    std::vector<std::string> added;
    auto listen = LobbyEvents::OnBrickAdded().Subscribe([&](const Handle<BuildingPart>& p) { added.push_back(p->Name()); });
    // Raises the count to 5 without touching the view. The fill must stay at 0.4 through the next
    // two events, one with an empty handle and one for another part.
    part.SetCurrentBricks(5);
    LobbyEvents::OnBrickReachToTarget().OnNext(Handle<GameObject>());
    LobbyEvents::OnBrickReachToTarget().OnNext(Handle<GameObject>(CurrentBuilding().buildingParts[1]->gameObject()));
    EXPECT_TRUE(added.empty());
    EXPECT_FLOAT_EQ(part.frontLayer->FillAmount(), 0.4f);
    LobbyEvents::OnBrickReachToTarget().OnNext(Handle<GameObject>(part.gameObject()));
    EXPECT_EQ(added, std::vector<std::string>{"Foundation"});
    EXPECT_FLOAT_EQ(part.frontLayer->FillAmount(), 0.5f);
    // The label counts down what is still needed: 10 - 5 = 5.
    EXPECT_EQ(part.neededBricksText->Text(), "5 <sprite name=\"brick\">");
    EXPECT_EQ(Saved().GetString("Building_Bakery(Clone)"), R"({"buildingPartCurrentBricks":[5,0,0,0]})");
}

// A finished part: effect, rewards at once, the event, its building's record
// and only then the synchronisation.
TEST_F(BuildingProgressTest, AFinishedPartPaysItsRewardsAndIsSavedBeforeTheSync) {
    Start(0);
    // Started after the boot, so the boot's own saves are not in the journal. The listener below
    // writes into the same journal, which puts the event, the saves and the synchronisation in one
    // order.
    JournalSaves();
    BuildingPart& part = *CurrentBuilding().CurrentBuildingPart();
    const int coins = Currency("Coin").Value();
    int completed = 0;
    auto listen = LobbyEvents::OnBuildingPartCompleted().Subscribe([&](const Handle<BuildingPart>&) {
        ++completed;
        journal.push_back("event");
    });
    part.SetCurrentBricks(10);
    ASSERT_TRUE(part.CheckIsCompleted());
    part.Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Currency("Coin").Value(), coins + 20);
    const auto event = std::find(journal.begin(), journal.end(), "event");
    // The search starts at the event, so a record saved before it does not count. If the event
    // never came, this search begins at the end and the assertion below fails.
    const auto record = std::find(event, journal.end(), R"(save Building_Bakery(Clone)={"buildingPartCurrentBricks":[10,0,0,0]})");
    ASSERT_NE(record, journal.end());
    EXPECT_NE(std::find(record, journal.end(), "sync"), journal.end());
    // A search that finds nothing returns its end, here the record itself, so this holds when no
    // synchronisation came before the record.
    EXPECT_EQ(std::find(journal.begin(), record, "sync"), record);
    EXPECT_FLOAT_EQ(part.frontLayer->FillAmount(), 1.f);
}

// A part whose booster reward the inventory has no room for pays the rest,
// keeps the booster at its cap and names it in one toast.
TEST_F(BuildingProgressTest, ARewardWithNoRoomIsToldAndTheRestPaid) {
    // Each item is stored as JSON text inside the outer JSON, hence the escaped quotes. 999 is the
    // most the inventory holds of this item.
    Start(0, [](CloudKeyValueStore& s) { s.SetString("inventory_items", R"({"AutoPack":"{\"Quantity\":999}"})"); });
    auto* inventory = Zorvik::Features::Inventory::InventoryManager::Instance();
    ASSERT_NE(inventory->GetItemById("AutoPack"), nullptr);
    ASSERT_EQ(inventory->GetItemById("AutoPack")->Quantity(), 999);
    BuildingPart& part = *CurrentBuilding().CurrentBuildingPart();
    // Added behind the part's own rewards, which are worth 20 coins; the full booster must not
    // keep those from being paid.
    part.rewards.push_back(std::make_shared<Zorvik::Features::Rewards::GameItemReward>(
        inventory->GetItemDefinitionById("AutoPack"), 1));
    const int coins = Currency("Coin").Value();
    part.SetCurrentBricks(10);
    ASSERT_TRUE(part.CheckIsCompleted());
    part.Complete();
    EXPECT_EQ(Currency("Coin").Value(), coins + 20);
    EXPECT_EQ(inventory->GetItemById("AutoPack")->Quantity(), 999);
    EXPECT_EQ(Zorvik::Testing::ShownToasts(world()), std::vector<std::string>{"You can't hold more Auto Pack"});
}

// Moving on part by part, then to the next building, then past the last one.
TEST_F(BuildingProgressTest, NextPartNextBuildingAndTheLastBuilding) {
    Start(0, [](CloudKeyValueStore& s) {
        s.SetString("BuildingManager", R"({"currentBuildingIndex":1,"isLastBuildingCompleted":false})");
        // The last part needs 55 bricks and has 54, so one more finishes the Cafe, and the load
        // itself has no completion to announce.
        s.SetString("Building_Cafe(Clone)", R"({"buildingPartCurrentBricks":[25,35,45,54]})");
    });
    std::vector<std::string> events;
    CompositeSubscription listen;
    listen.Add(LobbyEvents::OnBuildingReadyToBuild().Subscribe([&](const Handle<Building>& b) { events.push_back("ready " + b->Name()); }));
    listen.Add(LobbyEvents::OnBuildingFullyCompleted().Subscribe([&](const Handle<Building>& b) { events.push_back("done " + b->Name()); }));
    listen.Add(LobbyEvents::OnLastBuildingCompleted().Subscribe([&](const bool&) { events.push_back("last"); }));

    Building& cafe = CurrentBuilding();
    EXPECT_EQ(cafe.CurrentBuildingPartIndex(), 3);
    cafe.buildingParts[3]->SetCurrentBricks(55);
    cafe.buildingParts[3]->CheckIsCompleted();
    // With no unfinished part left, this announces the building as done and leaves no current
    // part. It does not load the next building; the manager does that in a separate step below.
    cafe.GetNextBuildingPart();
    EXPECT_EQ(events, std::vector<std::string>{"done Cafe(Clone)"});
    EXPECT_EQ(cafe.CurrentBuildingPart(), nullptr);
    EXPECT_TRUE(Find("LobbyCanvas/BuildingPlot/Cafe(Clone)/Finished")->ActiveSelf());
    EXPECT_EQ(Saved().GetString("Building_Cafe(Clone)"), R"({"buildingPartCurrentBricks":[25,35,45,55]})");

    events.clear();
    Manager().CheckToLoadNextBuilding();
    // The next building needs frames to load and the old one to be released. From here on cafe
    // refers to a released object and must not be used, so the Cafe is looked up by its path
    // instead.
    StepFrames(3);
    EXPECT_EQ(events, std::vector<std::string>{"ready Lighthouse(Clone)"});
    EXPECT_EQ(Find("LobbyCanvas/BuildingPlot/Cafe(Clone)"), nullptr);  // released
    EXPECT_EQ(CurrentBuilding().gameObject().Name(), "Lighthouse(Clone)");
    EXPECT_EQ(Saved().GetString("BuildingManager"), R"({"currentBuildingIndex":2,"isLastBuildingCompleted":false})");
    EXPECT_TRUE(log.Contains("Building 1 completed!"));

    events.clear();
    // No brick has been placed in the Lighthouse, yet the manager moves on: this call does not
    // look at the building's parts, so the caller decides when to make it. With no building after
    // index 2, the index stays and the flag is set.
    Manager().CheckToLoadNextBuilding();
    StepFrames(2);
    EXPECT_EQ(events, std::vector<std::string>{"last"});
    EXPECT_TRUE(Manager().IsLastBuildingCompleted());
    EXPECT_EQ(Manager().CurrentBuildingIndex(), 2);
    EXPECT_EQ(Saved().GetString("BuildingManager"), R"({"currentBuildingIndex":2,"isLastBuildingCompleted":true})");
}

// A load that a later one replaces before it is in (progress a
// synchronisation brings in while the lobby's building loads) leaves the
// later one standing, not failed.
TEST_F(BuildingProgressTest, ALoadReplacedBeforeItIsInDoesNotFailTheOneAfterIt) {
    Start(0);
    Manager().CheckToLoadNextBuilding();
    // No frame passes between the two calls, so the Cafe's load is still under way when the index
    // goes from 1 to 2. The Cafe must not turn up in the plot afterwards.
    Manager().CheckToLoadNextBuilding();
    StepFrames(3);
    EXPECT_EQ(CurrentBuilding().gameObject().Name(), "Lighthouse(Clone)");
    EXPECT_FALSE(Manager().LoadFailed());
    EXPECT_EQ(Find("LobbyCanvas/BuildingPlot/Cafe(Clone)"), nullptr);
}

TEST_F(BuildingProgressTest, AFinishedBuildingAnnouncesItselfWhenLoaded) {
    // All four parts are at their full counts, so the load ends in the completed message and the
    // popup, and the usual success message is not logged.
    Start(0, [](CloudKeyValueStore& s) { s.SetString("Building_Bakery(Clone)", R"({"buildingPartCurrentBricks":[10,15,20,25]})"); });
    EXPECT_TRUE(log.Contains("Building 0 is already completed!"));
    EXPECT_FALSE(log.Contains("Successfully loaded building 0"));
    EXPECT_EQ(CurrentBuilding().CurrentBuildingPart(), nullptr);
    EXPECT_TRUE(Active("FullyCompletedPopup"));
}

// A second manager in the scene removes itself and leaves the first.
TEST_F(BuildingProgressTest, ASecondManagerRemovesItself) {
    Start(0);
    BuildingManager* first = BuildingManager::Instance();
    auto& second = engine().CreateObject("Second").AddComponent<BuildingManager>();
    // The whole object goes within this frame, not just its manager, so second must not be used
    // after it.
    StepFrame();
    EXPECT_EQ(BuildingManager::Instance(), first);
    EXPECT_EQ(engine().GetWorld().FindObject("Second"), nullptr);
    (void)second;
}

}  // namespace
}  // namespace Emberlane
