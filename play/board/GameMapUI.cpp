/*
 * Builds the current level's grills and runs the passes that concern all of them. Start fills
 * ListMachine through InitMap, and the thaw, unlock, settling and hint passes walk that list,
 * skipping handles that no longer resolve. Awake registers the board with ServiceLocator, where
 * other code looks it up. The hint is an endless sequence over shaken_, which keeps the rest
 * positions that StopShake needs to put the pictures back.
 */
#include "play/board/GameMapUI.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/utilities/ServiceLocator.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "play/board/BoardLayout.h"
#include "play/grill/FoodUnLockMachine.h"
#include "play/grill/NumberUnlockMachine.h"
#include "play/hint/HintHandManager.h"
#include "play/level/PreloadManager.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void GameMapUI::Awake() {
    ServiceLocator::Register(*this);
    DetectTablet();
}

void GameMapUI::Start() {
    const PreloadManager* holder = PreloadManager::Find();
    levelData = std::make_shared<LevelData>(holder ? holder->GetCurrentLevel() : LevelData());
    if (auto* go = noShipperGO.Get()) go->SetActive(!levelData->isHaveShipper);
    // The count divides below, so zero or a negative value becomes one column.
    const int column = levelData->Column > 0 ? levelData->Column : 1;
    const int count = static_cast<int>(levelData->machineData.size());
    if (P::Grid2D* g = grid.Get(); g && count > 0) {
        // The rows of this level sit around boardCentreY; rows run down the screen.
        P::Transform& t = g->transform();
        // The flip makes row numbers grow downward, which GridOrigin relies on: it gives the top
        // edge of the first row.
        t.SetLocalScale({1, -1, 1});
        t.SetPosition(BoardLayout(g->CellSize(), g->CellGap(), boardCentreY).GridOrigin(levelData->Rows()));
    }
    for (int i = 0; i < count; ++i) {
        // A null entry still uses up its index, so it leaves its cell empty and the later grills
        // keep their places.
        if (!levelData->machineData[i]) continue;
        // The remainder of i by column: with 3 columns, entry 7 gives 7 - 2 * 3 = 1, in row 7 / 3
        // = 2.
        const float fx = static_cast<float>(i) - std::floor(static_cast<float>(i) / column) * column;
        const int x = static_cast<int>(std::clamp(fx, 0.f, static_cast<float>(column)));
        InitMap(static_cast<std::size_t>(i), x, i / column, i);
    }
}

std::string GameMapUI::TemplateFor(GrillMachineType type) const {
    switch (type) {
        case GrillMachineType::Match3: return machineMatch3Temp;
        case GrillMachineType::Single: return machineSingle;
        case GrillMachineType::WatchAds: return machineWatchAds;
        case GrillMachineType::FoodUnLock: return foodUnlockMachine;
        case GrillMachineType::NumberUnlock: return numberMergeUnlockMachine;
        case GrillMachineType::None: break;
    }
    // An empty key tells InitMap that this kind has nothing to place.
    return {};
}

void GameMapUI::InitMap(std::size_t entry, int x, int y, int index) {
    if (!levelData || entry >= levelData->machineData.size() || !levelData->machineData[entry]) return;
    const std::string key = TemplateFor(levelData->machineData[entry]->Type);
    if (key.empty()) return;
    P::GameObject* container = machineContainer.Get();
    P::Handle<P::GameObject> made = engine().Instantiate(key, container ? &container->transform() : nullptr);
    // Only an object carrying a GrillMachineUI is placed, set up and listed, so the passes over
    // ListMachine never meet any other kind of object.
    auto* grill = made ? made->GetComponent<GrillMachineUI>() : nullptr;
    if (!grill) return;
    if (P::Grid2D* g = grid.Get()) {
        // Columns count from 0 but start on cell -1, so three columns take cells -1, 0 and 1.
        P::Vec3 at = g->CellToWorld(x - 1, y);
        at.z = 0;
        made->transform().SetPosition(at);
    }
    grill->SetUp(LevelSetRef{levelData, entry, 0});
    made->SetName("Machine " + std::to_string(index));
    ListMachine.push_back(P::Handle<GrillMachineUI>(grill));
}

