/*
 * Registers the lobby scene under its name and build index, with BuildScene as the function that
 * fills it. BuildScene creates the layout, popups, widgets, building manager, panel and state
 * machine, and connects them by assigning handles. Objects that a step refers to are made in
 * earlier steps, so layout and popups come near the start and the context that points to them near
 * the end.
 */
#include "lobby/scenes/LobbyScene.h"

#include <memory>

#include "economy/currency/GameCurrencyManager.h"
#include "economy/ui/RewardPopupTemplates.h"
#include "lobby/buildings/BuildingManager.h"
#include "lobby/buildings/BuildingTemplates.h"
#include "lobby/hearts/PlayBtn.h"
#include "lobby/look/BuildingLook.h"
#include "lobby/scenes/LobbyLayout.h"
#include "lobby/scenes/LobbyPopups.h"
#include "lobby/screens/BuildingUI.h"
#include "lobby/screens/LobbyCustomPopupUI.h"
#include "lobby/states/LobbyBuildingState.h"
#include "lobby/states/LobbyNormalState.h"
#include "lobby/states/LobbyStartState.h"
#include "lobby/widgets/LobbyWidgets.h"
#include "platform/2d/Camera2D.h"
#include "platform/Engine.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/InlineSprites.h"
#include "platform/SceneManager.h"
#include "platform/object/GameObject.h"
#include "services/notify/NotifyPopupTemplates.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {

// The currencies' icons, for the texts that show them inline.
void RegisterIcons(P::Engine& e) {
    auto& sprites = e.Service<P::InlineSprites>();
    for (const char* name : {"Coin", "Heart", "Star", "Brick"}) {
        std::shared_ptr<Zorvik::Features::GameCurrency> currency;
        // An unknown name, a null currency or an empty iconText is skipped, so one missing
        // currency does not keep the others from being registered.
        if (Zorvik::Features::GameCurrencyManager::TryGetCurrencyByName(name, currency) && currency &&
            !currency->iconText.empty())
            sprites.Register(currency->iconText, currency->Icon());
    }
}

template <class State>
State& AddState(P::Engine& e, P::GameObject& machine, const char* name) {
    // One object per state, each a child of the machine's transform.
    return e.CreateObject(name, &machine.transform()).AddComponent<State>();
}

void BuildScene(P::Engine& e) {
    // Templates are registered before anything that may spawn from them, such as the hold button
    // with its brick.
    BuildingTemplates::Register(e);
    RegisterIcons(e);
    e.CreateObject("Main Camera").AddComponent<P::Camera2D>().SetBackgroundColor(P::Color::Hex(0x8FD3FF));

    const LobbyLayout::Made layout = LobbyLayout::Build(e);
    const LobbyPopups::Made popups = LobbyPopups::Build(e);
    LobbyWidgets::Build(e, layout.canvas->transform());
    // The notices (the piggy bank's confirmation and toasts) over everything.
    e.Instantiate(Zorvik::Utilities::NotifyPopup::NotifyPopupTemplates::kManager);

    auto& managerObject = e.CreateObject("BuildingManager");
    auto& manager = managerObject.AddComponent<BuildingManager>();
    manager.buildingConfig = std::make_shared<BuildingConfig>(BuildingLooks::Config(e));
    manager.buildingSpawnParent = layout.plot;

    if (auto* play = layout.playButton->GetComponent<PlayBtn>()) play->refillPopup = popups.refill;

    auto& panel = layout.buildingPanel->AddComponent<BuildingUI>();
    // BuildingUI binds nextBuildingButton in its Awake, so these handles have to be set before
    // Awake runs.
    panel.holdToBuildBtn = layout.buildButton;
    panel.fullyCompletedPopup = popups.fullyCompleted;
    panel.nextBuildingButton = popups.nextBuilding;
    panel.transitionLayer = popups.transition;

    auto& custom = e.CreateObject("LobbyCustomPopupUI").AddComponent<LobbyCustomPopupUI>();
    custom.buildingPartCompletePopup = popups.partComplete->GetComponent<BuildingPartCompletePopup>();
    custom.ratePopup = popups.rate;

    auto& machine = e.CreateObject("LobbyStateMachine");
    auto& context = machine.AddComponent<LobbyContext>();
    // The play button is the one entry, so the building state hides that button and leaves the
    // currency bar visible.
    context.uiElementsToToggle = {layout.playButton};
    context.buildingUI = layout.buildingPanel;
    context.holdToBuildBtn = layout.buildButton;
    context.buildingManager = manager;
    machine.AddComponent<LobbyStateMachine>();
    // Start is the one state marked as default.
    AddState<LobbyStartState>(e, machine, "Start").isDefault = true;
    AddState<LobbyNormalState>(e, machine, "Normal");
    AddState<LobbyBuildingState>(e, machine, "Building");

    // The reward popup is made when its template is registered; without it the lobby is built all
    // the same.
    if (e.Templates().Has(Zorvik::Features::Rewards::RewardPopupTemplates::kPopup))
        e.Instantiate(Zorvik::Features::Rewards::RewardPopupTemplates::kPopup);
}

}  // namespace

void LobbyScene::Register(P::Engine& engine) { engine.Scenes().Register(kName, kBuildIndex, BuildScene); }

}  // namespace Emberlane
