/*
 * Plays small levels through pointer events at screen pixels, steps the engine, then reads the
 * piece grid, the input state, the order count and the popup count. Where a piece has to land
 * without touching the pointer or the selection, a test calls SetMeal on a grill directly.
 * Flights, the win popup, the hint and the combo window run on stepped time, so many step lengths
 * are chosen to fall just on one side of a limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/object/World.h"
#include "play/level/LevelSolver.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LevelScene.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using GT = GrillMachineType;

class PointerPlayTest : public Testing::LevelScene<Zorvik::Platform::Testing::EngineTest> {
protected:
    // Grill 0 [1, 2, frozen 3], grill 1 [4, empty, 5], grill 2 [6, 6, empty].
    void OpenSmall() {
        // 1003 is the frozen 3 and 0 an empty slot. The fourth grill adds the third six to the
        // pair on grill 2, which gives the hint a match to show.
        OpenLevel(Level({Machine(GT::Match3, {{1, 2, 1003}}), Machine(GT::Match3, {{4, 0, 5}}),
                         Machine(GT::Match3, {{6, 6, 0}}), Machine(GT::Match3, {{6, 0, 0}})}));
    }
};

// Wins the first shipped level with nothing but pointer input at screen
// pixels of the 540 x 960 screen, as a pointer script would.
TEST_F(PointerPlayTest, TheFirstShippedLevelIsWonWithThePointerAlone) {
    OpenLevel(0);
    // Three grills in one row: columns at x 93.4, 270, 446.6; slots 53.8 px apart; slot row at y 493.4.
    const float row = 493.4f;
    // Slot 1 sits on the column, the others one spacing to either side: slot(a, 0) is at x 93.44 -
    // 53.76 = 39.68.
    auto slot = [&](float column, int s) { return Vec2{column + 53.76f * static_cast<float>(s - 1), row}; };
    const float a = 93.44f, b = 270.f, c = 446.56f;
    Pointer().Drag(slot(a, 1), slot(c, 0), 10).Wait(30);  // pizza: A -> C
    Pointer().Drag(slot(b, 1), slot(c, 2), 10).Wait(30);  // pizza: B -> C, a dish
    // Has to follow the second drag, which empties slot 1 of B for the burger.
    Pointer().Drag(slot(a, 0), slot(b, 1), 10).Wait(30);  // burger: A -> B, the last dish
    Play(0.5);
    // Counts pieces, not dishes: two dishes of three make 6.
    EXPECT_EQ(Orders().mealsComplete, 6);
    EXPECT_TRUE(Input().IsEndGame);
    EXPECT_EQ(Popups().wins, 0) << "the win popup waits one second";
    StepSeconds(1.0);
    EXPECT_EQ(Popups().wins, 1);
}

// Three of a kind on a grill from the start form no dish by themselves; one
// tap picks a piece up and puts it back, which serves them and wins, as the
// solver plays it.
TEST_F(PointerPlayTest, AGrillThatStartsWithThreeOfAKindIsServedByOneTap) {
    const LevelData level = Level({Machine(GT::Match3, {{26, 26, 26}})});
    const auto solved = LevelSolver().Solve(level);
    ASSERT_TRUE(solved.solved) << solved.Verdict();
    ASSERT_EQ(solved.moves.size(), 1u);
    // A move onto its own slot is how the solver writes a tap that lifts a piece and puts it back.
    EXPECT_EQ(solved.moves[0].from, solved.moves[0].to);
    OpenLevel(level);
    StepSeconds(1);
    EXPECT_EQ(Orders().mealsComplete, 0) << "no dish before a move";
    Pointer().Tap(SlotPixel(0, 1));
    Play(1.5);
    EXPECT_EQ(Orders().mealsComplete, 3);
    EXPECT_EQ(Popups().wins, 1);
}

TEST_F(PointerPlayTest, TheLevelEndsOnceWhateverDishesFollow) {
    OpenLevel(Level({Machine(GT::Match3, {{1, 1, 0}}), Machine(GT::Match3, {{1, 2, 2}}), Machine(GT::Match3, {{2, 0, 0}})}));
    // The third 1 completes grill 0 and also frees slot 0 of grill 1 for the last 2. With 3 of 6
    // pieces served, the level must still run.
    ASSERT_TRUE(Grill(0).SetMeal(*Piece(1, 0), 2));
    StepSeconds(0.5);
    EXPECT_FALSE(Input().IsEndGame);
    ASSERT_TRUE(Grill(1).SetMeal(*Piece(2, 0), 0));
    StepSeconds(0.5);
    EXPECT_TRUE(Input().IsEndGame);
    EXPECT_FLOAT_EQ(Orders().mealBarFillAmount->FillAmount(), 1.f);
    // Comes while the win popup is still pending, 0.5 s after the last step began. The 3 s that
    // follow leave time for a second popup to show if this dish ended the level again.
    Orders().CompleteDish({});  // a dish after the end (a thaw pass, a plate)
    StepSeconds(3);
    EXPECT_EQ(Popups().wins, 1);
}

// The blocks share one level and each starts from the board the one before it left, so their order
// matters. Grill 0 goes from [1, 2, frozen 3] to [empty, 2, frozen 3] to [2, empty, frozen 3],
// grill 1 from [4, empty, 5] to [4, 1, 5] to [empty, 1, 5].
TEST_F(PointerPlayTest, InputStates) {
    OpenSmall();
    struct Expect {
        int selectedGrill, selectedSlot;  // -1: nothing selected
        bool held;
    };
    auto state = [&]() -> Expect {
        MealController* m = Input().currentSelectMeal.Get();
        if (!m) return {-1, -1, Input().isDragging};
        for (int g = 0; g < 4; ++g)
            for (int s = 0; s < 3; ++s)
                if (Piece(g, s) == m) return {g, s, Input().isDragging};
        // Something is selected but sits in none of the twelve slots; -2 keeps that from passing
        // as no selection.
        return {-2, -2, Input().isDragging};
    };
    auto expect = [&](Expect want) {
        const Expect got = state();
        EXPECT_EQ(got.selectedGrill, want.selectedGrill);
        EXPECT_EQ(got.selectedSlot, want.selectedSlot);
        EXPECT_EQ(got.held, want.held);
    };

    {
        SCOPED_TRACE("drag and drop onto a free slot of another grill");
        MealController* piece = Piece(0, 0);
        DragSlot(0, 0, 1, 1);
        EXPECT_EQ(Piece(1, 1), piece);
        expect({-1, -1, false});
        EXPECT_FLOAT_EQ(piece->transform().LocalScale().x, 0.5f);
    }
    {
        SCOPED_TRACE("a press on a frozen piece does nothing");
        Pointer().Press(SlotPixel(0, 2));
        Play(0.1);
        expect({-1, -1, false});
        Pointer().Release(SlotPixel(0, 2));
        Play(0.1);
    }
    {
        SCOPED_TRACE("tap: the piece stays selected over its own slot, then a tap on a slot moves it");
        MealController* piece = Piece(0, 1);
        Pointer().Tap(SlotPixel(0, 1));
        Play(0.3);
        expect({0, 1, false});
        EXPECT_FLOAT_EQ(piece->transform().LocalScale().x, 0.6f);
        EXPECT_EQ(piece->SpriteRenderer->GetMaterialFloat("_activeOutline"), 1.f);
        Pointer().Tap(SlotPixel(0, 0));
        Play(0.3);
        EXPECT_EQ(Piece(0, 0), piece);
        expect({-1, -1, false});
    }
    {
        SCOPED_TRACE("press and release within one frame make a tap");
        auto& input = engine().Service<Zorvik::Platform::Input>();
        input.PushPointer(PointerAction::Down, SlotPixel(1, 0));
        input.PushPointer(PointerAction::Up, SlotPixel(1, 0));
        StepFrames(15);
        expect({1, 0, false});
        // Moves the 4 to grill 3, where the next block expects it.
        Pointer().Tap(SlotPixel(3, 2));
        Play(0.3);
        expect({-1, -1, false});
    }
    {
        SCOPED_TRACE("a piece in flight cannot be picked up");
        MealController* piece = Piece(3, 2);
        ASSERT_NE(piece, nullptr);
        ASSERT_TRUE(Grill(3).SetMeal(*piece, 1));
        // Aims at where the piece is now, not at its target slot, so a refused press is due to the
        // flight and not to a miss.
        Pointer().Press(Screen(piece->transform().Position()));
        StepFrames(2);
        expect({-1, -1, false});
        Pointer().Release(SlotPixel(3, 1));
        Play(0.3);
    }
    {
        SCOPED_TRACE("released over the goal panel: the piece flies back");
        MealController* piece = Piece(1, 2);
        Pointer().Drag(SlotPixel(1, 2), {270, 40}, 8);
        Play(0.4);
        expect({-1, -1, false});
        EXPECT_EQ(Piece(1, 2), piece);
        EXPECT_NEAR(piece->transform().Position().x, Grill(1).SlotTransform(2)->Position().x, 1e-4);
    }
    {
        SCOPED_TRACE("no hint while a piece is held, however long");
        Pointer().Press(SlotPixel(1, 2));
        StepSeconds(10);
        expect({1, 2, true});
        EXPECT_FALSE(Board().IsShaking());
        // Ten seconds is past the 8 s limit, yet holding a piece keeps the timer near zero.
        EXPECT_LT(Input().TimeAfk, 0.1f);
        Pointer().Release(SlotPixel(1, 2));
        Play(0.3);
    }
    {
        SCOPED_TRACE("the hint after 8 s without a drag");
        // Counting from zero puts 7.9 s just short of the limit and 8.1 s just past it, so the
        // restarted timer reads about 0.1 s.
        Input().TimeAfk = 0;
        StepSeconds(7.9);
        EXPECT_FALSE(Board().IsShaking());
        StepSeconds(0.2);
        EXPECT_TRUE(Board().IsShaking()) << "three sixes on the open grills";
        EXPECT_LT(Input().TimeAfk, 0.3f) << "the timer starts again";
        MealController* piece = Piece(2, 0);
        DragSlot(2, 0, 2, 2);
        EXPECT_FALSE(Board().IsShaking()) << "a drag stops the hint";
        // A hint cut off in the middle of a shake must leave no offset on the sprite.
        EXPECT_EQ(piece->SpriteRenderer->transform().LocalPosition(), (Vec3{0, 0, 0}));
    }
}

TEST_F(PointerPlayTest, APieceTakenByADishIsNoLongerSelectedNorPickedUp) {
    OpenLevel(Level({Machine(GT::Match3, {{1, 1, 0}}), Machine(GT::Match3, {{1, 0, 0}}), Machine(GT::Match3, {{2, 0, 0}})}));
    MealController* selected = Piece(0, 0);
    Pointer().Tap(SlotPixel(0, 0));
    Play(0.3);
    ASSERT_EQ(Input().currentSelectMeal.Get(), selected);
    // Goes around the pointer, so the selection stays on slot 0 while the third 1 completes the
    // match.
    ASSERT_TRUE(Grill(0).SetMeal(*Piece(1, 0), 2));
    StepSeconds(0.22);  // landed: the dish has taken the three pieces, which wait 0.3 s on the grill
    ASSERT_TRUE(selected->Served());
    StepFrame();
    EXPECT_EQ(Input().currentSelectMeal.Get(), nullptr);
    Pointer().Press(Screen(selected->transform().Position()));
    StepFrames(2);
    EXPECT_EQ(Input().currentSelectMeal.Get(), nullptr) << "a served piece cannot be picked up";
}

TEST_F(PointerPlayTest, ComboWindowAndStars) {
    OpenLevel(Level({Machine(GT::Match3, {{1, 0, 0}})}));
    ComboStarUI& combo = Combo();
    // Amounts per dish; the running total goes 1, 3, 5, 8, 11, 14, 18, 22, 27.
    const int expected[] = {1, 2, 2, 3, 3, 3, 4, 4, 5};  // stars of dishes at combo 2 to 10
    int before = 0;
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i + 2);
        combo.AddStar({0, 0, 0});
        EXPECT_EQ(combo.combo, i + 2);
        EXPECT_EQ(combo.Star - before, expected[i]);
        before = combo.Star;
        // Keeps the next dish inside the 8 s window and lets the delayed star text catch up.
        StepSeconds(1);
    }
    EXPECT_EQ(combo.txtStar->Text(), std::to_string(combo.Star)) << "shown 0.75 s after the dish";
    EXPECT_EQ(combo.txtCombo->Text(), "Combo 10");
    // The loop already let 1 s pass after its last dish, so this makes 8.1 s.
    StepSeconds(7.1);
    EXPECT_EQ(combo.combo, 1) << "8 s without a dish";
    EXPECT_FLOAT_EQ(combo.imgBarCommbo->FillAmount(), 1.f);

    combo.AddStar({0, 0, 0});
    int trails = 0;
    // rfind at position 0 is a prefix test. No frame has run since AddStar, so the call itself
    // must have made the trails.
    for (auto& go : world().Objects())
        if (!go->IsDestroying() && go->Name().rfind("StarTrail", 0) == 0) ++trails;
    EXPECT_EQ(combo.combo, 2);
    EXPECT_EQ(trails, 2) << "two trails at combo 2";
    combo.AddStar({0, 0, 0});
    EXPECT_EQ(combo.combo, 3) << "a second dish within 8 s";
    StepSeconds(1);
    // Objects being destroyed are not skipped here, so the trails must have left the world's list
    // altogether.
    for (auto& go : world().Objects()) EXPECT_NE(go->Name().rfind("StarTrail", 0), 0u) << "trails end on arrival";
}

}  // namespace
}  // namespace Emberlane
