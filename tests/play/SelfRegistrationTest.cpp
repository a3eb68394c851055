/*
 * Plays a level until its time-revive offer shows, then asks the service locator for the scene's
 * components by type. The order matters because the lose popup does not exist until it is first
 * shown, so the lookups wait for the run-out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "play/board/GameMapUI.h"
#include "play/booster/BuyBoosterPopup.h"
#include "play/dish/ComboStarUI.h"
#include "play/dish/MenuOrderController.h"
#include "play/hint/HintHandManager.h"
#include "play/input/InputController.h"
#include "play/shipper/CustomerOrder.h"
#include "tests/support/BootedLevel.h"

namespace Emberlane {
namespace {

class SelfRegistrationTest : public Testing::BootedLevel<Zorvik::Platform::Testing::EngineTest> {};

// The level scene's components that register themselves under their own
// type are found there once created; the lose popup is created when it is
// first shown.
TEST_F(SelfRegistrationTest, TheLevelScenesComponentsAreFoundUnderTheirOwnType) {
    Start();
    FirstDrag();
    RunOut();
    // Stops here if the offer is not up, since the LosePopup lookup below would then have nothing
    // to find.
    ASSERT_EQ(Lose().Shown(), LosePopup::Panel::ReviveTime);
    struct Case {
        const char* type;
        // The looked-up type is a template argument, so each lookup sits in its own function to
        // fit one table. LosePopup is also compared by address with the fixture's popup.
        std::function<bool()> found;
    };
    const Case cases[] = {
        {"BuyBoosterPopup", [] { return ServiceLocator::Get<BuyBoosterPopup>() != nullptr; }},
        {"ComboStarUI", [] { return ServiceLocator::Get<ComboStarUI>() != nullptr; }},
        {"CustomerOrder", [] { return ServiceLocator::Get<CustomerOrder>() != nullptr; }},
        {"GameMapUI", [] { return ServiceLocator::Get<GameMapUI>() != nullptr; }},
        {"HintHandManager", [] { return ServiceLocator::Get<HintHandManager>() != nullptr; }},
        {"InputController", [] { return ServiceLocator::Get<InputController>() != nullptr; }},
        {"LevelInfoUI", [] { return ServiceLocator::Get<LevelInfoUI>() != nullptr; }},
        {"MenuOrderController", [] { return ServiceLocator::Get<MenuOrderController>() != nullptr; }},
        {"LosePopup", [this] { return ServiceLocator::Get<LosePopup>() == &Lose(); }},
        {"PopupManager", [] { return ServiceLocator::Get<PopupManager>() != nullptr; }},
    };
    // EXPECT keeps going after a failure, so one run names each type that is not registered.
    for (const auto& c : cases) EXPECT_TRUE(c.found()) << c.type;
}

}  // namespace
}  // namespace Emberlane