void GameMapUI::Test(int sizeX, int sizeY) {
    P::GameObject* container = machineContainer.Get();
    // Walks a copy of the child list, so destroying children cannot disturb the loop.
    if (container)
        for (P::Transform* child : std::vector<P::Transform*>(container->transform().Children()))
            engine().Destroy(child->gameObject());
    P::Grid2D* g = grid.Get();
    for (int i = 0; i < sizeX; ++i)
        for (int j = 0; j < sizeY; ++j) {
            P::Handle<P::GameObject> made =
                engine().Instantiate(machineMatch3Temp, container ? &container->transform() : nullptr);
            if (!made || !g) continue;
            P::Vec3 at = g->CellToWorld(i, j);
            at.z = 0;
            made->transform().SetPosition(at);
        }
}

bool GameMapUI::IsTablet(P::Vec2 pixels, float dpi) {
    if (dpi <= 0) dpi = 160;
    // The screen's sides in inches: 480 x 800 pixels at 160 dpi is 3 x 5, a diagonal of about 5.8,
    // which stays below the limit.
    const float w = pixels.x / dpi, h = pixels.y / dpi;
    return std::sqrt(w * w + h * h) >= 7.f;
}

void GameMapUI::DetectTablet() {
    // The platform reports no screen density, which counts as 160 dpi.
    if (!IsTablet(engine().Service<P::Input>().ScreenSize(), 0)) return;
    if (auto* bar = boosterUI.Get()) bar->SetAnchoredPosition({0, 230});
}

// Collects first and acts afterwards, so changes made by thawing or matching cannot disturb the
// walk over Meals. Each piece found frozen gets one BreakFreeze, and all of them get it before the
// first match check. Only grills that held a frozen piece are checked, each once.
void GameMapUI::BreakFreezeMeals() {
    std::vector<P::Handle<MealController>> frozen;
    std::vector<P::Handle<GrillMachineUI>> grills;
    for (auto& g : ListMachine) {
        GrillMachineUI* grill = g.Get();
        if (!grill) continue;
        for (auto& m : grill->Meals)
            if (MealController* meal = m.Get(); meal && meal->BreakFreezeTimes() > 0) {
                frozen.push_back(m);
                if (std::find(grills.begin(), grills.end(), g) == grills.end()) grills.push_back(g);
            }
    }
    for (auto& m : frozen)
        if (auto* meal = m.Get()) meal->BreakFreeze();
    for (auto& g : grills)
        if (auto* grill = g.Get()) grill->CheckMatch();
}

bool GameMapUI::Settling() const {
    if (std::any_of(dishSteps_.begin(), dishSteps_.end(), [](const P::TweenHandle& step) { return step.IsActive(); }))
        return true;
    return std::any_of(ListMachine.begin(), ListMachine.end(), [](const P::Handle<GrillMachineUI>& g) {
        const GrillMachineUI* grill = g.Get();
        return grill && grill->Settling();
    });
}

void GameMapUI::AwaitDishStep(P::TweenHandle step) {
    // Finished steps are dropped whenever a new one arrives, which keeps the list short; Settling
    // ignores them in any case.
    std::erase_if(dishSteps_, [](const P::TweenHandle& done) { return !done.IsActive(); });
    dishSteps_.push_back(std::move(step));
}

// Food grills open only for their own Id, while each number grill is told of every call, whatever
// the id. The food grills go first.
void GameMapUI::UnlockIdMachine(int id) {
    for (auto& g : ListMachine)
        if (auto* food = dynamic_cast<FoodUnLockMachine*>(g.Get()); food && food->Type() == GrillMachineType::FoodUnLock)
            if (food->Id == id) food->UnLock();
    for (auto& g : ListMachine)
        if (auto* number = dynamic_cast<NumberUnlockMachine*>(g.Get());
            number && number->Type() == GrillMachineType::NumberUnlock)
            number->UnLock();
}

