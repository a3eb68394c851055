/*
 * Completes a dish of three equal pieces for the player, using pieces on open grills and filling
 * up from queued plates. OnTrigger first calls Plan, which only reads the board and returns a
 * Pack. PackMealInDish then turns plate entries into real pieces and adds them to the Pack's list,
 * and CompleteMeals frees the slots and serves the three after a delay. Plate entries hold kind
 * ids, where 0 is an empty place and the sign is ignored when copies are counted.
 */
#include "play/booster/AutoPackBoosterUI.h"

#include <algorithm>
#include <cstdlib>

#include "core/utilities/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "play/board/GameMapUI.h"
#include "play/dish/ComboStarUI.h"
#include "play/dish/MenuOrderController.h"
#include "play/meal/MealSprites.h"
#include "play/shipper/CustomerOrder.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {

using Plates = std::vector<P::Handle<PlatePrf>>;
using Grills = std::vector<P::Handle<GrillMachineUI>>;

Grills AllGrills() {
    if (auto* board = ServiceLocator::Get<GameMapUI>()) return board->ListMachine;
    return {};
}

// Every queued plate of every grill, board order, top plate first.
template <class Keep>
Plates PlatesWhere(const Grills& grills, Keep keep) {
    // A plate is listed once, however many of its meals pass keep. IsOpen is not looked at here,
    // so plates queued on closed grills count as well.
    Plates found;
    for (auto& g : grills)
        if (GrillMachineUI* grill = g.Get())
            for (auto it = grill->StackPlate.rbegin(); it != grill->StackPlate.rend(); ++it)
                if (PlatePrf* plate = it->Get())
                    if (const MealData* set = plate->GetMealData(); set && std::any_of(set->meals.begin(), set->meals.end(), keep))
                        found.push_back(*it);
    return found;
}

// Counts meals, not plates: a plate holding 4, -4 and 0 has two copies of kind 4.
int CopiesIn(const Plates& plates, int idFind) {
    int n = 0;
    for (auto& p : plates)
        if (PlatePrf* plate = p.Get())
            if (const MealData* set = plate->GetMealData())
                for (int id : set->meals) n += id != 0 && std::abs(id) == std::abs(idFind);
    return n;
}

bool HasFrozenQueued(const GrillMachineUI& grill) {
    for (auto& p : grill.StackPlate)
        if (const PlatePrf* plate = p.Get())
            if (const MealData* set = plate->GetMealData())
                for (int id : set->meals)
                    if (MealId::IsFrozen(id)) return true;
    return false;
}

// The commonest plain kind queued in the plates and its count.
std::pair<int, int> CommonestPlain(const Grills& grills) {
    // A list rather than a map, so kinds stay in order of first appearance and the strict
    // comparison below gives a tie to the earlier one. The result is {0, 0} when no plain kind is
    // queued.
    std::vector<std::pair<int, int>> counts;
    for (auto& p : PlatesWhere(grills, [](int id) { return id != 0; }))
        for (int id : p->GetMealData()->meals) {
            if (id <= 0 || MealId::IsFrozen(id)) continue;
            auto it = std::find_if(counts.begin(), counts.end(), [id](auto& c) { return c.first == id; });
            if (it == counts.end()) counts.push_back({id, 1});
            else ++it->second;
        }
    std::pair<int, int> best{0, 0};
    for (auto& c : counts)
        if (c.second > best.second) best = c;
    return best;
}

}  // namespace

