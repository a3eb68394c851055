/*
 * Presses the lobby's build button and follows each brick from the balance, through the air, into
 * the part and its saved record. A brick is paid and counted in the part at launch, while the fill
 * and the part's completion wait for landings. The lobby context counts the bricks in the air,
 * which is how tests tell a launched brick from a landed one. Open must come first in a test,
 * since the helpers look up objects of the booted lobby.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/build/HoldToBuildBtn.h"
#include "lobby/build/MoveToTarget.h"
#include "lobby/events/LobbyEvents.h"
#include "lobby/states/LobbyContext.h"
#include "platform/analytics/AnalyticsPlatform.h"
#include "platform/analytics/LocalAnalyticsClient.h"
#include "tests/support/BootedLobby.h"
#include "tests/support/EngineTest.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;

constexpr const char* kButton = "LobbyCanvas/BuildingPanel/HoldToBuildButton";
constexpr const char* kRecord = "Building_Bakery(Clone)";

// Holding the build button over the Bakery's first part (10 bricks).
class HoldToBuildTest : public Testing::BootedLobby<Zorvik::Platform::Testing::EngineTest> {
protected:
    // Boots with `bricks` held and `placed` already in the first part, and
    // waits until the part has popped in.
    void Open(int bricks, int placed = 0) {
        // The record names just the first part; the other three are read as 0 and appear once it
        // is saved again.
        Start(bricks, [placed](CloudKeyValueStore& s) {
            s.SetString(kRecord, R"({"buildingPartCurrentBricks":[)" + std::to_string(placed) + "]}");
        });
        StepSeconds(1);
        ASSERT_EQ(State(), "Building");
        ASSERT_TRUE(Active(kButton));
        ASSERT_TRUE(Part().IsReadyToBuild());
    }
    // The first part by index, not the current one, so checks made after it completes still look
    // at the same part.
    BuildingPart& Part() { return *CurrentBuilding().buildingParts[0]; }
    HoldToBuildBtn& Button() { return *Find(kButton)->GetComponent<HoldToBuildBtn>(); }
    LobbyContext& Context() { return *Machine().GetComponent<LobbyContext>(); }
    int Bricks() { return Currency("Brick").Value(); }
    void Press() {
        Pointer().Press(PixelOf(kButton));
        StepFrame();
    }
    void Release() {
        Pointer().Release(PixelOf(kButton));
        StepFrame();
    }
    void LeaveButton() {
        // Moves off the button without releasing, so the press itself goes on.
        Pointer().MoveTo(PixelOf(kButton) + Vec2{0, -200});
        StepFrame();
    }
    std::string Saved0() { return Saved().GetString(kRecord); }
};

enum class End { Release, Exit };

// Launches come at 0, 0.5 and 1.0 s, so a hold of 1.2 s pays three. The flag is read just before
// the press ends: running out of bricks clears it, but a part that is full leaves it set until the
// release.
struct HoldCase {
    const char* name;
    int bricks, placed;
    double holdSeconds;
    End end;
    int paid;
    bool generatingBeforeTheEnd;
};

const HoldCase kHoldCases[] = {
    {"a balance of one brick", 1, 0, 2, End::Release, 1, false},
    {"three needed with ten held, for 5 s: the rest of the press is swallowed", 10, 7, 5, End::Release, 3, true},
    {"released after 1.2 s", 10, 0, 1.2, End::Release, 3, true},
    {"the pointer leaves after 1.2 s and stays held", 10, 0, 1.2, End::Exit, 3, true},
    {"too few bricks", 2, 0, 3, End::Release, 2, false},
};

class HoldCaseTest : public HoldToBuildTest, public ::testing::WithParamInterface<HoldCase> {};

// Exactly the bricks paid are launched, land and are counted and saved.
TEST_P(HoldCaseTest, PaysLaunchesAndCountsTheSameBricks) {
    const HoldCase& c = GetParam();
    SCOPED_TRACE(c.name);
    Open(c.bricks, c.placed);
    Press();
    StepSeconds(c.holdSeconds);
    EXPECT_EQ(Button().IsGenerating(), c.generatingBeforeTheEnd);
    if (c.end == End::Release) {
        Release();
    } else {
        LeaveButton();
        // Long enough for four more launches, so a button that kept working after the pointer left
        // would pay more than three.
        StepSeconds(2);  // still pressed, outside the button
    }
    EXPECT_FALSE(Button().IsGenerating());
    EXPECT_EQ(c.bricks - Bricks(), c.paid);
    // The payment is checked before this wait and the count after it, so a brick lost or counted
    // twice in the air shows up as a difference.
    StepSeconds(2);  // every brick lands
    EXPECT_EQ(Context().FlyingBricksCount(), 0);
    EXPECT_EQ(Part().CurrentBricks(), c.placed + c.paid);
    EXPECT_EQ(Saved0(), R"({"buildingPartCurrentBricks":[)" + std::to_string(c.placed + c.paid) + ",0,0,0]}");
    EXPECT_FLOAT_EQ(Part().frontLayer->FillAmount(), static_cast<float>(c.placed + c.paid) / 10.f);
}

INSTANTIATE_TEST_SUITE_P(Presses, HoldCaseTest, ::testing::ValuesIn(kHoldCases),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(HoldToBuildTest, OneBrickAtOnceThenOnePerHalfSecond) {
    Open(10);
    Press();
    EXPECT_EQ(Bricks(), 9);
    EXPECT_EQ(Part().CurrentBricks(), 1);
    // The checks stand just before and after the half-second mark: nothing new at 0.45 s, a second
    // brick by 0.55 s and a third by 1.05 s.
    StepSeconds(0.45);
    EXPECT_EQ(Bricks(), 9);
    StepSeconds(0.1);
    EXPECT_EQ(Bricks(), 8);
    StepSeconds(0.5);
    EXPECT_EQ(Bricks(), 7);
}

// The part is full at its last launch but completes only when the last
// brick in the air lands.
TEST_F(HoldToBuildTest, APartCompletesWhenItsLastBrickLands) {
    Open(12);
    const int coins = Currency("Coin").Value();
    Press();
    while (Part().CurrentBricks() < 10) StepFrame();
    EXPECT_TRUE(Context().HasFlyingBricks());
    EXPECT_FALSE(Part().IsCompleted());
    EXPECT_FALSE(Active("BuildingPartCompletePopup"));
    // Steps frame by frame, so completing even one frame before the last landing fails. The button
    // is still held here, and the two bricks left at the end show that a full part takes no more.
    while (Context().HasFlyingBricks()) {
        EXPECT_FALSE(Part().IsCompleted());
        StepFrame();
    }
    EXPECT_TRUE(Part().IsCompleted());
    EXPECT_TRUE(Active("BuildingPartCompletePopup"));
    EXPECT_EQ(Currency("Coin").Value(), coins + 20);
    Release();
    EXPECT_EQ(Bricks(), 2);
    EXPECT_EQ(Saved0(), R"({"buildingPartCurrentBricks":[10,0,0,0]})");
    StepFrames(2);
    // A cast to a reference throws if another client is installed, so the test cannot go on with
    // the wrong one.
    auto& analytics = dynamic_cast<LocalAnalyticsClient&>(engine().Service<AnalyticsPlatform>().Client());
    int designEvents = 0;
    for (const auto& body : analytics.Bodies())
        if (body.find("BuildingComplete") != std::string::npos) {
            ++designEvents;
            // The raw string has its own delimiter because the text contains a closing bracket
            // followed by a quote, which would end a plain one.
            EXPECT_NE(body.find(R"x("building_id":"Bakery(Clone)")x"), std::string::npos) << body;
            EXPECT_NE(body.find(R"("building_part":"Foundation")"), std::string::npos) << body;
        }
    EXPECT_EQ(designEvents, 1);
}

// Down and up handled in one frame: one brick paid, flown and counted.
TEST_F(HoldToBuildTest, APressAndReleaseInOneFramePaysAndCountsOneBrick) {
    Open(10);
    PointerEventData e;
    e.position = PixelOf(kButton);
    // The handlers are called directly, with no frame between them, which Press and Release cannot
    // do because each steps one.
    Button().OnPointerDown(e);
    Button().OnPointerUp(e);
    EXPECT_EQ(Bricks(), 9);
    // Launches at 0.5 and 1.0 s would fall in this wait if the release had not ended the press.
    StepSeconds(1.5);
    EXPECT_EQ(Bricks(), 9);
    EXPECT_EQ(Part().CurrentBricks(), 1);
    EXPECT_EQ(Saved0(), R"({"buildingPartCurrentBricks":[1,0,0,0]})");
    EXPECT_EQ(Context().FlyingBricksCount(), 0);
}

// A brick removed in the air still lands: it was paid for.
TEST_F(HoldToBuildTest, ABrickRemovedInFlightStillLands) {
    Open(10);
    Press();
    Release();
    auto* brick = engine().FindFirstActive<MoveToTarget>();
    ASSERT_NE(brick, nullptr);
    ASSERT_TRUE(brick->IsMoving());
    // The single brick is destroyed before it arrives; its removal must lower the flying count and
    // show the fill of 1 in 10.
    engine().Destroy(brick->gameObject());
    StepFrame();
    EXPECT_EQ(Context().FlyingBricksCount(), 0);
    EXPECT_FLOAT_EQ(Part().frontLayer->FillAmount(), 0.1f);
    EXPECT_EQ(Saved0(), R"({"buildingPartCurrentBricks":[1,0,0,0]})");
}

// Bricks in the air when the lobby is left are kept in the building's record.
TEST_F(HoldToBuildTest, LeavingTheLobbyWithBricksInTheAirKeepsThem) {
    Open(10);
    Press();
    // Time for two launches, so 8 of the 10 bricks are left and the record must end at 2, though
    // neither landing has been waited for.
    StepSeconds(0.55);
    ASSERT_EQ(Bricks(), 8);
    ASSERT_TRUE(Context().HasFlyingBricks());
    engine().Scenes().LoadScene("GamePlayScene");
    StepFrames(3);
    ASSERT_EQ(SceneName(), "GamePlayScene");
    EXPECT_EQ(Saved0(), R"({"buildingPartCurrentBricks":[2,0,0,0]})");
    EXPECT_EQ(Saved().GetInt("Brick"), 8);
}

// While the part pops in nothing is launched, and the press is swallowed
// until it is released.
TEST_F(HoldToBuildTest, APressWhileThePartPopsInLaunchesNothing) {
    Open(10);
    // Switching the part off and on starts its pop-in again, after Open had waited for the first
    // one to end.
    Part().gameObject().SetActive(false);
    Part().gameObject().SetActive(true);
    Press();
    // The part is ready well within this second, yet the held press still launches nothing; it
    // takes a release and a new press.
    StepSeconds(1);
    EXPECT_EQ(Bricks(), 10);
    EXPECT_TRUE(Button().IsGenerating());
    Release();
    Press();
    EXPECT_EQ(Bricks(), 9);
}

}  // namespace
}  // namespace Emberlane
