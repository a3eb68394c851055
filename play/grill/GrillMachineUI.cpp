/*
 * Runs one grill from its level entry: the first set becomes pieces in the slots and the later
 * sets become a stack of plates. A dropped piece enters through SetMeal, and its landing triggers
 * CheckMatch here and CheckEmpty on the grill it left. A full matching row or an empty grill leads
 * to NextDish, which pops a plate, reserves its slots and lets LandPlate fly the pieces in. Meals,
 * reserved_ and platesLanding_ together say which slots are free and whether the grill is at rest.
 */
#include "play/grill/GrillMachineUI.h"

#include <string>

#include "core/utilities/ServiceLocator.h"
#include "platform/audio/SoundManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "play/board/GameMapUI.h"
#include "play/dish/ComboStarUI.h"
#include "play/dish/MenuOrderController.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

GrillMachineType GrillMachineUI::Type() const {
    const GrillMachineData* d = Data();
    return d ? d->Type : GrillMachineType::None;
}

P::Transform* GrillMachineUI::SlotTransform(int index) const {
    if (index < 0 || index >= SlotCount()) return nullptr;
    P::GameObject* slot = Slots[index].Get();
    return slot ? &slot->transform() : nullptr;
}

// Does no range check of its own, so callers must pass an index from 0 to SlotCount() - 1.
bool GrillMachineUI::SlotTaken(int index) const {
    return Meals[index].Get() != nullptr || reserved_[index];
}

bool GrillMachineUI::Settling() const {
    // The counter covers the gaps when no piece is moving, such as the wait between popping a
    // plate and creating its pieces.
    if (platesLanding_ > 0) return true;
    for (auto& h : Meals)
        if (const MealController* m = h.Get(); m && m->IsMoving()) return true;
    return false;
}

void GrillMachineUI::Awake() {
    // Both lists get their length from Slots, so Slots must be filled before this runs and keep
    // its size afterwards.
    Meals.assign(Slots.size(), {});
    reserved_.assign(Slots.size(), false);
}

void GrillMachineUI::Start() {
    if (!particleSmoke.empty()) StartRoutine(LoopWithDelay());
    const GrillMachineType type = Type();
    // The other types stay closed here; the locked grills set IsOpen themselves when they are
    // unlocked.
    if (type == GrillMachineType::Match3 || type == GrillMachineType::Single) IsOpen = true;
}

void GrillMachineUI::After(double seconds, std::function<void()> fn) {
    engine().Service<P::TweenManager>().DelayedCall(seconds, std::move(fn), P::TweenTarget(*this));
}

void GrillMachineUI::SetUp(LevelSetRef entry) {
    data_ = std::move(entry);
    GrillMachineData* data = Data();
    if (!data) return;
    if (!data->listSet.empty()) {
        const MealData& first = data->listSet[0];
        for (int i = 0; i < static_cast<int>(first.meals.size()); ++i) {
            const int id = first.meals[i];
            if (id == 0) continue;
            // SlotTransform also gives null for an index past Slots, which keeps the write to
            // Meals[i] below in range.
            P::Transform* slot = SlotTransform(i);
            if (!slot) {
                P::Log::Error("Grill " + gameObject().Name() + ": no slot " + std::to_string(i) + " for meal " +
                              std::to_string(id));
                continue;
            }
            P::Handle<P::GameObject> made = engine().Instantiate(mealTemp, slot);
            auto* meal = made ? made->GetComponent<MealController>() : nullptr;
            if (!meal) {
                P::Log::Error("Grill " + gameObject().Name() + ": the piece template \"" + mealTemp + "\" made no piece");
                continue;
            }
            meal->transform().SetLocalPosition({0, 0, 0});
            meal->Init(i, id, *this);
            Meals[i] = P::Handle<MealController>(meal);
        }
        currentIndex = 0;
    }
    P::GameObject* plates = trsPlates.Get();
    if (!plates) return;
    // Plate n carries set n + 1, and the deepest plate is made first so that the next one to serve
    // ends up at the back of StackPlate. With four sets, n runs 2, 1, 0 for sets 3, 2, 1; set 1 is
    // on top, unshifted at depth 1, and set 3 lies 0.5 lower at depth 3.
    for (int n = static_cast<int>(data->listSet.size()) - 2; n >= 0; --n) {
        P::Handle<P::GameObject> made = engine().Instantiate(platePrf, &plates->transform());
        auto* plate = made ? made->GetComponent<PlatePrf>() : nullptr;
        if (!plate) continue;
        P::Transform& t = plate->transform();
        const P::Vec3 local = t.LocalPosition();
        t.SetLocalPosition({local.x, local.y - 0.25f * static_cast<float>(n), static_cast<float>(n + 1)});
        made->SetName("Plate " + std::to_string(n + 1));
        plate->Setup(LevelSetRef{data_.level, data_.entry, static_cast<std::size_t>(n + 1)}, *this, false);
        plate->ShowMeal(n == 0);
        plate->SetDepth(n);
        StackPlate.push_back(P::Handle<PlatePrf>(plate));
    }
}

