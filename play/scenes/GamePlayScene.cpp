/*
 * Registers the templates of the level and a builder that assembles its scene. The builder makes
 * the camera and backdrop first, then the board, dishes, HUD, effects, booster bar, popups and
 * tutorials, and the input last. Objects are wired to one another through handles, so a link can
 * be set once both of its ends exist. A template that did not come up leaves the links to it
 * empty, and the rest of the scene is still built.
 */
#include "play/scenes/GamePlayScene.h"

#include "economy/ui/RewardPopupTemplates.h"
#include "platform/2d/Camera2D.h"
#include "platform/Engine.h"
#include "platform/2d/Grid2D.h"
#include "platform/2d/SortingLayers.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "play/board/GameMapUI.h"
#include "play/dish/ComboStarUI.h"
#include "play/dish/DishTemplates.h"
#include "play/dish/MenuOrderController.h"
#include "play/grill/GrillTemplates.h"
#include "play/input/InputController.h"
#include "play/look/LevelLook.h"
#include "play/look/OpenPanelButton.h"
#include "play/outcome/LosePopup.h"
#include "play/outcome/OutcomeTemplates.h"
#include "play/outcome/PopupManager.h"
#include "play/outcome/WinPopup.h"
#include "play/refill/RefillHeartPopup.h"
#include "play/refill/RefillTemplates.h"
#include "play/settings/SettingsPopup.h"
#include "play/settings/SettingsTemplates.h"
#include "play/look/SpriteBuild.h"
#include "play/meal/MealTemplates.h"
#include "play/shipper/ShipperTemplates.h"
#include "play/booster/BoosterTemplates.h"
#include "play/tutorial/TutorialManager.h"
#include "play/tutorial/TutorialTemplates.h"
#include "platform/ui/Canvas.h"
#include "play/booster/BuyBoosterPopup.h"
#include "play/hud/LevelInfoUI.h"
#include "platform/ui/RectTransform.h"
#include "platform/SceneManager.h"
#include "services/notify/NotifyPopupTemplates.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using P::SortingLayers;

