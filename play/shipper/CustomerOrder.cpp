/*
 * Runs the customer who orders up to three dishes against a clock. CompleteMeal is driven by
 * finished dishes: while mergeNumber is above 0 they count down to an arrival, and at 0 they fill
 * the order's slots. Init draws an order from the meals on the open grills, ShowShipper announces
 * it, and the CountDown routine then runs timeAppear down. A served order stops the routine and
 * starts a new count, while a timeout brings up the lose popup's shipper revive and keeps the
 * order.
 */
#include "play/shipper/CustomerOrder.h"

#include <algorithm>
#include <string>

#include "core/utilities/ServiceLocator.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/items/ShipperTimeBonus.h"
#include "platform/Engine.h"
#include "platform/audio/SoundManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "play/board/GameMapUI.h"
#include "play/hud/LevelInfoUI.h"
#include "play/input/InputController.h"
#include "play/level/PreloadManager.h"
#include "play/outcome/LosePopup.h"
#include "play/outcome/PopupManager.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {

std::vector<P::Handle<GrillMachineUI>> BoardGrills() {
    if (auto* board = ServiceLocator::Get<GameMapUI>()) return board->ListMachine;
    return {};
}

// Gives the popup just while it is visible, so a null result also means that play is not covered
// by it.
LosePopup* OpenLosePopup() {
    auto* popups = ServiceLocator::Get<PopupManager>();
    LosePopup* lose = popups ? popups->losePopup.Get() : nullptr;
    return lose && lose->gameObject().ActiveInHierarchy() ? lose : nullptr;
}

}  // namespace

void CustomerOrder::Awake() { ServiceLocator::Register(*this); }

void CustomerOrder::Start() {
    const PreloadManager* holder = PreloadManager::Find();
    // In a level without a shipper the object switches itself off, and CompleteMeal then returns
    // at its first test.
    if (!holder || !holder->GetCurrentLevel().isHaveShipper) {
        gameObject().SetActive(false);
        return;
    }
    mergeNumber = kFirstArrival;
}

bool CustomerOrder::isShow() const {
    const P::GameObject* panel = Container.Get();
    return panel && panel->ActiveInHierarchy();
}

bool CustomerOrder::LevelOver() {
    auto* input = ServiceLocator::Get<InputController>();
    return input && input->IsEndGame;
}

// Multiplies the item's bonus by the quantity held: a bonus of 5 held twice gives 10. No
// inventory, no such item or an item of another type gives 0.
float CustomerOrder::GetTimeBonus() {
    auto* inventory = Zorvik::Features::Inventory::InventoryManager::Instance();
    if (!inventory) return 0;
    auto item = inventory->GetItemById(kShipperTimeItem);
    auto* bonus = dynamic_cast<const TimeBonusItem*>(item.get());
    return bonus ? bonus->BonusTime() * static_cast<float>(bonus->Quantity()) : 0.f;
}

// Scores how deep the plates must be dug to bring a kind up to three. Each grill's stack is walked
// from its back, and a plate holding the kind adds its depth. With one on the board two more are
// needed; finding them at depths 1 and 3 gives 4. Three already on the board give 0, and too few
// plates give kNoDifficulty.
int CustomerOrder::CheckBenmark(int kind, int onBoard, const std::vector<P::Handle<GrillMachineUI>>& grills) {
    if (onBoard >= 3) return 0;
    int need = 3 - onBoard;
    int sum = 0;
    for (auto& g : grills) {
        GrillMachineUI* grill = g.Get();
        if (!grill || !grill->IsOpen) continue;
        int number = 0;
        for (auto it = grill->StackPlate.rbegin(); it != grill->StackPlate.rend(); ++it) {
            // Counted before the tests below, so an empty or unrelated plate still adds to the
            // depth of those behind it.
            ++number;
            PlatePrf* plate = it->Get();
            const MealData* set = plate ? plate->GetMealData() : nullptr;
            if (!set) continue;
            const bool counts = std::any_of(set->meals.begin(), set->meals.end(),
                                            [kind](int id) { return id == kind || id == -kind; });
            if (!counts) continue;
            sum += number;
            if (--need == 0) return sum;
        }
    }
    return kNoDifficulty;
}