// Returns false without changing anything when the piece cannot be placed; true means the slot is
// claimed and the move has started.
bool GrillMachineUI::SetMeal(MealController& meal, int index) {
    if (index < 0 || index >= SlotCount()) return false;
    int target = index;
    // On its own grill a piece aimed at a taken slot is refused. Coming from elsewhere, it takes
    // the first free slot from the left: aimed at slot 1 with 0 and 1 taken, it lands in 2.
    if (SlotTaken(index)) {
        if (meal.MachineParent.Get() == this) return false;
        target = -1;
        for (int s = 0; s < SlotCount(); ++s)
            if (!SlotTaken(s)) {
                target = s;
                break;
            }
        if (target < 0) return false;
    }
    P::Transform* slot = SlotTransform(target);
    if (!slot) return false;
    P::Handle<MealController> piece(meal);
    P::Handle<GrillMachineUI> old = meal.MachineParent;
    // The old slot is emptied only while it still holds this piece.
    if (GrillMachineUI* from = old.Get())
        if (meal.SlotIndex >= 0 && meal.SlotIndex < from->SlotCount() && from->Meals[meal.SlotIndex] == piece)
            from->Meals[meal.SlotIndex].Reset();
    // The slot is claimed before the move begins, so another drop during the 0.2 second flight
    // sees it as taken.
    Meals[target] = piece;
    P::Handle<GrillMachineUI> self(this);
    P::Handle<P::GameObject> slotObject = Slots[target];
    // Runs on landing, when either grill or the piece may be gone, hence the handles. The old
    // grill is checked for emptiness here and not at the drop, so its next plate waits until the
    // piece has arrived.
    meal.MoveTo(slot->Position(), [self, old, piece, slotObject, target] {
        if (auto* g = self.Get()) g->CheckMatch();
        if (auto* from = old.Get()) from->CheckEmpty();
        MealController* m = piece.Get();
        GrillMachineUI* g = self.Get();
        if (!m || !g) return;
        m->MachineParent = self;
        m->SlotIndex = target;
        // CheckMatch above may just have served this piece as part of a dish, and then it must not
        // be attached to the slot again.
        if (!m->Served())
            if (auto* s = slotObject.Get()) m->transform().SetParent(&s->transform(), true);
    }, 0.2, P::Ease::Linear);
    return true;
}

// A dish needs a piece in each slot, none frozen or moving, and one kind throughout. Kinds 4, 4, 4
// form a dish, while 4, 4, 7 stops at the third piece. Any failed condition returns without a
// change, so the check can be repeated after each arrival.
void GrillMachineUI::CheckMatch() {
    const GrillMachineType type = Type();
    if (type == GrillMachineType::None || type == GrillMachineType::Single || Meals.empty()) return;
    int kind = 0;
    for (auto& h : Meals) {
        MealController* m = h.Get();
        if (!m || m->BreakFreezeTimes() > 0 || m->IsMoving()) return;
        if (kind == 0) kind = m->IdMeal;
        if (m->IdMeal != kind) return;
    }
    // Works on a copy because Meals is cleared further down. The star's start position is read
    // before the pieces are handed to CompleteDish.
    std::vector<P::Handle<MealController>> dish = Meals;
    for (auto& h : dish) h->MarkServed();
    const P::Vec3 slot1 = dish.size() > 1 ? dish[1]->transform().Position() : dish[0]->transform().Position();
    if (auto* orders = ServiceLocator::Get<MenuOrderController>()) orders->CompleteDish(dish);
    if (!completeVFX.empty())
        if (auto vfx = engine().Instantiate(completeVFX)) {
            const P::Vec3 at = transform().Position();
            vfx->transform().SetPosition({at.x, at.y + 0.5f, at.z});
        }
    if (auto* combo = ServiceLocator::Get<ComboStarUI>()) combo->AddStar(slot1);
    // The row is emptied before the thaw pass and NextDish: a check on this grill then finds no
    // served pieces, and LandPlate, which skips occupied slots, finds room.
    Meals.assign(Slots.size(), {});
    if (auto* board = ServiceLocator::Get<GameMapUI>()) board->BreakFreezeMeals();
    NextDish();
}

