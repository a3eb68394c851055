/*
 * Builds the grill objects from code and registers a builder under each template key. The grill
 * builders add their component first and pass it to BuildGrill, which makes the body, slots, smoke
 * and cover and stores handles to them in the component. The locked kinds then add a lock overlay
 * with their own signs. Positions and sizes come from LevelLook, so the parts of a grill move
 * together when that layout changes.
 */
#include "play/grill/GrillTemplates.h"

#include <string>

#include "platform/2d/BoxCollider2D.h"
#include "platform/2d/SortingLayers.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "play/board/BoardLayers.h"
#include "play/grill/FoodUnLockMachine.h"
#include "play/grill/NumberUnlockMachine.h"
#include "play/grill/WatchAdsMachine.h"
#include "play/look/LevelLook.h"
#include "play/look/SpriteBuild.h"
#include "play/meal/MealTemplates.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using P::SortingLayers;

namespace {

// Parts on one sorting layer are ordered by the number that follows it: the glow at -2 lies under
// the legs at -1, the frame at 0, the coals at 1 and the bars at 2.
constexpr int kBoard = SortingLayers::kBoard;
constexpr int kLocks = SortingLayers::kMeals + 50;  // over the pieces of the board

// The grill's body: a warm glow under a dark frame, coals and bars.
void BuildBody(P::GameObject& root, const LevelLook& look, bool single) {
    const float y = look.grillY;
    SpriteBuild::Child(root, "Glow", "grill.glow", kBoard, -2, {0, y - 0.05f, 0});
    SpriteBuild::Child(root, "Frame", single ? "grill.frame_single" : "grill.frame", kBoard, 0, {0, y, 0});
    SpriteBuild::Child(root, "Coals", "grill.coals", kBoard, 1, {0, y - 0.04f, 0});
    // The four bars sit 0.15 apart, at -0.22, -0.07, 0.08 and 0.23 from the grill's centre.
    for (int i = 0; i < 4; ++i)
        SpriteBuild::Child(root, "Bar" + std::to_string(i), "grill.bar", kBoard, 2,
                           {0, y - 0.22f + 0.15f * static_cast<float>(i), 0});
    SpriteBuild::Child(root, "LegLeft", "grill.leg", kBoard, -1, {-0.7f, y - 0.42f, 0});
    SpriteBuild::Child(root, "LegRight", "grill.leg", kBoard, -1, {0.7f, y - 0.42f, 0});
}

// Fills the fields that GrillMachineUI works from. Slots has to be complete before that class's
// Awake, which sizes its per-slot lists from it.
void BuildGrill(P::GameObject& root, GrillMachineUI& grill, bool single) {
    const LevelLook& look = LevelLook::Of(root.engine());
    BuildBody(root, look, single);
    grill.mealTemp = MealTemplates::kMeal;
    grill.platePrf = MealTemplates::kPlate;
    grill.completeVFX = GrillTemplates::kCompleteVfx;
    grill.smokeAudioClip = "whoosh";
    P::GameObject& plates = SpriteBuild::Empty(root, "Plates", {0, look.plateY, 0});
    grill.trsPlates = P::Handle<P::GameObject>(plates);
    P::GameObject& slots = SpriteBuild::Empty(root, "Slots", {0, look.slotY, 0});
    // Slots run from left to right around the centre: i = 0, 1, 2 gives x = -slotSpacing, 0,
    // +slotSpacing. The index is also the slot number used by Meals.
    for (int i = 0; i < 3; ++i) {
        P::GameObject& slot = SpriteBuild::Empty(slots, std::to_string(i), {(static_cast<float>(i) - 1) * look.slotSpacing, 0, 0});
        slot.SetLayer(BoardLayers::kSlot);
        slot.AddComponent<P::BoxCollider2D>(look.slotCollider);
        grill.Slots.emplace_back(slot);
        // Added in the same pass as the slot, so that entry i is the puff for slot i, which is how
        // LandPlate picks it.
        grill.particleSmokeNewDish.emplace_back(
            SpriteBuild::Puff(root, "LandSmoke" + std::to_string(i), "fx.smoke", {slot.transform().LocalPosition().x, look.slotY, 0},
                              SortingLayers::kEffects));
    }
    for (int i = 0; i < 2; ++i)
        grill.particleSmoke.emplace_back(SpriteBuild::Puff(root, "Smoke" + std::to_string(i), "fx.smoke",
                                                           {i == 0 ? -0.45f : 0.4f, look.grillY + 0.35f, 0},
                                                           SortingLayers::kEffects));
    // Drawn five layers above the locks, and hidden until a shuffle or an unlock shows it for a
    // moment.
    auto& cover = SpriteBuild::Child(root, "Cover", "grill.cover", kLocks + 5, 0, {0, look.grillY, 0});
    cover.gameObject().SetActive(false);
    grill.coverShufferGO = P::Handle<P::GameObject>(cover.gameObject());
}

// The lock overlay over the body; its children are what the lock shows.
P::GameObject& BuildLock(P::GameObject& root, const LevelLook& look) {
    // Lock parts are made as children of this shade, so hiding the one returned object clears the
    // whole lock.
    auto& shade = SpriteBuild::Child(root, "Lock", "lock.cover", kLocks, 0, {0, look.grillY, 0});
    return shade.gameObject();
}

void BuildMatch3(P::GameObject& root) { BuildGrill(root, root.AddComponent<GrillMachineUI>(), false); }
// Differs from the three-match grill just in its frame picture and still has three slots. What
// makes it behave as a single grill is the type in its level entry, for which CheckMatch forms no
// dish.
void BuildSingle(P::GameObject& root) { BuildGrill(root, root.AddComponent<GrillMachineUI>(), true); }

void BuildFoodUnlock(P::GameObject& root) {
    const LevelLook& look = LevelLook::Of(root.engine());
    auto& grill = root.AddComponent<FoodUnLockMachine>();
    BuildGrill(root, grill, false);
    P::GameObject& lock = BuildLock(root, look);
    SpriteBuild::Child(lock, "Padlock", "lock.padlock", kLocks, 1, {-0.38f, 0, 0});
    auto& needed = SpriteBuild::Child(lock, "Meal", "meal.hidden", kLocks, 1, {0.38f, 0, 0});
    // Left without a picture until FoodUnLockMachine::Init sets the meal that opens the grill.
    needed.SetSprite(nullptr);
    needed.transform().SetLocalScale({0.45f, 0.45f, 1});
    grill.LockMachine = P::Handle<P::GameObject>(lock);
    grill.sprFoodNeedUnlock = P::Handle<P::SpriteRenderer>(needed);
}

void BuildNumberUnlock(P::GameObject& root) {
    const LevelLook& look = LevelLook::Of(root.engine());
    auto& grill = root.AddComponent<NumberUnlockMachine>();
    BuildGrill(root, grill, false);
    P::GameObject& lock = BuildLock(root, look);
    SpriteBuild::Child(lock, "Padlock", "lock.padlock", kLocks, 1, {-0.38f, 0, 0});
    auto& number = SpriteBuild::Child(lock, "Number", "lock.badge", kLocks, 1, {0.36f, 0, 0});
    // The picture is drawn later by ShowNumber, once the count is known; the colour set here
    // stays.
    number.SetSprite(nullptr);
    number.SetColor(P::Color::Hex(0xFFE08A));
    grill.lockMachineGo = P::Handle<P::GameObject>(lock);
    grill.txtNumber = P::Handle<P::SpriteRenderer>(number);
}

void BuildWatchAds(P::GameObject& root) {
    const LevelLook& look = LevelLook::Of(root.engine());
    auto& grill = root.AddComponent<WatchAdsMachine>();
    BuildGrill(root, grill, false);
    P::GameObject& lock = BuildLock(root, look);
    // The lock itself takes the tap, so it needs a collider and the UI layer. Hiding the lock when
    // the grill opens takes the tap area away too.
    lock.SetLayer(BoardLayers::kUi);
    lock.AddComponent<P::BoxCollider2D>(P::Vec2{look.cellSize.x - 0.1f, 0.8f});
    SpriteBuild::Child(lock, "Sign", "lock.advert_sign", kLocks, 1, {0, 0, 0});
    SpriteBuild::Child(lock, "Screen", "lock.advert", kLocks, 2, {-0.42f, 0, 0});
    auto& label = SpriteBuild::Child(lock, "Label", "lock.advert_label", kLocks, 2, {0.22f, 0, 0});
    label.SetColor(P::Color::Hex(0x2A1A2E));
    grill.LockMachine = P::Handle<P::GameObject>(lock);
}

// The burst grows from 1 to 3 times its size in half a second and then destroys its own object, so
// CheckMatch can create it and keep no handle.
void BuildCompleteVfx(P::GameObject& root) { PuffEffect::AddSpark(root, "Burst", 1.0f, 3.0f, 0.2f, 0.5); }

}  // namespace

// A key must be registered before anything is instantiated by it. The grills store the effect's
// key as a string in completeVFX, and it is looked up when a dish is completed.
void GrillTemplates::Register(P::Engine& engine) {
    engine.Templates().Register(kMatch3, BuildMatch3);
    engine.Templates().Register(kSingle, BuildSingle);
    engine.Templates().Register(kWatchAds, BuildWatchAds);
    engine.Templates().Register(kFoodUnlock, BuildFoodUnlock);
    engine.Templates().Register(kNumberUnlock, BuildNumberUnlock);
    engine.Templates().Register(kCompleteVfx, BuildCompleteVfx);
}

}  // namespace Emberlane