std::optional<AutoPackBoosterUI::Pack> AutoPackBoosterUI::Plan() {
    const Grills board = AllGrills();
    // Open grills with a frozen meal in their queue come first. Their pieces therefore lead each
    // kind's list and are the first taken when a kind has more than three.
    Grills order;
    for (auto& g : board)
        if (GrillMachineUI* grill = g.Get(); grill && grill->IsOpen && HasFrozenQueued(*grill)) order.push_back(g);
    for (auto& g : board)
        if (GrillMachineUI* grill = g.Get(); grill && grill->IsOpen && !HasFrozenQueued(*grill)) order.push_back(g);

    std::vector<P::Handle<MealController>> candidates;
    for (auto& g : order)
        for (auto& m : g->Meals)
            if (MealController* meal = m.Get(); meal && !meal->Served() && !meal->IsMoving() && meal->BreakFreezeTimes() == 0)
                candidates.push_back(m);

    // While a customer's order is shown, only its kinds are considered; if the grills hold none of
    // them, every kind is allowed again.
    std::vector<P::Handle<MealController>> kept;
    const auto* shipper = ServiceLocator::Get<CustomerOrder>();
    if (shipper && shipper->isShow())
        for (auto& m : candidates)
            if (std::find(shipper->idMeals.begin(), shipper->idMeals.end(), m->IdMeal) != shipper->idMeals.end())
                kept.push_back(m);
    if (kept.empty())
        for (auto& m : candidates)
            if (m->IdMeal != 0) kept.push_back(m);

    std::vector<std::pair<int, std::vector<P::Handle<MealController>>>> kinds;
    for (auto& m : kept) {
        auto it = std::find_if(kinds.begin(), kinds.end(), [&](auto& k) { return k.first == m->IdMeal; });
        if (it == kinds.end()) kinds.push_back({m->IdMeal, {m}});
        else it->second.push_back(m);
    }
    // The kind with most pieces is tried first, as it needs the fewest from the plates; the stable
    // sort keeps ties in the grill order built above.
    std::stable_sort(kinds.begin(), kinds.end(), [](auto& a, auto& b) { return a.second.size() > b.second.size(); });

    for (auto& [kind, pieces] : kinds) {
        Pack pack;
        // Takes at most three: five pieces give three and a need of 0, two pieces give two and a
        // need of 1.
        pack.pieces.assign(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, pieces.size())));
        for (auto& m : pack.pieces)
            if (std::find(pack.grills.begin(), pack.grills.end(), m->MachineParent) == pack.grills.end())
                pack.grills.push_back(m->MachineParent);
        pack.idFind = kind;
        pack.mealNeed = 3 - static_cast<int>(pack.pieces.size());
        const int k = kind;
        pack.plates = PlatesWhere(board, [k](int id) { return id == k || id == -k; });
        // With a need of 0 this holds even when no plate carries the kind.
        if (CopiesIn(pack.plates, kind) >= pack.mealNeed) return pack;

        // The plates cannot fill up this kind, so a dish made wholly from plates is tried before
        // the next kind on the grills. It needs three plain copies queued; with fewer, the loop
        // goes on.
        const std::pair<int, int> commonest = CommonestPlain(board);
        const int common = commonest.first;
        if (commonest.second < 3) continue;
        Pack fallback;
        fallback.idFind = common;
        fallback.mealNeed = 3;
        fallback.plates = PlatesWhere(board, [common](int id) { return id != 0 && std::abs(id) == common; });
        for (auto& p : fallback.plates) {
            // With no pieces from slots, the grills to check afterwards are those that own the
            // plates.
            const P::Handle<GrillMachineUI> grill(p->MachineUI());
            if (std::find(fallback.grills.begin(), fallback.grills.end(), grill) == fallback.grills.end())
                fallback.grills.push_back(grill);
        }
        if (CopiesIn(fallback.plates, common) >= 3) return fallback;
    }
    return std::nullopt;
}

bool AutoPackBoosterUI::OnTrigger() {
    std::optional<Pack> pack = Plan();
    if (!pack) return false;
    // Comes after planning, so a press that finds nothing to pack returns without holding the
    // button.
    HoldButton(1);
    if (PackMealInDish(pack->pieces, pack->mealNeed, pack->idFind, pack->plates) < 0) return false;
    return CompleteMeals(pack->pieces, pack->grills);
}

