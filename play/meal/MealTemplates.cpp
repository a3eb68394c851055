/*
 * Builds the object trees for a board piece, a queued plate and the reveal sparkle, and registers
 * each builder under its template key. The builders create children and hand them to
 * MealController or PlatePrf as handles, in the order those classes index them. Pictures start out
 * empty and ice starts out inactive; the controllers fill them in once they are given ids.
 */
#include "play/meal/MealTemplates.h"

#include <string>

#include "platform/2d/BoxCollider2D.h"
#include "platform/2d/SortingLayers.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "play/board/BoardLayers.h"
#include "play/look/LevelLook.h"
#include "play/look/SpriteBuild.h"
#include "play/meal/MealController.h"
#include "play/meal/PlatePrf.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using P::SortingLayers;

namespace {

void BuildMeal(P::GameObject& root) {
    const LevelLook& look = LevelLook::Of(root.engine());
    root.SetLayer(BoardLayers::kMeal);
    root.transform().SetLocalScale({MealController::kRestScale, MealController::kRestScale, MealController::kRestScale});
    // The collider goes on before the controller, whose Awake looks it up with GetComponent.
    root.AddComponent<P::BoxCollider2D>(look.pieceCollider);
    auto& meal = root.AddComponent<MealController>();
    SpriteBuild::Child(root, "Shadow", "meal.shadow", SortingLayers::kMeals, 0, {0, -0.5f, 0});
    auto& picture = SpriteBuild::Child(root, "Picture", "meal.hidden", SortingLayers::kMeals, BoardLayers::kPieceRest, {});
    // No kind is known yet, so the renderer stays blank until MealController::Init picks a sprite.
    picture.SetSprite(nullptr);
    picture.SetMaterialFloat("_activeOutline", 0);
    meal.SpriteRenderer = P::Handle<P::SpriteRenderer>(picture);
    meal.vfxOpenHidden = MealTemplates::kOpenHiddenVfx;
    // Three looks of ice, thinnest first: frost, cracked ice, a solid block.
    for (int k = 1; k <= MealController::kFreezeLayers; ++k) {
        // The ice hangs under the picture, so it follows the picture when ShakeMeal moves it.
        P::GameObject& overlay = SpriteBuild::Empty(picture.gameObject(), "Ice" + std::to_string(k));
        const std::string level = std::to_string(k);
        SpriteBuild::Child(overlay, "Body", "ice." + level, SortingLayers::kMeals, 2, {});
        // The looks build up with k: 1 has a body, 2 adds the crack, and 3 adds the shine as well.
        // Orders 2, 3 and 4 stack them in that sequence.
        if (k >= 2) SpriteBuild::Child(overlay, "Crack", "ice.crack", SortingLayers::kMeals, 3, {0.08f, 0.05f, 0});
        if (k == 3) SpriteBuild::Child(overlay, "Shine", "ice.shine", SortingLayers::kMeals, 4, {-0.28f, 0.3f, 0});
        overlay.SetActive(false);
        // Appending in rising k puts look k at entry k-1, which is where UpdateBreakSprite expects
        // it.
        meal.freezeLvlSprs.emplace_back(overlay);
    }
}

void BuildPlate(P::GameObject& root) {
    const LevelLook& look = LevelLook::Of(root.engine());
    auto& plate = root.AddComponent<PlatePrf>();
    auto& tray = SpriteBuild::Child(root, "Tray", "plate.tray", PlatePrf::kTopSortingLayer, 0, {});
    SpriteBuild::Child(root, "Rim", "plate.rim", PlatePrf::kTopSortingLayer, 1, {0, -0.02f, 0});
    plate.plateSprite = P::Handle<P::SpriteRenderer>(tray);
    P::GameObject& container = SpriteBuild::Empty(root, "Meals", {0, -0.05f, 0});
    plate.plateContainer = P::Handle<P::GameObject>(container);
    for (int i = 0; i < 3; ++i) {
        // Centres the row on the container: with a spacing of 2 the three pictures sit at x -2, 0
        // and 2.
        const P::Vec3 at{(static_cast<float>(i) - 1) * look.slotSpacing, 0, 0};
        auto& picture = SpriteBuild::Child(container, std::to_string(i), "meal.hidden", PlatePrf::kTopSortingLayer, 2, at);
        picture.SetSprite(nullptr);
        picture.transform().SetLocalScale({look.platePieceScale, look.platePieceScale, 1});
        // sprMeal and freezeSprites must grow together, because PlatePrf::Setup uses one index for
        // both and for the positions of the set.
        plate.sprMeal.emplace_back(picture);
        // A plate has a single ice look per position, switched on or off, as a child of the small
        // picture so that it takes on its scale.
        auto& ice = SpriteBuild::Child(picture.gameObject(), "Ice", "ice.2", PlatePrf::kTopSortingLayer, 3, {});
        ice.gameObject().SetActive(false);
        plate.freezeSprites.emplace_back(ice.gameObject());
    }
}

void BuildOpenHidden(P::GameObject& root) { PuffEffect::AddSpark(root, "Sparkle", 0.8f, 2.0f, 0, 0.45); }

}  // namespace

// Must run before an object is instantiated by one of these keys, such as the sparkle in
// MealController::OpenHidden.
void MealTemplates::Register(P::Engine& engine) {
    engine.Templates().Register(kMeal, BuildMeal);
    engine.Templates().Register(kPlate, BuildPlate);
    engine.Templates().Register(kOpenHiddenVfx, BuildOpenHidden);
}

}  // namespace Emberlane
