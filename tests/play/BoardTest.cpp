/*
 * Plays out small boards written as literal grill lists and checks where pieces end up, when
 * dishes form and what the screen shows. Apart from the tablet check, each test opens a level
 * first and then acts on it with direct calls such as SetMeal or with pointer input. Landings and
 * dish checks take simulated time, so the clock is stepped between an action and the checks that
 * depend on it. Orders().mealsComplete goes up by three for a dish and is the usual proof that one
 * formed. In a grill's list the first row fills the slots and the next row is its top plate.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/2d/SpriteRenderer.h"
#include "platform/ads/AdBannerStrip.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/ui/Canvas.h"
#include "play/board/BoardLayout.h"
#include "play/grill/FoodUnLockMachine.h"
#include "play/hud/LevelHudBuild.h"
#include "play/grill/NumberUnlockMachine.h"
#include "play/grill/WatchAdsMachine.h"
#include "services/ads/AdsService.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LevelScene.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using GT = GrillMachineType;

class BoardTest : public Testing::LevelScene<Zorvik::Platform::Testing::EngineTest> {};

// Gives 0 for an empty slot, the same value the level lists use for one, so an expected kind can
// be compared without a null check first.
int KindAt(GrillMachineUI& g, int slot) {
    MealController* m = g.Meals[slot].Get();
    return m ? m->IdMeal : 0;
}

TEST_F(BoardTest, DropsFollowTheSlotRules) {
    OpenLevel(Level({Machine(GT::Match3, {{1, 2, 3}}), Machine(GT::Match3, {{4, 0, 5}}), Machine(GT::Match3, {{6, 7, 8}}),
                     Machine(GT::Match3, {{0, 0, 0}, {9, 9, 0}}), Machine(GT::Match3, {{12, 0, 0}})}));
    struct Case {
        const char* name;
        int fromGrill, fromSlot, toGrill, index;
        bool beforeDropNextDish;
        bool accepted;
        int landsIn;  // slot of toGrill, when accepted
    };
    // The rows share one board and run in order, so later rows build on earlier ones. Grill 4
    // starts as 12, 0, 0; the first two drops fill slots 1 and 2, and only then is it the "full
    // grill" of the third row. Swapping rows would change what they exercise.
    const Case cases[] = {
        {"free slot of another grill", 0, 0, 4, 1, false, true, 1},
        {"occupied slot of another grill: its first free slot", 0, 1, 4, 0, false, true, 2},
        {"full grill", 0, 2, 4, 0, false, false, -1},
        {"beyond the row", 0, 2, 1, 3, false, false, -1},
        {"free slot of its own grill", 1, 0, 1, 1, false, true, 1},
        {"occupied slot of its own grill", 1, 1, 1, 2, false, false, -1},
        {"a slot a landing plate piece will take", 2, 0, 3, 0, true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MealController* piece = Piece(c.fromGrill, c.fromSlot);
        ASSERT_NE(piece, nullptr);
        const int kind = piece->IdMeal;
        // The drop follows in the same frame, before any plate piece has landed. The plate 9, 9, 0
        // has slots 0 and 1 spoken for by then, so a drop aimed at slot 0 has to end in slot 2.
        if (c.beforeDropNextDish) Grill(c.toGrill).NextDish();
        EXPECT_EQ(Grill(c.toGrill).SetMeal(*piece, c.index), c.accepted);
        // Long enough for the dropped piece and, in the last row, the plate pieces to settle, so
        // the checks below see final positions and not a flight.
        StepSeconds(1.5);
        if (c.accepted) {
            EXPECT_EQ(Piece(c.toGrill, c.landsIn), piece);
            EXPECT_EQ(piece->MachineParent.Get(), &Grill(c.toGrill));
            EXPECT_EQ(piece->SlotIndex, c.landsIn);
            if (c.fromGrill != c.toGrill) EXPECT_EQ(Piece(c.fromGrill, c.fromSlot), nullptr);
        } else {
            // A refusal must leave the source slot alone even if the target grill has room. Piece
            // 3 is turned away from index 3 of grill 1, whose slot 1 is free, and piece 4 is not
            // diverted to free slot 0 of its own grill.
            EXPECT_EQ(Piece(c.fromGrill, c.fromSlot), piece) << "refused: nothing changes";
        }
        EXPECT_EQ(piece->IdMeal, kind);
    }
    EXPECT_EQ(KindAt(Grill(3), 0), 9);
    EXPECT_EQ(KindAt(Grill(3), 1), 9);
    EXPECT_EQ(KindAt(Grill(3), 2), 6) << "the dropped piece never shares a slot with a plate piece";
}

TEST_F(BoardTest, ADropLeavesAnOldSlotThatNoLongerHoldsThePiece) {
    OpenLevel(Level({Machine(GT::Match3, {{1, 2, 0}}), Machine(GT::Match3, {{3, 0, 0}})}));
    MealController* moved = Piece(0, 0);
    MealController* other = Piece(0, 1);
    Grill(0).Meals[0] = Handle<MealController>(other);  // the old slot now holds another piece
    // The moved piece still records slot 0 as its own, while that slot now points to the other
    // piece. SetMeal may clear the old slot only if it still holds the piece being moved; clearing
    // it by index alone would lose the other piece.
    ASSERT_TRUE(Grill(1).SetMeal(*moved, 1));
    EXPECT_EQ(Piece(0, 0), other);
}

TEST_F(BoardTest, APlateOfThreeOfAKindFormsItsDish1_21SecondsAfterNextDish) {
    // The top plate carries nothing: it is skipped.
    OpenLevel(Level({Machine(GT::Match3, {{0, 0, 0}, {0, 0, 0}, {5, 5, 5}}), Machine(GT::Match3, {{1, 0, 0}})}));
    Grill(0).NextDish();
    // The two steps bracket the moment of the check: no dish at 1.19 s, three meals by 1.19 + 0.04
    // = 1.23 s. Changing the landing or check delay moves the dish out of this window.
    StepSeconds(1.19, 0.01);
    EXPECT_EQ(Orders().mealsComplete, 0);
    EXPECT_EQ(KindAt(Grill(0), 2), 5) << "the pieces have landed";
    StepSeconds(0.04, 0.01);
    EXPECT_EQ(Orders().mealsComplete, 3);
    EXPECT_EQ(Piece(0, 0), nullptr);
}

// A dish check refused while a piece of the grill is on its way back is
// made again when that piece arrives.
TEST_F(BoardTest, APieceTappedAsItLandsFromAPlateFormsTheDishWhenItIsBack) {
    OpenLevel(Level({Machine(GT::Match3, {{0, 0, 0}, {5, 5, 5}}), Machine(GT::Match3, {{1, 0, 0}})}));
    Grill(0).NextDish();
    StepSeconds(1.08);
    MealController* tapped = Piece(0, 0);
    ASSERT_NE(tapped, nullptr);
    ASSERT_FALSE(tapped->IsMoving()) << "it has landed";
    // The tap has to fall between the landing, which is over by 1.08 s, and the plate's dish check
    // at 1.21 s. Earlier the piece would still be in flight from the plate; later the dish would
    // already be gone.
    Pointer().Tap(SlotPixel(0, 0));
    StepFrames(2);
    ASSERT_TRUE(tapped->IsMoving()) << "the tap sends it back to its slot";
    // 1.08 + 0.11 = 1.19 s, and the two frames of the tap carry the clock past the plate's check.
    // From here on only the check made on the piece's arrival can still form the dish.
    StepSeconds(0.11);
    EXPECT_EQ(Orders().mealsComplete, 0) << "the plate's own check finds it moving";
    StepSeconds(0.2);
    EXPECT_EQ(Orders().mealsComplete, 3);
    EXPECT_EQ(Piece(0, 0), nullptr);
}

// Grill 0 holds 3, 3 and a 3 with its last layer of ice; a dish on grill 1
// thaws it while grill 0's first piece is on its way back to its slot.
class ReturnThawTest : public BoardTest, public ::testing::WithParamInterface<bool> {};

// The parameter picks how the piece is sent home: a refused drag made with the pointer, or a
// direct GoBackSlot call. Both must end alike, because the thaw's own dish check comes while the
// piece is away and the arrival has to repeat it.
TEST_P(ReturnThawTest, APieceGoingBackWhenTheThawMeltsItsGrillFormsTheDishOnArrival) {
    const bool refusedDrop = GetParam();
    OpenLevel(Level({Machine(GT::Match3, {{3, 3, 1003}}), Machine(GT::Match3, {{1, 1, 0}}), Machine(GT::Match3, {{1, 0, 0}})}));
    // Sets the ice to one layer, so the single thaw pass set off by the dish on grill 1 is enough
    // to melt it.
    Piece(0, 2)->SetBreakFreezeTimes(1);
    MealController* returning = Piece(0, 0);
    // Brings the third 1 to grill 1. The dish does not form at once but when this piece arrives,
    // which leaves time to start the other piece's return.
    ASSERT_TRUE(Grill(1).SetMeal(*Piece(2, 0), 2));
    if (refusedDrop) {
        // Onto the occupied slot 1 of its own grill: refused, it goes back.
        Pointer().Drag(SlotPixel(0, 0), SlotPixel(0, 1), 4);
        while (!Pointer().Idle()) StepFrame();
    } else {
        // The return starts six frames into the other piece's flight. Started at once, it could be
        // over before the thaw, and the case of a piece still under way would not be met.
        StepFrames(6);
        // Only the picture's place on the board changes here; the piece still belongs to slot 0.
        // Without this shift GoBackSlot would have no distance to cover.
        returning->transform().SetPosition(Grill(0).SlotTransform(1)->Position());
        returning->GoBackSlot();
    }
    ASSERT_TRUE(returning->IsMoving());
    StepSeconds(0.12);
    ASSERT_EQ(Orders().mealsComplete, 3) << "the dish on grill 1";
    EXPECT_EQ(Piece(0, 2)->BreakFreezeTimes(), 0) << "its thaw pass melted the last layer";
    ASSERT_TRUE(returning->IsMoving()) << "while the piece is still on its way";
    StepSeconds(0.2);
    EXPECT_EQ(Orders().mealsComplete, 6) << "the three 3s, once the piece is back";
    EXPECT_EQ(Piece(0, 0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Returns, ReturnThawTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "RefusedDrop" : "GoBackSlot"; });

TEST_F(BoardTest, SevenEntriesWithANoneAtIndexFourLeaveTheMiddleOfRowOneEmpty) {
    // Index 4 is a None entry. It makes no grill but still uses up its cell, so seven entries give
    // six grills and the ones after the gap do not move up.
    const auto m = Machine(GT::Match3, {{1, 0, 0}});
    OpenLevel(Level({m, m, m, m, Machine(GT::None, {{0, 0, 0}}), m, m}));
    ASSERT_EQ(Board().ListMachine.size(), 6u);
    const float pitch = Board().grid->Pitch().x;
    const Vec3 first = Grill(0).transform().Position();
    struct Case {
        const char* name;
        int column, row;
    };
    // Names and cells follow the index in the level, not in ListMachine. With three columns, entry
    // 5 sits at column 5 % 3 = 2, row 5 / 3 = 1, although it is the fifth grill in the list; entry
    // 6 starts row 2.
    const Case cases[] = {{"Machine 0", 0, 0}, {"Machine 1", 1, 0}, {"Machine 2", 2, 0},
                          {"Machine 3", 0, 1}, {"Machine 5", 2, 1}, {"Machine 6", 0, 2}};
    const float rowPitch = Board().grid->Pitch().y;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        GrillMachineUI& g = Grill(static_cast<int>(i));
        EXPECT_EQ(g.gameObject().Name(), cases[i].name);
        const Vec3 p = g.transform().Position();
        EXPECT_NEAR(p.x, first.x + pitch * cases[i].column, 1e-4);
        // Rows run down the board, so a higher row number means a smaller world y.
        EXPECT_NEAR(p.y, first.y - rowPitch * cases[i].row, 1e-4);
    }
    EXPECT_NEAR(Grill(1).transform().Position().x, 0, 1e-4) << "the middle column is centred";
}

TEST_F(BoardTest, TheBusiestShippedBoardFitsTheScreen) {
    OpenLevel(41);
    ASSERT_EQ(Board().ListMachine.size(), 12u);
    for (auto& h : Board().ListMachine)
        for (int s = 0; s < 3; ++s) {
            // Tests the slots and not just the grill's centre, since the outer slots are the first
            // to leave the screen. Pixel y grows downward here: more than 130 means below the top
            // panel, less than kHeight - 90 means above the banner.
            const Vec2 at = Screen(h->SlotTransform(s)->Position());
            EXPECT_GT(at.x, 20);
            EXPECT_LT(at.x, kWidth - 20);
            EXPECT_GT(at.y, 130) << "below the goal and combo panel";
            EXPECT_LT(at.y, kHeight - 90) << "above the banner";
        }
}

// The ice cases: a move makes a dish on grill 1; grill 0 holds a frozen
// piece with `ice0` layers, grill 2 one with `ice2`.
struct IceCase {
    const char* name;
    int ice0, ice2;
    int served;         // after the move and its thaw passes
    int layersLeft0;    // on grill 0's frozen piece, when it stays
};

class ThawTest : public BoardTest, public ::testing::WithParamInterface<IceCase> {};

TEST_P(ThawTest, DishCheckWithIce) {
    const IceCase& c = GetParam();
    OpenLevel(Level({Machine(GT::Match3, {{1, 1, 1001}}), Machine(GT::Match3, {{2, 2, 0}}),
                     Machine(GT::Match3, {{7, 7, 1007}}), Machine(GT::Match3, {{2, 0, 0}})}));
    Piece(0, 2)->SetBreakFreezeTimes(c.ice0);
    Piece(2, 2)->SetBreakFreezeTimes(c.ice2);
    // Takes the only 2 on grill 3 to the pair on grill 1. This is the one move in the test;
    // further dishes can come only from the thaw passes it sets off.
    ASSERT_TRUE(Grill(1).SetMeal(*Piece(3, 0), 2));
    StepSeconds(0.5);
    EXPECT_EQ(Orders().mealsComplete, c.served);
    // An expected 0 means the frozen piece has left with its dish, so there is no piece to read
    // ice from.
    if (c.layersLeft0 > 0) {
        ASSERT_NE(Piece(0, 2), nullptr);
        EXPECT_EQ(Piece(0, 2)->BreakFreezeTimes(), c.layersLeft0);
        EXPECT_TRUE(Piece(0, 2)->freezeLvlSprs[c.layersLeft0 - 1]->ActiveSelf()) << "its overlay shows the layers left";
    }
}

// Every dish melts one layer on each frozen piece. With ice 2 and 3 the move's dish leaves 1 and
// 2: 3 served. With 1 and 3 grill 0 thaws and serves, and its own pass leaves grill 2 at 1: 6
// served. With 1 and 2 that second pass clears grill 2 as well: 9 served. The descriptions hold
// spaces, which GoogleTest does not accept in parameter names, so the index is used.
INSTANTIATE_TEST_SUITE_P(Cases, ThawTest,
                         ::testing::Values(IceCase{"ice left blocks the dish", 2, 3, 3, 1},
                                           IceCase{"the last layer melts into a dish", 1, 3, 6, 0},
                                           IceCase{"a thawed dish runs a nested thaw pass", 1, 2, 9, 0}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(BoardTest, FoodAndNumberLocksOpenOnTheirDishes) {
    // The last argument of a locked grill is its condition: the kind to be served for a food lock,
    // the number of dishes still to come for a number lock.
    OpenLevel(Level({Machine(GT::Match3, {{1, 1, 0}}), Machine(GT::Match3, {{1, 0, 0}}),
                     Machine(GT::FoodUnLock, {{3, 3, 0}}, 1), Machine(GT::NumberUnlock, {{4, 0, 0}}, 1),
                     Machine(GT::NumberUnlock, {{5, 0, 0}}, 0), Machine(GT::FoodUnLock, {{6, 0, 0}}, 9)}));
    auto* food = dynamic_cast<FoodUnLockMachine*>(&Grill(2));
    auto* one = dynamic_cast<NumberUnlockMachine*>(&Grill(3));
    auto* zero = dynamic_cast<NumberUnlockMachine*>(&Grill(4));
    auto* never = dynamic_cast<FoodUnLockMachine*>(&Grill(5));
    ASSERT_TRUE(food && one && zero && never);
    struct Case {
        const char* name;
        GrillMachineUI* grill;
        bool openBefore, openAfter;
        int numberBefore, numberAfter;  // -1: no number
    };
    // A number lock looks at its count only when a dish is served. That is why a count of 0 still
    // starts locked and opens with the first dish, together with the count of 1.
    const Case cases[] = {
        {"food lock for the served kind", food, false, true, -1, -1},
        {"number lock with a count of 1", one, false, true, 1, 0},
        {"number lock with a count of 0", zero, false, true, 0, 0},
        {"food lock for a kind never served", never, false, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.grill->IsOpen, c.openBefore);
        EXPECT_FALSE(c.grill->Slots[0]->ActiveSelf()) << "slots hidden while locked";
        // The cast is unchecked, so -1 in numberBefore must stay reserved for food locks; only the
        // two number locks get here. The dynamic casts above have already proved their type.
        if (c.numberBefore >= 0) EXPECT_EQ(static_cast<NumberUnlockMachine*>(c.grill)->ShownNumber(), c.numberBefore);
    }
    EXPECT_EQ(food->Id, 1);
    EXPECT_EQ(food->sprFoodNeedUnlock->GetSprite()->Name(), "meal.burger");
    // Moves the 1 on grill 1 into the free slot beside the pair on grill 0. The dish serves three
    // meals but counts as one for the number locks: 1 becomes 0 and 0 becomes -1.
    DragSlot(1, 0, 0, 2);
    StepSeconds(1);
    ASSERT_EQ(Orders().mealsComplete, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.grill->IsOpen, c.openAfter);
        EXPECT_EQ(c.grill->Slots[0]->ActiveSelf(), c.openAfter);
        if (c.numberAfter >= 0) EXPECT_EQ(static_cast<NumberUnlockMachine*>(c.grill)->ShownNumber(), c.numberAfter);
    }
    EXPECT_EQ(zero->Data()->LockMech, -1) << "the count itself goes on below 0; the label does not";
}

TEST_F(BoardTest, EachAdvertGrillOpensOnlyOnTheAdvertItAskedFor) {
    OpenLevel(Level({Machine(GT::Match3, {{1, 0, 0}}), Machine(GT::WatchAds, {{2, 2, 0}}), Machine(GT::WatchAds, {{3, 0, 0}})}));
    auto* a = dynamic_cast<WatchAdsMachine*>(&Grill(1));
    auto* b = dynamic_cast<WatchAdsMachine*>(&Grill(2));
    ASSERT_TRUE(a && b);
    // Both advert grills answer to this one placement, so its completion does not say which grill
    // is meant. Only the grill's own waiting state, set by the tap on its lock, can decide that.
    const std::string placement = PreloadManager::Find()->RewardsAdsMachine;
    using Zorvik::Utilities::Ads::AdsService;
    AdsService::ForceComplete(placement);
    EXPECT_FALSE(a->IsOpen || b->IsOpen) << "nobody asked";
    const Vec2 lockA = Screen(a->LockMachine->transform().Position());
    Pointer().Tap(lockA).Tap(lockA);
    Play();
    EXPECT_TRUE(a->Awaiting());
    AdsService::ForceComplete(placement);
    EXPECT_TRUE(a->IsOpen);
    EXPECT_FALSE(b->IsOpen);
    EXPECT_TRUE(a->Slots[0]->ActiveSelf());
    EXPECT_FALSE(a->LockMachine->ActiveSelf());
    AdsService::ForceComplete(placement);
    EXPECT_FALSE(b->IsOpen) << "a later completion opens no grill that did not ask";
    Pointer().Tap(Screen(b->LockMachine->transform().Position()));
    Play();
    AdsService::ForceComplete(placement);
    EXPECT_TRUE(b->IsOpen);
}

TEST_F(BoardTest, StoppingTheHintShakePutsThePiecesBack) {
    OpenLevel(Level({Machine(GT::Match3, {{1, 1, 0}}), Machine(GT::Match3, {{1, 2, 0}}), Machine(GT::Match3, {{1001, 2, 2}})}));
    MealController* frozen = Piece(2, 0);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        Board().ShowHintMove();
        EXPECT_TRUE(Board().IsShaking());
        // Stops at 0.05, 0.12, 0.19, 0.26 and 0.33 s. A shake is four legs of 0.1 s, so the stops
        // fall on the way out as well as on the way back, and each must end at zero offset.
        StepSeconds(0.05 + 0.07 * round);
        Board().StopShake();
        // Leaves time for a movement that outlived StopShake to show itself as an offset.
        StepSeconds(0.3);
        for (int g = 0; g < 3; ++g)
            for (int s = 0; s < 3; ++s)
                if (MealController* m = Piece(g, s)) {
                    EXPECT_EQ(m->SpriteRenderer->transform().LocalPosition(), (Vec3{0, 0, 0}));
                }
    }
    EXPECT_EQ(frozen->SpriteRenderer->transform().LocalPosition(), (Vec3{0, 0, 0}));
}

// The most columns and rows the level tool takes are what the game shows:
// on the largest such board every grill's cell lies on the screen, under the
// HUD and above the banner; one row or column more leaves a cell outside.
TEST_F(BoardTest, TheLargestBoardTheLevelToolTakesIsAllOnTheScreen) {
    OpenLevel(Level({Machine(GT::Match3, {{1, 1, 1}})}));
    const LevelLook& look = LevelLook::Of(engine());
    const BoardLimits limits = BoardLayout::Of(look).Limits();
    EXPECT_EQ(limits.columns, 3);
    EXPECT_EQ(limits.rows, 4);
    // The HUD heights are in canvas reference units. Multiplying by kWidth over the reference
    // width turns them into pixels, the unit Screen returns; the banner is scaled the same way and
    // taken off the bottom.
    const float hudBottom = (LevelHudBuild::kCountersTop + LevelHudBuild::kCounterHeight) * kWidth / Canvas::kDefaultReference.x;
    const float bannerTop = kHeight - AdBannerStrip::kHeight * kWidth / Canvas::kDefaultReference.x;
    struct Case {
        int columns, rows;
        bool shown;
    };
    // The two cases one step over a limit must not fit. They keep the limits tight: a limit set
    // too low would pass the first case but fail these.
    for (const Case c : {Case{limits.columns, limits.rows, true}, Case{limits.columns, limits.rows + 1, false},
                         Case{limits.columns + 1, limits.rows, false}, Case{1, limits.rows, true}}) {
        SCOPED_TRACE(::testing::Message() << c.columns << " x " << c.rows);
        std::vector<std::optional<GrillMachineData>> grills(static_cast<std::size_t>(c.columns * c.rows),
                                                            Machine(GT::Match3, {{1, 1, 1}}));
        OpenLevel(Level(grills, c.columns));
        ASSERT_EQ(Board().ListMachine.size(), grills.size());
        bool inside = true;
        for (auto& g : Board().ListMachine) {
            const Vec3 at = g->transform().Position();
            // A grill's position is the centre of its cell, so half a cell either way gives the
            // corners. The corner with the higher world y is nearer the top of the screen and is
            // held against the HUD, the other against the banner.
            const Vec2 low = Screen({at.x - look.cellSize.x / 2, at.y - look.cellSize.y / 2, 0});
            const Vec2 high = Screen({at.x + look.cellSize.x / 2, at.y + look.cellSize.y / 2, 0});
            inside = inside && low.x >= -0.01f && high.x <= kWidth + 0.01f && high.y >= hudBottom - 0.01f &&
                     low.y <= bannerTop + 0.01f;
        }
        EXPECT_EQ(inside, c.shown);
    }
}

// Round after round, the shake goes right and back twice and then rests with
// every picture exactly where it stood; pieces it does not shake stay put.
TEST_F(BoardTest, EachHintShakeRoundEndsWithThePiecesWhereTheyStood) {
    // The three 1s form the hint group; the 2 on grill 1 is the piece that must stay still. It is
    // the last of the four pictures watched.
    OpenLevel(Level({Machine(GT::Match3, {{1, 1, 0}}), Machine(GT::Match3, {{1, 2, 0}})}));
    std::vector<Transform*> pictures;
    for (int g = 0; g < 2; ++g)
        for (int s = 0; s < 2; ++s) pictures.push_back(&Piece(g, s)->SpriteRenderer->transform());
    const std::vector<Vec3> rest{pictures[0]->LocalPosition(), pictures[1]->LocalPosition(),
                                 pictures[2]->LocalPosition(), pictures[3]->LocalPosition()};
    Board().ShowHintMove();
    ASSERT_TRUE(Board().IsShaking());
    // Four legs of 0.1 s and a rest of 1 s, 1.4 s in all. A change to either duration in the shake
    // has to be made here too.
    const double round = 4 * 0.1 + 1.0;
    for (int r = 0; r < 20; ++r) {
        SCOPED_TRACE(r);
        float right = 0, left = 0, before = 0;
        int moves = 0;  // times it set off to the right
        // The small allowance keeps rounding in frame * kFrame from adding a frame to the round.
        // Over 20 rounds such extra frames would add up and push the final check into the next
        // shake.
        for (int frame = 0; frame * Zorvik::Platform::Testing::HeadlessEngine::kFrame < round - 1e-9; ++frame) {
            StepFrame();
            const float dx = pictures[0]->LocalPosition().x - rest[0].x;
            right = std::max(right, dx);
            left = std::min(left, dx);
            // Counts a frame only if the picture was at or left of its rest before it. Two swings
            // are therefore counted only if the picture gets fully back between them.
            moves += before <= 0 && dx > 0;
            before = dx;
        }
        EXPECT_EQ(moves, 2) << "right and back, twice";
        EXPECT_NEAR(right, 0.05f, 1e-4f);
        EXPECT_GE(left, -1e-6f);
        // Compares exactly, without a tolerance: an error too small to notice in one round would
        // pile up over many.
        for (std::size_t i = 0; i < pictures.size(); ++i) EXPECT_EQ(pictures[i]->LocalPosition(), rest[i]) << i;
    }
}

TEST_F(BoardTest, TheHintNeverPicksFrozenPiecesOrLockedGrills) {
    // Every kind falls short for its own reason: the third 1 is frozen, the three 2s sit behind a
    // lock, and there are only two 3s.
    OpenLevel(Level({Machine(GT::Match3, {{1, 1, 1001}}), Machine(GT::FoodUnLock, {{2, 2, 2}}, 5),
                     Machine(GT::Match3, {{3, 3, 0}})}));
    Board().ShowHintMove();
    EXPECT_FALSE(Board().IsShaking()) << "no group of three on the open grills";
}

// The layout aid clears the container and lays bare grills out cell by
// cell; the level's grills go (as do those of an earlier call), and nothing
// new joins the list.
TEST_F(BoardTest, TheLayoutAidFillsTheGridWithBareGrills) {
    OpenLevel(Level({Machine(GT::Match3, {{1, 2, 3}}), Machine(GT::FoodUnLock, {{4, 0, 0}}, 1)}));
    GameMapUI& board = Board();
    // A copy of the handles, taken while the grills are alive. Once Test has cleared the container
    // these must read null, while the board's own list keeps its old length.
    const std::vector<Handle<GrillMachineUI>> listed = board.ListMachine;
    struct Case {
        int sizeX, sizeY;
    };
    for (const Case c : {Case{2, 3}, Case{1, 1}, Case{0, 4}}) {
        SCOPED_TRACE(::testing::Message() << c.sizeX << " x " << c.sizeY);
        board.Test(c.sizeX, c.sizeY);
        StepFrame();
        for (auto& g : listed) EXPECT_EQ(g.Get(), nullptr) << "the level's grills are gone";
        EXPECT_EQ(board.ListMachine.size(), listed.size()) << "nothing is listed";
        const auto& made = board.machineContainer->transform().Children();
        ASSERT_EQ(made.size(), static_cast<std::size_t>(c.sizeX * c.sizeY));
        for (std::size_t k = 0; k < made.size(); ++k) {
            // Cells are made column by column, so child k belongs to i = k / sizeY, j = k % sizeY.
            // For 2 x 3, child 4 is cell 1, 1. With sizeX 0 there are no children and the loop
            // does not run.
            const int i = static_cast<int>(k) / c.sizeY, j = static_cast<int>(k) % c.sizeY;
            SCOPED_TRACE(::testing::Message() << "cell " << i << ", " << j);
            auto* grill = made[k]->gameObject().GetComponent<GrillMachineUI>();
            ASSERT_NE(grill, nullptr);
            // Compares the exact class, because GetComponent would also be satisfied by a grill
            // class derived from GrillMachineUI.
            EXPECT_EQ(typeid(*grill), typeid(GrillMachineUI)) << "the Match3 template";
            EXPECT_EQ(grill->Data(), nullptr) << "not set up";
            for (auto& m : grill->Meals) EXPECT_EQ(m.Get(), nullptr);
            const Vec3 want = board.grid->CellToWorld(i, j);
            const Vec3 at = made[k]->Position();
            EXPECT_NEAR(at.x, want.x, 1e-4);
            EXPECT_NEAR(at.y, want.y, 1e-4);
            EXPECT_EQ(at.z, 0);
        }
    }
}

TEST_F(BoardTest, ScreensOfSevenInchesOrMoreAreTablets) {
    struct Case {
        const char* name;
        Vec2 pixels;
        float dpi;
        bool tablet;
    };
    // The size is the pixel diagonal divided by the density. 1536 x 2048 has a diagonal of 2560,
    // and 2560 / 264 is about 9.7 in. At density 0 the expected 13.8 in for a diagonal of 2203
    // means 160 is used instead; the 540 x 960 window then comes to about 6.9 in, just under
    // seven.
    const Case cases[] = {{"9.7 in", {1536, 2048}, 264, true},
                          {"5.0 in", {1080, 1920}, 440, false},
                          {"no density reported: 13.8 in", {1080, 1920}, 0, true},
                          {"the desktop window", {540, 960}, 0, false}};
    for (const Case& c : cases) EXPECT_EQ(GameMapUI::IsTablet(c.pixels, c.dpi), c.tablet) << c.name;
}

TEST_F(BoardTest, HiddenPiecesStayFaceDownOnTheBoardAndTurnOverWhenTheyLandFromAPlate) {
    OpenLevel(Level({Machine(GT::Match3, {{-4, 4, 0}, {-6, 0, 0}}), Machine(GT::Match3, {{4, 0, 0}})}));
    MealController* hidden = Piece(0, 0);
    EXPECT_EQ(hidden->IdMeal, 4) << "it carries its kind";
    EXPECT_EQ(hidden->SpriteRenderer->GetSprite()->Name(), "meal.hidden");
    ASSERT_TRUE(Grill(1).SetMeal(*hidden, 1));
    StepSeconds(0.5);
    EXPECT_EQ(hidden->SpriteRenderer->GetSprite()->Name(), "meal.hidden") << "moving keeps it face-down";
    // This move does two things: it completes the three 4s on grill 1 and it empties grill 0,
    // which brings down the plate with the hidden 6. The steps below add up to 1.1 s, enough for
    // that piece to land.
    ASSERT_TRUE(Grill(1).SetMeal(*Piece(0, 1), 2));
    StepSeconds(0.5);
    EXPECT_EQ(Orders().mealsComplete, 3) << "a hidden piece matches like any";
    StepSeconds(0.6);
    MealController* landed = Piece(0, 0);
    ASSERT_NE(landed, nullptr);
    EXPECT_EQ(landed->SpriteRenderer->GetSprite()->Name(), "meal.sushi") << "revealed on landing";
}

}  // namespace
}  // namespace Emberlane
