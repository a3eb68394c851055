/*
 * Fires the auto-pack booster on small hand-made levels and checks which pieces it takes, what the
 * grills hold right after and when the level ends. StartOn puts a level into play,
 * Pack().OnTrigger() fires, and Contents() flattens a grill into a list to compare. Serving
 * finishes later, so tests step time before reading the completed count or the end of the level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "play/board/GameMapUI.h"
#include "play/booster/AutoPackBoosterUI.h"
#include "play/dish/MenuOrderController.h"
#include "play/shipper/CustomerOrder.h"
#include "tests/support/BootedLevel.h"
#include "tests/support/CustomLevel.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Testing::CustomLevel;
using T = GrillMachineType;
using M = CustomLevel;

class AutoPackTest : public Testing::BootedLevel<Zorvik::Platform::Testing::EngineTest> {
protected:
    // The game on `level`; once started, the level scene again on it.
    void StartOn(LevelData level) {
        if (started_) {
            // Captured by value, so the callback holds its own copy of the level after StartOn
            // returns.
            TweakLevels([=](LevelData& l) { l = level; });
            engine().Scenes().LoadScene("GamePlayScene");
            // Lets the reloaded scene come up before a test looks anything up in it.
            StepFrames(3);
            return;
        }
        started_ = true;
        Start(0, [=] { TweakLevels([=](LevelData& l) { l = level; }); });
    }
    // False at the start of each test, because GoogleTest builds a new fixture for every one.
    bool started_ = false;
    // This and the two lookups below search again on every call, so no test keeps an object from
    // the scene before a reload.
    AutoPackBoosterUI& Pack() { return *world().template FindAllActive<AutoPackBoosterUI>().at(0); }
    GrillMachineUI& Grill(int i) { return *ServiceLocator::Get<GameMapUI>()->ListMachine.at(i).Get(); }
    MenuOrderController& Orders() { return *ServiceLocator::Get<MenuOrderController>(); }
    // Each slot's kind (0 for none), then each plate position, top plate first.
    static std::vector<int> Contents(GrillMachineUI& g) {
        std::vector<int> out;
        for (auto& m : g.Meals) out.push_back(m ? m->IdMeal : 0);
        // The top plate is the last in StackPlate, hence the reverse walk. Zeros inside a plate
        // are kept, so positions stay comparable.
        for (auto it = g.StackPlate.rbegin(); it != g.StackPlate.rend(); ++it)
            for (int id : (*it)->GetMealData()->meals) out.push_back(id);
        return out;
    }
};

struct PackCase {
    const char* name;
    LevelData level;
    std::vector<int> shipperOrder;  // empty: no shipper shown
    std::vector<std::vector<int>> after;  // Contents of each grill right after the firing
};

TEST_F(AutoPackTest, ChoosesTheKindAndTakesItsCopies) {
    // In the first case kind 1 lies twice on one grill and once on the other. Those three go, and
    // the fourth 1, on a plate, stays: {1, 2, 1, 1, 0, 0} becomes {0, 2, 0, 1, 0, 0}. A shorter
    // list than the level suggests means that an emptied plate, or one moving onto the slots, has
    // left the stack.
    const PackCase cases[] = {
        {"three on the board, most pieces first",
         M::Level({M::Machine(T::Match3, {{1, 2, 1}, {1, 0, 0}}), M::Machine(T::Match3, {{2, 1, 3}})}),
         {},
         {{0, 2, 0, 1, 0, 0}, {2, 0, 3}}},
        {"completed from plates, board order and top plate first, locked grills too",
         M::Level({M::Machine(T::Match3, {{4, 0, 0}, {1, 2, 0}, {4, 1, 0}}), M::Machine(T::WatchAds, {{5, 5, 5}, {-4, 4, 0}})}),
         {},
         {{0, 0, 0, 0, 1, 0}, {5, 5, 5, 0, 4, 0}}},
        {"the shipper's kind before a commoner one",
         M::Level({M::Machine(T::Match3, {{1, 1, 1}, {3, 0, 0}}), M::Machine(T::Match3, {{3, 2, 0}, {2, 3, 0}})}, true),
         {3},
         {{1, 1, 1}, {0, 2, 0, 2, 0, 0}}},
        {"fallback: the commonest plain kind in the plates, never a frozen or hidden code",
         M::Level({M::Machine(T::Match3, {{1, 2, 0}, {1006, 1006, 1006}, {-7, -7, -7}}),
                   M::Machine(T::Match3, {{3, 0, 0}, {5, 5, 0}, {5, 1006, 0}})}),
         {},
         {{1, 2, 0, 1006, 1006, 1006, -7, -7, -7}, {3, 0, 0, 0, 1006, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn(c.level);
        if (!c.shipperOrder.empty()) {
            auto* shipper = ServiceLocator::Get<CustomerOrder>();
            // Four completed meals and a little over a second bring the shipper up, which the
            // assertion confirms before its order is replaced.
            for (int i = 0; i < 4; ++i) shipper->CompleteMeal(9);
            StepSeconds(1.05);
            ASSERT_TRUE(shipper->isShow());
            shipper->InitUI(c.shipperOrder);
            shipper->idMeals = c.shipperOrder;
        }
        ASSERT_TRUE(Pack().OnTrigger());
        // Read without stepping a frame, so this is the state the firing itself leaves behind.
        for (std::size_t g = 0; g < c.after.size(); ++g) {
            SCOPED_TRACE(g);
            EXPECT_EQ(Contents(Grill(static_cast<int>(g))), c.after[g]);
        }
        StepSeconds(AutoPackBoosterUI::kServeDelay + 0.05);
        // The shipper's four meals above do not enter this count; it holds just the packed three.
        EXPECT_EQ(Orders().mealsComplete, 3);
    }
}

TEST_F(AutoPackTest, TakenPiecesCannotBePickedUpAndAnEmptiedPlateLeavesAtOnce) {
    StartOn(M::Level({M::Machine(T::Match3, {{2, 0, 0}, {2, 2, 0}, {3, 0, 0}}), M::Machine(T::Match3, {{4, 4, 1}})}));
    // Taken before the firing, because the slot soon holds another piece.
    MealController* onSlot = Grill(0).Meals[0].Get();
    ASSERT_TRUE(Pack().OnTrigger());
    EXPECT_TRUE(onSlot->Served());
    EXPECT_TRUE(Grill(0).StackPlate.empty()) << "the emptied plate left the stack and the next one came on";
    // The slot counts as taken while the next plate's piece is still on its way; a second later
    // that piece, a 3, is there.
    EXPECT_TRUE(Grill(0).SlotTaken(0));
    StepSeconds(1);
    EXPECT_EQ(Grill(0).Meals[0]->IdMeal, 3);
}

TEST_F(AutoPackTest, PackingTheLastPiecesEndsTheLevel) {
    // Three pieces each of two kinds, so two firings clear the board and the level may end only
    // after the second.
    StartOn(M::Level({M::Machine(T::Match3, {{1, 0, 2}, {1, 1, 0}}), M::Machine(T::Single, {{2, 2, 0}})}));
    ASSERT_TRUE(Pack().OnTrigger());
    StepSeconds(0.2);
    EXPECT_FALSE(Orders().LevelEnded());
    ASSERT_TRUE(Pack().OnTrigger());
    StepSeconds(0.2);
    EXPECT_TRUE(Orders().LevelEnded());
    EXPECT_FALSE(Pack().CanTrigger());
    EXPECT_FALSE(Pack().OnTrigger()) << "nothing left to pack";
}

TEST_F(AutoPackTest, NothingToPackChangesNothing) {
    // The one open 2 cannot be completed from the locked grill, whose three 2s lie on its slots
    // and not on a plate. The frozen 1001 does not help kind 1 to three either.
    StartOn(M::Level({M::Machine(T::Match3, {{1001, 2, 0}, {1, 3, 0}}), M::Machine(T::WatchAds, {{2, 2, 2}})}));
    const auto before = Contents(Grill(0));
    EXPECT_FALSE(Pack().CanTrigger());
    EXPECT_FALSE(Pack().OnTrigger());
    EXPECT_EQ(Contents(Grill(0)), before);
}

}  // namespace
}  // namespace Emberlane