// Draws a new order, resets the clock with the held bonus and returns the chosen ids. It returns
// an empty order when the open grills hold no unserved meal. With isInitUI false the slots keep
// showing what they had.
std::vector<int> CustomerOrder::Init(bool isInitUI) {
    P::Log::Info("init Shipper");
    Data = CustomerOrderData{};
    timeAppear = static_cast<float>(Data.TimeAppear) + GetTimeBonus();

    const auto grills = BoardGrills();
    struct Kind {
        int id, count = 0, difficulty = 0;
    };
    std::vector<Kind> pool;
    for (auto& g : grills) {
        GrillMachineUI* grill = g.Get();
        if (!grill || !grill->IsOpen) continue;
        for (auto& m : grill->Meals) {
            const MealController* meal = m.Get();
            if (!meal || meal->Served() || meal->IdMeal == 0) continue;
            auto it = std::find_if(pool.begin(), pool.end(), [&](const Kind& k) { return k.id == meal->IdMeal; });
            if (it == pool.end()) pool.push_back({meal->IdMeal, 1});
            else ++it->count;
        }
    }
    // Scored after the whole pool has been counted, because the difficulty depends on the final
    // count of a kind.
    for (auto& k : pool) k.difficulty = CheckBenmark(k.id, k.count, grills);

    std::vector<Kind> ranked = pool;
    std::stable_sort(ranked.begin(), ranked.end(), [](const Kind& a, const Kind& b) { return a.difficulty < b.difficulty; });
    std::vector<std::pair<float, Kind>> keyed;
    // Kinds of difficulty 1 to 3 are shuffled by giving each a random key and sorting by it.
    for (auto& k : pool)
        if (k.difficulty >= 1 && k.difficulty <= 3) keyed.push_back({P::Random::Value(), k});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Kind> hard;
    for (auto& [key, k] : keyed) hard.push_back(k);

    int n = P::Random::Range(1, 4);
    // An order has at most as many entries as there are kinds: with two kinds a draw of 3 becomes
    // 2, and an empty pool gives 0.
    n = std::min(n, static_cast<int>(pool.size()));
    orderAmount = n;
    std::vector<int> order;
    auto logChosen = [](const Kind& k) {
        P::Log::Info("IDMeal " + std::to_string(k.id) + " - Hard " + std::to_string(k.difficulty) + " ");
    };
    if (n == 1) {
        // A draw above 0.7 takes the lowest difficulty; otherwise a shuffled hard kind is taken,
        // or the pool's first when there is none.
        const Kind& chosen = P::Random::Value() > 0.7f ? ranked.front() : (hard.empty() ? pool.front() : hard.front());
        logChosen(chosen);
        order.push_back(chosen.id);
    } else if (n > 1) {
        logChosen(ranked.front());
        order.push_back(ranked.front().id);
        // The first entry is the easiest kind. The rest come from this list, hard kinds first and
        // then the remaining pool in board order.
        std::vector<int> candidates;
        for (auto& k : hard)
            if (std::find(candidates.begin(), candidates.end(), k.id) == candidates.end()) candidates.push_back(k.id);
        for (auto& k : pool)
            if (std::find(candidates.begin(), candidates.end(), k.id) == candidates.end()) candidates.push_back(k.id);
        for (int i = 1; i < n && i - 1 < static_cast<int>(candidates.size()); ++i) {
            order.push_back(candidates[i - 1]);
            if (i - 1 < static_cast<int>(hard.size())) {
                if (hard[i - 1].id == candidates[i - 1]) logChosen(hard[i - 1]);
                else P::Log::Warning("Wrong Meal randHard");
            }
        }
    }
    idMeals = order;
    std::string line = "Shipper order ";
    for (std::size_t i = 0; i < order.size(); ++i) line += (i ? " - " : "") + std::to_string(order[i]);
    P::Log::Info(line);
    if (isInitUI && !order.empty()) InitUI(order);
    return order;
}

void CustomerOrder::InitUI(const std::vector<int>& order) {
    if (auto* figure = shipperSkeleton.Get()) figure->Play("Idle");
    // Slots are hidden first so that a shorter order leaves none over from a longer one;
    // CompleteMeal would wait for a slot still active.
    for (auto& s : OrderMealPrfs)
        if (auto* slot = s.Get()) slot->gameObject().SetActive(false);
    for (std::size_t i = 0; i < order.size() && i < OrderMealPrfs.size(); ++i)
        if (auto* slot = OrderMealPrfs[i].Get()) {
            slot->Init(order[i]);
            slot->gameObject().SetActive(true);
        }
}

void CustomerOrder::ShowShipper() {
    if (auto* notice = notiShipper.Get()) notice->SetActive(true);
    // Dropping an earlier pending start keeps two countdowns from running on the same timeAppear.
    pendingStart_.Kill();
    pendingStart_ = engine().Service<P::TweenManager>().DelayedCall(1.0, [this] {
        if (auto* notice = notiShipper.Get()) notice->SetActive(false);
        StartRoutine(CountDown());
    }, P::TweenTarget(*this), true);
}