int AutoPackBoosterUI::PackMealInDish(std::vector<P::Handle<MealController>>& mealsInStack, int mealNeed, int idFind,
                                      const Plates& lstPlate) {
    // Checked before anything changes, so a return of -1 leaves plates and pieces as they were.
    // Otherwise the result is the number still lacking, 0 when the dish is full.
    if (CopiesIn(lstPlate, idFind) < mealNeed) return -1;
    auto& tweens = engine().Service<P::TweenManager>();
    const int kind = std::abs(idFind);
    for (auto& p : lstPlate) {
        if (mealNeed <= 0) break;
        PlatePrf* plate = p.Get();
        MealData* set = plate ? plate->GetMealData() : nullptr;
        GrillMachineUI* grill = plate ? plate->MachineUI() : nullptr;
        if (!set || !grill) continue;
        for (std::size_t i = 0; i < set->meals.size() && mealNeed > 0; ++i) {
            const int id = set->meals[i];
            if (id == 0 || std::abs(id) != kind) continue;
            // Emptying the entry takes the meal out of the queue, so it cannot be used twice and
            // CarriesPiece below sees the plate without it.
            set->meals[i] = 0;
            // The piece appears where its picture was on the plate, or at the plate itself when
            // there is no picture.
            P::Vec3 at = plate->transform().Position();
            float rotation = 0;
            if (i < plate->sprMeal.size())
                if (auto* picture = plate->sprMeal[i].Get()) {
                    at = picture->transform().Position();
                    rotation = picture->transform().Rotation();
                    picture->SetSprite(nullptr);
                }
            P::Handle<P::GameObject> made = engine().Instantiate(mealPrf);
            auto* meal = made ? made->GetComponent<MealController>() : nullptr;
            if (!meal) continue;
            meal->transform().SetPosition(at);
            meal->transform().SetRotation(rotation);
            meal->transform().SetLocalScale({MealController::kRestScale, MealController::kRestScale, 1});
            // The piece gets the positive kind even when the plate held the negative id, so it
            // equals the pieces taken from the grills. It takes no slot: -1 lies outside the range
            // that CompleteMeals clears.
            meal->Init(-1, kind, *grill);
            // Marked at once, since Plan and the board's hint pass over served pieces; with its
            // collider off it cannot be picked up either.
            meal->MarkServed();
            if (auto* c = meal->ColliderRaycast()) c->SetEnabled(false);
            mealsInStack.emplace_back(meal);
            --mealNeed;
        }
        if (!plate->CarriesPiece()) {
            // Out of the stack now, so the grill never waits behind an empty plate.
            auto& stack = grill->StackPlate;
            // The outer loop walks lstPlate, a separate list, so erasing from the grill's stack
            // does not disturb it.
            stack.erase(std::remove(stack.begin(), stack.end(), p), stack.end());
            plate->Destroy();
            // The remaining plates are rearranged only after the delay. The callback holds a
            // handle because the grill may be destroyed by then.
            tweens.DelayedCall(kRestackDelay, [g = P::Handle<GrillMachineUI>(grill)] {
                if (auto* gr = g.Get()) gr->RefreshStack();
            }, P::TweenTarget(*this), true);
        }
    }
    return mealNeed;
}

bool AutoPackBoosterUI::CompleteMeals(const std::vector<P::Handle<MealController>>& mealsInStack, const Grills& machineParents) {
    // Anything but a full dish is refused before a slot is touched; the serving step below also
    // relies on there being a second piece.
    if (mealsInStack.size() != 3) return false;
    for (auto& m : mealsInStack) {
        MealController* meal = m.Get();
        if (!meal) continue;
        meal->MarkServed();
        // A slot is cleared only if it still holds this very piece, so another piece that has
        // taken the place is kept.
        if (GrillMachineUI* grill = meal->MachineParent.Get();
            grill && meal->SlotIndex >= 0 && meal->SlotIndex < grill->SlotCount() && grill->Meals[meal->SlotIndex] == m)
            grill->Meals[meal->SlotIndex].Reset();
    }
    // Runs once all the slots are cleared, so a grill that gave two pieces is checked once, in its
    // final state.
    for (auto& g : machineParents)
        if (GrillMachineUI* grill = g.Get()) grill->CheckEmpty();
    // The callback keeps its own copy of the list, as the caller's Pack is gone when it runs. The
    // dish is completed first, the star starts from the middle piece, and the thaw pass comes
    // last.
    P::TweenHandle serve = engine().Service<P::TweenManager>().DelayedCall(kServeDelay, [pieces = mealsInStack] {
        if (auto* orders = ServiceLocator::Get<MenuOrderController>()) orders->CompleteDish(pieces);
        if (auto* combo = ServiceLocator::Get<ComboStarUI>())
            if (auto* second = pieces[1].Get()) combo->AddStar(second->transform().Position());
        if (auto* board = ServiceLocator::Get<GameMapUI>()) board->BreakFreezeMeals();
    }, P::TweenTarget(*this), true);
    // The dish is on its way: the level's outcome waits for it.
    if (auto* board = ServiceLocator::Get<GameMapUI>()) board->AwaitDishStep(std::move(serve));
    return true;
}

}  // namespace Emberlane