void GameMapUI::ShowHintMove() {
    // A running shake keeps its pieces; the next hint is chosen only after it has stopped.
    if (seq.IsPlaying()) return;
    std::vector<int> order;  // kinds in order of first appearance
    std::map<int, std::vector<P::Handle<MealController>>> groups;
    for (auto& g : ListMachine) {
        GrillMachineUI* grill = g.Get();
        if (!grill || !grill->IsOpen) continue;
        for (auto& m : grill->Meals) {
            MealController* meal = m.Get();
            // Leaves out pieces that cannot go into a dish now: no plain kind, still frozen, or
            // already served.
            if (!meal || meal->IdMeal <= 0 || meal->BreakFreezeTimes() > 0 || meal->Served()) continue;
            auto& group = groups[meal->IdMeal];
            if (group.empty()) order.push_back(meal->IdMeal);
            group.push_back(m);
        }
    }
    const std::vector<P::Handle<MealController>>* chosen = nullptr;
    // Each kind with three or more usable pieces draws a number and the lowest wins, so a kind
    // with nine pieces is no likelier than one with three. The draws follow the order vector, that
    // is board order, not the map's order by id.
    float lowest = 2.f;
    for (int kind : order) {
        const auto& group = groups[kind];
        if (group.size() < 3) continue;
        const float key = P::Random::Value();
        if (key < lowest) {
            lowest = key;
            chosen = &group;
        }
    }
    // No kind has three usable pieces on the open grills, so the player gets the no-move hint
    // instead of a shake.
    if (!chosen) {
        if (auto* hands = ServiceLocator::Get<HintHandManager>()) hands->ShowHintNoMove();
        return;
    }
    // Only the first three pieces in board order shake, one dish's worth, even when the kind has
    // more.
    std::vector<P::Handle<P::GameObject>> targets;
    for (std::size_t i = 0; i < 3; ++i)
        if (auto* meal = (*chosen)[i].Get())
            if (auto* picture = meal->SpriteRenderer.Get()) targets.emplace_back(picture->gameObject());
    ShakeObjectsTogether(targets, 0.05f, 0.1f, 4);
}

void GameMapUI::ShakeObjectsTogether(const std::vector<P::Handle<P::GameObject>>& targets, float strength,
                                     float duration, int loops) {
    if (seq.IsPlaying()) return;
    shaken_.clear();
    // The rest positions are read before any move starts; each step and the final restore are
    // measured from them.
    for (auto& t : targets)
        if (auto* go = t.Get()) shaken_.push_back({t, go->transform().LocalPosition(), {}});
    auto& tweens = engine().Service<P::TweenManager>();
    seq = tweens.CreateSequence(P::TweenTarget(*this));
    // The callbacks hold a handle and look the board up on every run, so they do nothing once it
    // is gone.
    const P::Handle<GameMapUI> self(*this);
    // Right by `strength`, back, right, back: each step goes to a place
    // measured from where the pictures rest, so no round leaves them aside.
    for (int i = 0; i < loops; ++i) {
        const float dx = i % 2 == 0 ? strength : 0.f;
        seq.AppendCallback([self, dx, duration] {
            if (auto* board = self.Get()) board->ShakeStep(dx, duration);
        });
        seq.AppendInterval(duration);
    }
    seq.AppendCallback([self] {
        if (auto* board = self.Get()) board->RestShaken();
    });
    // A pause between rounds: with 4 steps of 0.1 the whole cycle lasts 1.4, then repeats until
    // StopShake kills it.
    seq.AppendInterval(1.0);
    seq.SetLoops(-1);
}

void GameMapUI::ShakeStep(float dx, float duration) {
    for (auto& s : shaken_)
        if (auto* go = s.target.Get()) {
            s.move.Complete();
            s.move = P::TransformTweens::LocalMove(go->transform(), {s.rest.x + dx, s.rest.y, s.rest.z}, duration);
        }
}

void GameMapUI::RestShaken() {
    for (auto& s : shaken_) {
        // The move is killed before the position is set, or it would go on writing over the rest
        // place.
        s.move.Kill();
        if (auto* go = s.target.Get()) go->transform().SetLocalPosition(s.rest);
    }
}

void GameMapUI::StopShake() {
    if (!seq.IsActive()) return;
    // The sequence goes first so that no further step starts, and shaken_ is cleared last because
    // RestShaken reads the rest places from it.
    seq.Kill(false);
    RestShaken();
    shaken_.clear();
}

}  // namespace Emberlane