namespace {

// The kitchen behind the board: a wall, a tiled strip and the counter.
void BuildBackdrop(P::Engine& e, const LevelLook& look) {
    // The pieces share the background sorting layer and stack by their orders 0 to 3, with the
    // wall at the back and the counter's edge in front.
    P::GameObject& root = e.CreateObject("Backdrop");
    const float width = look.cameraSize * 2;
    SpriteBuild::Child(root, "Wall", "board.wall", SortingLayers::kBackground, 0, {0, 0, 0}, {width, width * 2});
    // The six stripes stand 1.2 apart, from x = -3.0 to -3.0 + 1.2 * 5 = 3.0. Being 0.5 wide, they
    // leave gaps of 0.7 through which the wall shows.
    for (int i = 0; i < 6; ++i)
        SpriteBuild::Child(root, "Stripe" + std::to_string(i), "board.stripe", SortingLayers::kBackground, 1,
                           {-3.0f + 1.2f * static_cast<float>(i), 0, 0}, {0.5f, width * 2});
    SpriteBuild::Child(root, "Counter", "board.counter", SortingLayers::kBackground, 2, {0, look.boardCentreY, 0},
                       {5.5f, 7.6f});
    // Taken as centred sprites, the counter reaches 7.6 / 2 = 3.8 above the board centre and the
    // edge reaches 3.72 + 0.08 = 3.8, so their tops meet.
    SpriteBuild::Child(root, "CounterEdge", "board.counter_edge", SortingLayers::kBackground, 3,
                       {0, look.boardCentreY + 3.72f, 0}, {5.5f, 0.16f});
}

// The outcome popups, the refill-heart and settings popups and the rewards
// popup, all hidden until opened; the HUD's settings button opens settings.
// The notices (advert and shop toasts) go over all of them.
void BuildPopups(P::Engine& e, const P::Handle<P::GameObject>& hud) {
    auto& manager = e.CreateObject("PopupManager").AddComponent<PopupManager>();
    P::Handle<P::GameObject> win = e.Instantiate(OutcomeTemplates::kWinPopup);
    P::Handle<P::GameObject> lose = e.Instantiate(OutcomeTemplates::kLosePopup);
    // One shop serves both the booster purchase and the lose popup below, while the refill popup
    // instantiates its own.
    P::Handle<P::GameObject> shop = e.Instantiate(OutcomeTemplates::kShopInGame);
    if (P::Handle<P::GameObject> buy = e.Instantiate(BoosterTemplates::kBuyBoosterPopup))
        if (auto* popup = buy->GetComponent<BuyBoosterPopup>()) popup->shopInGame = shop;
    P::Handle<P::GameObject> refill = e.Instantiate(RefillTemplates::kRefillHeartPopup);
    P::Handle<P::GameObject> settings = e.Instantiate(SettingsTemplates::kSettingsPopup);
    // The scene also builds where the rewards template has not been registered; the popup is then
    // left out.
    if (e.Templates().Has(Zorvik::Features::Rewards::RewardPopupTemplates::kPopup))
        e.Instantiate(Zorvik::Features::Rewards::RewardPopupTemplates::kPopup);
    // The refill popup is passed on as a handle that may be empty; SettingsPopup tests it before
    // opening it when a retry cannot be paid.
    P::Handle<RefillHeartPopup> refillPopup(refill ? refill->GetComponent<RefillHeartPopup>() : nullptr);
    if (win) manager.winPopup = P::Handle<WinPopup>(win->GetComponent<WinPopup>());
    if (lose)
        if (auto* popup = lose->GetComponent<LosePopup>()) {
            manager.losePopup = P::Handle<LosePopup>(popup);
            popup->shopInGame = shop;
            popup->refillPopup = refillPopup;
        }
    if (settings)
        if (auto* popup = settings->GetComponent<SettingsPopup>()) popup->refillPopup = refillPopup;
    if (hud)
        if (auto* open = hud->GetComponentInChildren<OpenPanelButton>(true)) open->panel = settings;
    if (e.Templates().Has(Zorvik::Utilities::NotifyPopup::NotifyPopupTemplates::kManager))
        e.Instantiate(Zorvik::Utilities::NotifyPopup::NotifyPopupTemplates::kManager);
}

// Builds the scene's objects in dependency order: the HUD and the booster bar come before the
// popups and the input, because those later steps link to them.
void BuildScene(P::Engine& e) {
    const LevelLook& look = LevelLook::Of(e);
    auto& camera = e.CreateObject("Main Camera").AddComponent<P::Camera2D>();
    camera.SetOrthographicSize(look.cameraSize);
    camera.SetBackgroundColor(look.background);
    BuildBackdrop(e, look);

    P::GameObject& boardObject = e.CreateObject("Board");
    // Grid and Machines are children of Board, so moving the board's transform carries both along.
    P::GameObject& gridObject = e.CreateObject("Grid", &boardObject.transform());
    auto& grid = gridObject.AddComponent<P::Grid2D>(look.cellSize);
    P::GameObject& machines = e.CreateObject("Machines", &boardObject.transform());
    auto& board = boardObject.AddComponent<GameMapUI>();
    board.grid = P::Handle<P::Grid2D>(grid);
    board.machineContainer = P::Handle<P::GameObject>(machines);
    // The board is given the names of the grill templates here, not built machines.
    board.machineMatch3Temp = GrillTemplates::kMatch3;
    board.machineSingle = GrillTemplates::kSingle;
    board.machineWatchAds = GrillTemplates::kWatchAds;
    board.foodUnlockMachine = GrillTemplates::kFoodUnlock;
    board.numberMergeUnlockMachine = GrillTemplates::kNumberUnlock;
    board.boardCentreY = look.boardCentreY;

    P::GameObject& dishes = e.CreateObject("Dishes");
    dishes.transform().SetPosition({look.dishPosition.x, look.dishPosition.y, 0});

    P::Handle<P::GameObject> hud = e.Instantiate(DishTemplates::kHud);
    P::GameObject& effects = e.CreateObject("Effects");
    auto& starBurst = SpriteBuild::Puff(effects, "StarBurst", "fx.spark", {}, SortingLayers::kForeground);
    starBurst.playOnEnable = true;
    starBurst.gameObject().SetActive(false);  // shown, and so played, when trails land
    auto& barPuff = SpriteBuild::Puff(effects, "ComboPuff", "fx.spark", {}, SortingLayers::kForeground);
    barPuff.duration = 0.35;
    if (hud) {
        if (auto* orders = hud->GetComponent<MenuOrderController>())
            orders->dishContainer = P::Handle<P::GameObject>(dishes);
        if (auto* combo = hud->GetComponent<ComboStarUI>()) {
            combo->mainCamera = P::Handle<P::Camera2D>(camera);
            combo->starParticleGO = P::Handle<P::GameObject>(starBurst.gameObject());
            combo->barComboParitcle = P::Handle<PuffEffect>(barPuff);
        }
    }

    e.Instantiate(ShipperTemplates::kShipper);
    P::Handle<P::GameObject> bar = e.Instantiate(BoosterTemplates::kBoosterBar);
    // The bar's canvas group is looked up once and shared: the level info and the input take the
    // group itself, and the board takes the RectTransform beside it.
    P::CanvasGroup* barGroup = bar ? bar->GetComponentInChildren<P::CanvasGroup>(true) : nullptr;
    if (hud && barGroup)
        if (auto* info = hud->GetComponent<LevelInfoUI>()) info->boosterCanvas = P::Handle<P::CanvasGroup>(barGroup);
    if (barGroup)
        if (auto* rect = barGroup->GetComponent<P::RectTransform>()) {
            board.boosterUI = P::Handle<P::RectTransform>(rect);
            board.DetectTablet();  // its Awake ran before the bar was there
        }
    BuildPopups(e, hud);

    // These templates are registered while the scene is being built, ahead of the TutorialManager
    // that is added below.
    TutorialTemplates::Register(e);
    P::GameObject& tutorials = e.CreateObject("Tutorials");
    tutorials.AddComponent<P::Canvas>().SetSortingOrder(TutorialTemplates::kSortingOrder);
    P::RectTransform::Ensure(tutorials).Stretch();
    tutorials.AddComponent<TutorialManager>().container = P::Handle<P::GameObject>(tutorials);

    // The input comes last since it collects the canvas groups of the HUD and the booster bar; a
    // missing group is simply not added to its list.
    auto& input = e.CreateObject("Input").AddComponent<InputController>();
    input.mainCamera = P::Handle<P::Camera2D>(camera);
    if (hud)
        if (auto* group = hud->GetComponent<P::CanvasGroup>()) input.canvasGroup.emplace_back(group);
    if (barGroup) input.canvasGroup.emplace_back(barGroup);
}

}  // namespace

// Has to run before the scene is loaded, because BuildScene instantiates these templates by name.
// The scene itself is registered last, once the things it is built from are in place.
void GamePlayScene::Register(P::Engine& engine) {
    MealTemplates::Register(engine);
    GrillTemplates::Register(engine);
    DishTemplates::Register(engine);
    OutcomeTemplates::Register(engine);
    RefillTemplates::Register(engine);
    SettingsTemplates::Register(engine);
    ShipperTemplates::Register(engine);
    BoosterTemplates::Register(engine);
    engine.Scenes().Register(kName, kBuildIndex, BuildScene);
}

}  // namespace Emberlane
