/*
 * Covers the guidance laid over a level: booster tutorials chosen by level index, the drag hand of
 * the first level, and the hint hands that point at boosters. The hands share one rule, that a
 * single hand is up at a time, and HideHint is what frees the place for the next. Tests call the
 * hint methods directly instead of waiting for an idle player or a low clock. Random choices are
 * seeded, so their counts repeat from run to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sdk/ZKit.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "play/board/GameMapUI.h"
#include "play/booster/ShuffleBooster.h"
#include "play/hint/HintHandManager.h"
#include "play/input/InputController.h"
#include "play/tutorial/TutorialBooster.h"
#include "play/tutorial/TutorialConfigSO.h"
#include "play/tutorial/TutorialDragHand.h"
#include "play/tutorial/TutorialMask.h"
#include "tests/support/BootedLevel.h"
#include "tests/support/CustomLevel.h"

namespace Emberlane {
namespace {

using namespace Zorvik::Platform;
using Testing::CustomLevel;
using T = GrillMachineType;

class TutorialTest : public Testing::BootedLevel<Zorvik::Platform::Testing::EngineTest> {
protected:
    // Returns the first active component or null. Null is a normal answer here, as several tests
    // check that a tutorial is not open yet.
    template <class C>
    C* Find() {
        auto all = world().template FindAllActive<C>();
        return all.empty() ? nullptr : all.front();
    }
    HintHandManager& Hands() { return *ServiceLocator::Get<HintHandManager>(); }
    static bool Shown(const Handle<GameObject>& h) { return h.Get()->ActiveSelf(); }
};

TEST_F(TutorialTest, OpensByLevelIndexTheFifthLevelsAfterTwoSeconds) {
    struct Case {
        int index;
        bool atOnce, after2s;
    };
    // Indices count from 0, so 4 is the fifth level. Its tutorial is still closed after 1.8 s and
    // open after 1.8 + 0.3 = 2.1 s, which brackets the two-second delay. Index 3 opens at once and
    // index 2 has no booster tutorial.
    const Case cases[] = {{4, false, true}, {3, true, true}, {2, false, false}};
    Start(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        SetCounter(c.index);
        engine().Scenes().LoadScene("GamePlayScene");
        StepFrames(3);
        EXPECT_EQ(Find<TutorialBooster>() != nullptr, c.atOnce);
        StepSeconds(1.8);
        EXPECT_EQ(Find<TutorialBooster>() != nullptr, c.atOnce);
        StepSeconds(0.3);
        EXPECT_EQ(Find<TutorialBooster>() != nullptr, c.after2s);
    }
}

TEST_F(TutorialTest, TheFirstEntryOfAnIndexIsUsed) {
    TutorialConfigSO config;
    // Index 5 appears twice on purpose: the lookup must return "B", and an index that is not
    // listed gives an empty result instead of a neighbour's entry.
    config.Tut = {{2, "A"}, {5, "B"}, {5, "C"}};
    EXPECT_EQ(config.GetTut(5)->TutGO, "B");
    EXPECT_EQ(config.GetTut(2)->TutGO, "A");
    EXPECT_FALSE(config.GetTut(3).has_value());
}

TEST_F(TutorialTest, TheFirstLevelsHandShowsADragThatNeverBlocksTheBoard) {
    Start(0);
    auto* drag = Find<TutorialDragHand>();
    ASSERT_NE(drag, nullptr);
    StepFrames(2);
    EXPECT_TRUE(drag->hand.Get()->ActiveSelf());
    // The first move of the shipped first level still takes the piece.
    Pointer().Press({270, 500});
    // Gives the input controller frames to see the press before the selected piece is read.
    StepFrames(2);
    EXPECT_NE(ServiceLocator::Get<InputController>()->currentSelectMeal.Get(), nullptr);
}

// One hand at a time: a hint hand stays until the player acts, so the drag
// hand waits while one is up and comes back once the hands are hidden.
TEST_F(TutorialTest, TheDragHandWaitsWhileAHintHandIsUp) {
    Start(0);
    auto* drag = Find<TutorialDragHand>();
    ASSERT_NE(drag, nullptr);
    // A handle of its own, read again after the hints have come and gone; no scene is loaded in
    // between.
    const Handle<GameObject> hand = drag->hand;
    struct Case {
        const char* name;
        void (HintHandManager::*show)();
    };
    const Case cases[] = {{"the clock's time-freeze hand", &HintHandManager::ShowHintFreezeBooster},
                          {"the no-move hint's hand", &HintHandManager::ShowHintNoMove}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One full move and two pauses, long enough for the drag hand to return after the previous
        // case's HideHint, wherever it was in its cycle.
        StepSeconds(TutorialDragHand::kMoveSeconds + 2 * TutorialDragHand::kPauseSeconds);
        ASSERT_TRUE(Shown(hand));
        (Hands().*c.show)();
        ASSERT_TRUE(Hands().AnyShown());
        StepFrame();
        EXPECT_FALSE(Shown(hand));
        // Longer than the step that brings the hand back elsewhere in this test would suggest is
        // needed, so the absence is a wait and not just a pause between two moves.
        StepSeconds(5);
        EXPECT_FALSE(Shown(hand)) << "still waiting";
        Hands().HideHint();
    }
    StepSeconds(TutorialDragHand::kMoveSeconds + 2 * TutorialDragHand::kPauseSeconds);
    EXPECT_TRUE(Shown(hand));
}

// One hand at a time among the hint hands too: the first one up stays until
// HideHint, and the others wait for it.
TEST_F(TutorialTest, AHintHandWaitsWhileAnotherIsUp) {
    Start(0);
    using Show = void (HintHandManager::*)();
    struct Case {
        const char* name;
        Show first, second;
    };
    const Case cases[] = {{"the no-move hint's hand, then the clock's warning", &HintHandManager::ShowHintNoMove,
                           &HintHandManager::ShowHintFreezeBooster},
                          {"the clock's warning, then the no-move hint", &HintHandManager::ShowHintFreezeBooster,
                           &HintHandManager::ShowHintNoMove}};
    // Adds up the three flags, so 1 means exactly one hand is up, whichever it is.
    auto shown = [this] {
        return Shown(Hands().HintAutoPack) + Shown(Hands().HintShuffleBooster) + Shown(Hands().HintFreezeBooster);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (Hands().*c.first)();
        ASSERT_EQ(shown(), 1);
        // The no-move hint may pick either of two boosters, so the first hand is identified by
        // whether it is the freeze hand.
        const bool freeze = Shown(Hands().HintFreezeBooster);
        (Hands().*c.second)();
        StepFrame();
        EXPECT_EQ(shown(), 1);
        EXPECT_EQ(Shown(Hands().HintFreezeBooster), freeze) << "the first hand stays";
        Hands().HideHint();
        (Hands().*c.second)();
        EXPECT_EQ(shown(), 1) << "once hidden, the next hand shows";
        Hands().HideHint();
    }
}

TEST_F(TutorialTest, ABoosterTutorialGrantsOneAndLetsTouchesThroughOnlyOverItsButton) {
    Start(3);
    auto* tut = Find<TutorialBooster>();
    ASSERT_NE(tut, nullptr);
    EXPECT_EQ(tut->boosterType, BoosterType::Shuffle);
    EXPECT_EQ(Data().GetBoostAmount(BoosterType::Shuffle), 1);
    // Looks into the stored text as well as the handler, since a grant kept only in memory would
    // be lost on the next start.
    EXPECT_NE(Zorvik::ZKit::SaveLoad::Load("inventory_items", std::string()).find("Shuffle"), std::string::npos)
        << "the granted booster is saved";
    auto& shuffle = *world().template FindAllActive<ShuffleBooster>().at(0);
    EXPECT_EQ(shuffle.txtAmount.Get()->Text(), "1") << "the badge shows the grant";
    EXPECT_TRUE(Info().boosterCanvas.Get()->BlocksRaycasts()) << "the bar works before the first drag";
    EXPECT_FALSE(Info().IsStarted());

    auto* mask = tut->MaskTutorial.Get()->GetComponent<TutorialMask>();
    const Vec2 button = PixelOf(*shuffle.btnClick.Get());
    // The mask answers the other way round from what one might expect: false over the button means
    // the mask does not take the touch there and it reaches the button, true elsewhere means the
    // mask swallows it.
    EXPECT_FALSE(mask->IsRaycastLocationValid(button));
    EXPECT_TRUE(mask->IsRaycastLocationValid({270, 300}));
    auto& board = *ServiceLocator::Get<GameMapUI>();
    // Aims at a spot where a piece really lies, so an empty selection afterwards is due to the
    // mask and not to a miss.
    const Vec2 piece = Camera2D::Main()->WorldToScreen(board.ListMachine[0]->SlotTransform(0)->Position());
    Pointer().Press(piece);
    StepFrames(2);
    Pointer().Release(piece);
    StepFrames(2);
    EXPECT_EQ(ServiceLocator::Get<InputController>()->currentSelectMeal.Get(), nullptr) << "the mask took the touch";
    Click(shuffle.btnClick.Get());
    EXPECT_FALSE(tut->MaskTutorial.Get()->ActiveSelf());
    EXPECT_EQ(Data().GetBoostAmount(BoosterType::Shuffle), 0) << "the granted booster fired";
    EXPECT_EQ(shuffle.txtAmount.Get()->Text(), "0");
}

TEST_F(TutorialTest, NoMoveHintPointsAtAutoPackBelowTenCountableIds) {
    struct Case {
        const char* name;
        int extra;  // a second unfrozen piece on the right grill
        int count;
    };
    // Left grill: one frozen piece (not counted), two pieces and six plate ids
    // (frozen and hidden codes count); right grill: one or two pieces.
    const Case cases[] = {{"9 ids", 0, 9}, {"10 ids", 10, 10}};
    bool started = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelData level = CustomLevel::Level({CustomLevel::Machine(T::Match3, {{1001, 2, 3}, {4, 5, 6}, {7, 1006, -8}}),
                                                    CustomLevel::Machine(T::Match3, {{9, c.extra, 0}})});
        // The game boots once, with the first board; later cases rewrite the level table and load
        // the scene again.
        if (!started) Start(0, [&] { TweakLevels([&](LevelData& l) { l = level; }); });
        else {
            TweakLevels([&](LevelData& l) { l = level; });
            engine().Scenes().LoadScene("GamePlayScene");
            StepFrames(3);
        }
        started = true;
        EXPECT_EQ(HintHandManager::CountIds(), c.count);
        int autoPack = 0, shuffle = 0;
        // From ten ids on the hand is picked at random, so both are expected more than 5 times in
        // 30 seeds. Below ten, shuffle must not come up even once.
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            Random::Seed(seed);
            Hands().ShowHintNoMove();
            EXPECT_NE(Shown(Hands().HintAutoPack), Shown(Hands().HintShuffleBooster)) << "one hand";
            autoPack += Shown(Hands().HintAutoPack);
            shuffle += Shown(Hands().HintShuffleBooster);
            Hands().ShowHintNoMove();  // a second idle period shows nothing new
            EXPECT_NE(Shown(Hands().HintAutoPack), Shown(Hands().HintShuffleBooster));
            // A nonzero idle time, so that the reset done by HideHint can be seen; without that
            // reset the hint would be due again at once.
            ServiceLocator::Get<InputController>()->TimeAfk = 5;
            Hands().HideHint();
            EXPECT_EQ(ServiceLocator::Get<InputController>()->TimeAfk, 0);
            EXPECT_FALSE(Shown(Hands().HintAutoPack) || Shown(Hands().HintShuffleBooster));
        }
        if (c.count < 10) EXPECT_EQ(shuffle, 0);
        else {
            EXPECT_GT(shuffle, 5);
            EXPECT_GT(autoPack, 5);
        }
    }
}

}  // namespace
}  // namespace Emberlane