void GrillMachineUI::CheckEmpty() {
    for (auto& h : Meals)
        if (h.Get()) return;
    // A reserved slot means a plate is already on its way, so popping another one here would bring
    // two sets to the same slots.
    for (bool r : reserved_)
        if (r) return;
    NextDish();
}

void GrillMachineUI::NextDish() {
    // A plate that carries no piece is dropped, so the grill never waits behind it.
    while (!StackPlate.empty()) {
        PlatePrf* top = StackPlate.back().Get();
        if (top && top->CarriesPiece()) break;
        StackPlate.pop_back();
        if (top) top->Destroy();
    }
    if (StackPlate.empty()) return;
    P::Handle<PlatePrf> plate = StackPlate.back();
    StackPlate.pop_back();
    plate->ShowMeal(false);
    // The set is copied so that LandPlate can still create the pieces if the plate object is gone
    // when the delay ends.
    const MealData set = *plate->GetMealData();
    // Just the slots the plate will fill are reserved. A set of 5, 0, 5 keeps slots 0 and 2, and
    // slot 1 stays open to a drop.
    for (int i = 0; i < static_cast<int>(set.meals.size()) && i < SlotCount(); ++i)
        if (set.meals[i] != 0) reserved_[i] = true;
    // Raised here and lowered in the last delayed call of LandPlate, so Settling() stays true from
    // the pop to the dish check.
    ++platesLanding_;
    P::Handle<GrillMachineUI> self(this);
    After(0.15, [self, plate, set] {
        if (auto* g = self.Get()) g->LandPlate(plate, set);
    });
}

// Replaces each reservation with a real piece that flies from its picture on the plate to its
// slot. Without the plate the pieces still come, just without that starting pose.
void GrillMachineUI::LandPlate(P::Handle<PlatePrf> plateHandle, MealData set) {
    PlatePrf* plate = plateHandle.Get();
    P::Handle<GrillMachineUI> self(this);
    for (int i = 0; i < static_cast<int>(set.meals.size()) && i < SlotCount(); ++i) {
        const int id = set.meals[i];
        if (id == 0) continue;
        // Released before the checks below, so a piece that cannot be made does not leave its slot
        // blocked.
        reserved_[i] = false;
        P::Transform* slot = SlotTransform(i);
        if (!slot || Meals[i]) continue;
        P::Handle<P::GameObject> made = engine().Instantiate(mealTemp);
        auto* meal = made ? made->GetComponent<MealController>() : nullptr;
        if (!meal) continue;
        P::Transform& t = meal->transform();
        if (plate && i < static_cast<int>(plate->sprMeal.size()) && plate->sprMeal[i]) {
            const P::Transform& from = plate->sprMeal[i]->transform();
            t.SetPosition(from.Position());
            t.SetRotation(from.Rotation());
        }
        Meals[i] = P::Handle<MealController>(meal);
        meal->Init(i, id, *this);
        if (auto* c = meal->ColliderRaycast()) c->SetEnabled(false);
        t.SetParent(slot, true);
        t.SetLocalScale({MealController::kRestScale, MealController::kRestScale, MealController::kRestScale});
        P::TransformTweens::Rotate(t, 0, 0.25);
        P::Handle<MealController> piece(meal);
        // Pieces leave one after another: slot 0 after 0.25 seconds, slot 2 after 0.45, landing at
        // 0.95. These landings do not check for a dish; the delayed call at the end does it once
        // for the whole plate.
        meal->MoveTo(slot->Position(), [self, piece, i, id] {
            GrillMachineUI* g = self.Get();
            MealController* m = piece.Get();
            if (!g || !m) return;
            if (i < static_cast<int>(g->particleSmokeNewDish.size()))
                if (auto* puff = g->particleSmokeNewDish[i].Get()) puff->Play();
            if (MealId::IsHidden(id)) m->OpenHidden();
        }, 0.5, P::Ease::OutBack, 0.25 + 0.1 * i);
    }
    if (plate) plate->Destroy();
    if (!StackPlate.empty())
        After(0.5, [self] {
            GrillMachineUI* g = self.Get();
            if (g && !g->StackPlate.empty())
                if (auto* top = g->StackPlate.back().Get()) top->ShowMeal(true);
        });
    // Timed to fall after the last landing: for three entries it is 0.3 + 0.25 + 0.51 = 1.06
    // seconds, against 0.95 for the piece in slot 2.
    After(0.1 * static_cast<double>(set.meals.size()) + 0.25 + 0.51, [self] {
        GrillMachineUI* g = self.Get();
        if (!g) return;
        // Lowered before CheckMatch, which may itself call NextDish and raise the count again for
        // the following plate.
        --g->platesLanding_;
        g->CheckMatch();
    });
}

