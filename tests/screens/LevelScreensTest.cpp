/*
 * Opens shipped levels by index, lets them settle and takes a named shot of each. Show() does the
 * opening and the wait, so it runs before a test looks up pieces, slots or pixels. Some tests stop
 * at the shot, while others also check a pixel, the state of the pieces or the drag state.
 */
#include <gtest/gtest.h>

#include "platform/object/Object.h"
#include "tests/screens/ScreenTest.h"
#include "tests/support/LevelScene.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;

class LevelScreensTest : public Testing::LevelScene<Zorvik::Platform::Testing::ScreenTest> {
protected:
    // Opens a shipped level and lets the plates and pieces settle.
    void Show(int level) {
        OpenLevel(level);
        StepSeconds(0.5);
    }
    // The grill's glow is warm: orange-red well above blue.
    static bool Warm(Color c) { return c.r > 0.45f && c.r > c.b + 0.2f; }
};

TEST_F(LevelScreensTest, FirstLevel) {
    Show(0);
    auto image = Shot("level-first");
    // The point is lifted 0.18 above the grill's own position before it becomes a pixel, and the
    // cast drops the fraction because ColorAt is given whole pixels.
    const Vec2 coals = Screen(Grill(1).transform().Position() + Vec3{0, 0.18f, 0});
    EXPECT_TRUE(Warm(image.ColorAt(static_cast<int>(coals.x), static_cast<int>(coals.y))));
}

TEST_F(LevelScreensTest, FrozenPieces) {
    Show(9);
    Shot("level-frozen");
    int frozen = 0;
    // A null entry in Meals adds nothing, and a piece adds 1 only while its count is still exactly
    // 3.
    for (auto& g : Board().ListMachine)
        for (auto& m : g->Meals) frozen += m && m->BreakFreezeTimes() == 3;
    EXPECT_GT(frozen, 0);
}

TEST_F(LevelScreensTest, HiddenPieces) {
    Show(11);
    Shot("level-hidden");
}

TEST_F(LevelScreensTest, FoodLock) {
    Show(16);
    Shot("level-food-lock");
}

TEST_F(LevelScreensTest, NumberLock) {
    Show(19);
    Shot("level-number-lock");
}

TEST_F(LevelScreensTest, AdvertLock) {
    Show(22);
    Shot("level-advert-lock");
}

TEST_F(LevelScreensTest, BusiestLevel) {
    Show(41);
    Shot("level-busiest");
}

TEST_F(LevelScreensTest, PieceInMidDrag) {
    Show(6);  // index 5 opens with a booster tutorial, whose mask holds the board
    const Vec2 from = SlotPixel(0, 0);
    // The gesture has no release, so once the pointer's script runs out the piece is still held
    // and isDragging can be true for the shot.
    Pointer().Press(from).MoveTo(from + Vec2{40, -60}).MoveTo(from + Vec2{90, -120});
    while (!Pointer().Idle()) StepFrame();
    StepSeconds(0.3);
    ASSERT_TRUE(Input().isDragging);
    Shot("level-mid-drag");
}

}  // namespace
}  // namespace Emberlane