void CustomerOrder::CompleteMeal(int id) {
    if (!gameObject().ActiveInHierarchy() || LevelOver() || OpenLosePopup()) return;
    if (mergeNumber > 0) {
        // From 3, two dishes just lower the count and the third brings the customer.
        if (--mergeNumber > 0) return;
        if (Init(true).empty()) {
            mergeNumber = 1;  // nothing to order yet: the next dish tries again
            return;
        }
        ShowShipper();
        return;
    }
    // One dish fills one slot, so an order naming the same kind twice needs two dishes.
    for (auto& s : OrderMealPrfs)
        if (auto* slot = s.Get(); slot && slot->Id == id && !slot->IsComplete) {
            slot->Complete();
            break;
        }
    // ActiveSelf looks at the slot alone, so dishes also count while the panel around it is still
    // hidden during the notice.
    for (auto& s : OrderMealPrfs)
        if (auto* slot = s.Get(); slot && slot->gameObject().ActiveSelf() && !slot->IsComplete) return;

    P::Log::Info("Shipper order served");
    // Drawn without touching the slots, so the finished order stays in view for the second before
    // the delayed call.
    const std::vector<int> next = Init(false);
    engine().Service<P::SoundManager>().PlaySfx(completeClip);
    StopAllRoutines();
    // An order can be finished during the notice, and then the countdown must not start
    // afterwards.
    pendingStart_.Kill();
    if (auto* notice = notiShipper.Get()) notice->SetActive(false);
    timedOut_ = false;
    engine().Service<P::TweenManager>().DelayedCall(1.0, [this, next] {
        mergeNumber = P::Random::Range(rangeMerge.first, rangeMerge.second + 1);
        InitUI(next);
        if (auto* panel = Container.Get()) panel->SetActive(false);
        for (auto& s : OrderMealPrfs)
            if (auto* slot = s.Get()) slot->ResetUI();
    }, P::TweenTarget(*this), true);
}

// True while the customer's clock must stand still. Without a LevelInfoUI only the end of the
// level holds it.
bool CustomerOrder::Holds() const {
    const auto* info = ServiceLocator::Get<LevelInfoUI>();
    // At 0 the level clock waits for the board to settle and then makes its
    // offer: the customer waits with it, so one offer comes at a time.
    return (info && (info->IsPauseTime() || info->IsFreeze || info->TimeUp())) || LevelOver();
}

P::Routine CustomerOrder::CountDown() {
    if (auto* panel = Container.Get()) panel->SetActive(true);
    for (;;) {
        co_await P::Wait::EndOfFrame();
        // Skipping the rest of the pass means that held frames take nothing off timeAppear.
        if (Holds()) continue;
        if (OpenLosePopup()) co_await P::Wait::Until([] { return OpenLosePopup() == nullptr; });
        if (timedOut_) {
            // Back from the shipper revive: the customer waits again.
            timedOut_ = false;
            if (auto* panel = Container.Get()) panel->SetActive(true);
        }
        timeAppear -= static_cast<float>(engine().Time().deltaTime);
        // Measured against the time without the bonus: for 60 plus a bonus of 10 the fraction
        // starts near 1.17 and reaches 1 after ten seconds.
        if (auto* bar = imgTimeBar.Get()) bar->SetFillAmount(timeAppear / static_cast<float>(Data.TimeAppear));
        if (auto* text = txtTime.Get())
            text->SetPlainText(LevelInfoUI::FormatTime(std::max(0, static_cast<int>(timeAppear))));
        if (timeAppear <= 0) {
            // The time is refilled without the bonus and the routine goes on. timedOut_ makes it
            // show the panel again once the lose popup has closed.
            timeAppear = static_cast<float>(Data.TimeAppear);
            timedOut_ = true;
            if (auto* popups = ServiceLocator::Get<PopupManager>())
                if (auto* lose = popups->losePopup.Get()) lose->ShowReviveShipper();
            if (auto* panel = Container.Get()) panel->SetActive(false);
            continue;
        }
        // Truncation makes this match from just under 21 down to 20. The Playing test keeps the
        // animation from restarting on each of those frames.
        if (static_cast<int>(timeAppear) == 20)
            if (auto* figure = shipperSkeleton.Get(); figure && figure->Playing() != "Angry") figure->Play("Angry");
    }
}

}  // namespace Emberlane