// Counts the nonzero ids in the level entry from set currentIndex on, not the live pieces. Sets 1,
// 1, 0 and 2, 0, 0 with currentIndex 0 give 3; a negative currentIndex is read as 0.
int GrillMachineUI::GetMealRemaing() const {
    const GrillMachineData* data = Data();
    if (!data) return 0;
    int count = 0;
    for (std::size_t s = static_cast<std::size_t>(currentIndex < 0 ? 0 : currentIndex); s < data->listSet.size(); ++s)
        for (int id : data->listSet[s].meals) count += id != 0;
    return count;
}

// Hands out new ids from the top of the stack, first to the pieces in slot order and then to the
// plates. The stack is the caller's, so what is left over remains for it to use. A closed grill
// takes none, and once the stack is empty the remaining pieces in the slots keep their ids.
void GrillMachineUI::ShuffleItems(std::stack<int>& stackIDs) {
    if (!IsOpen) return;
    if (auto* cover = coverShufferGO.Get()) cover->SetActive(true);
    for (auto& h : Meals) {
        MealController* m = h.Get();
        if (!m || m->IdMeal == 0 || stackIDs.empty()) continue;
        m->UpdateIDMeal(stackIDs.top());
        stackIDs.pop();
    }
    // Reverse order goes from the top plate down, since the back of StackPlate is the top.
    for (auto it = StackPlate.rbegin(); it != StackPlate.rend(); ++it)
        if (auto* plate = it->Get()) plate->UpdateIDMeal(stackIDs);
    P::Handle<P::GameObject> cover = coverShufferGO;
    After(0.75, [cover] {
        if (auto* c = cover.Get()) c->SetActive(false);
    });
}

// Drops plates that are gone or carry no piece, keeping the order of the rest. It does not destroy
// the dropped plate objects.
void GrillMachineUI::RefreshStack() {
    std::vector<P::Handle<PlatePrf>> kept;
    for (auto& h : StackPlate)
        if (PlatePrf* p = h.Get(); p && p->CarriesPiece()) kept.push_back(h);
    StackPlate = std::move(kept);
    if (!StackPlate.empty())
        if (auto* top = StackPlate.back().Get()) top->ShowMeal(true);
    RefreshPos();
}

void GrillMachineUI::RefreshPos() {
    P::GameObject* plates = trsPlates.Get();
    if (!plates) return;
    const auto& children = plates->transform().Children();
    int k = 0;
    // Goes through the children backwards because SetUp adds the deepest plate first. The last
    // child gets y 0 and depth 1, the one before it -0.25 and 2. All children of trsPlates count,
    // whether or not they are still in StackPlate.
    for (auto it = children.rbegin(); it != children.rend(); ++it, ++k) {
        const P::Vec3 p = (*it)->LocalPosition();
        (*it)->SetLocalPosition({p.x, -0.25f * static_cast<float>(k), static_cast<float>(k + 1)});
        if (auto* plate = (*it)->gameObject().GetComponent<PlatePrf>()) plate->SetDepth(k);
    }
}

// Repeats until the routine is stopped, puffing after about half of its waits. Start launches it
// just when particleSmoke has entries, as the index needs something to pick from.
P::Routine GrillMachineUI::LoopWithDelay() {
    for (;;) {
        const std::size_t r = P::Random::Index(particleSmoke.size());
        co_await P::Wait::Seconds(P::Random::Range(7, 20));
        if (P::Random::Value() > 0.5f) {
            if (!smokeAudioClip.empty())
                engine().Service<P::SoundManager>().PlaySfx(smokeAudioClip, transform().Position());
            // The index was picked before the wait, so it is checked against the list as it is
            // now.
            if (r < particleSmoke.size())
                if (auto* puff = particleSmoke[r].Get()) puff->Play();
        }
    }
}

void GrillMachineUI::ShowSlots(bool shown) {
    for (auto& s : Slots)
        if (auto* go = s.Get()) go->SetActive(shown);
}

void GrillMachineUI::ShowCoverFor(double seconds) {
    if (auto* cover = coverShufferGO.Get()) cover->SetActive(true);
    P::Handle<P::GameObject> cover = coverShufferGO;
    After(seconds, [cover] {
        if (auto* c = cover.Get()) c->SetActive(false);
    });
}

}  // namespace Emberlane
