#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "play/grill/GrillMachineUI.h"
#include "play/shipper/CustomerOrderData.h"
#include "play/shipper/OrderMealPrf.h"
#include "play/shipper/ShipperFigure.h"

namespace Emberlane {

// The shipper of a level that has one. Dishes count down to its arrival
// (the 4th dish, then 8 to 11 dishes after each served order); it comes
// with an order of one to three kinds drawn by difficulty and a countdown
// of 90 s plus the held shipper-time bonus. A dish of an ordered kind ticks
// its slot; with every shown slot ticked the order is served. At 0 the
// lose popup offers the shipper revive.
//
// The arrival notice shows for the second before the countdown starts, or
// until the order is served within that second.
//
// Once the level has ended or while the lose popup is up it takes no dish
// and its countdown holds; the countdown also holds, as the level clock
// does, while the clock stands at 0 until a revive adds time. An arrival that finds no kind on the open grills
// is put off to the next dish. A slot counts as shown by its own flag, so a
// dish during the second before the panel opens serves nothing by itself.
// Its delayed steps run on unscaled time; the countdown counts game time.
class CustomerOrder final : public Zorvik::Platform::Component {
public:
    static constexpr int kFirstArrival = 4;
    static constexpr const char* kShipperTimeItem = "ShipperTimeBonus";
    static constexpr int kNoDifficulty = 2147483647;

    CustomerOrderData Data;
    std::vector<Zorvik::Platform::Handle<OrderMealPrf>> OrderMealPrfs;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> Container;
    float timeAppear = 0;
    Zorvik::Platform::Handle<Zorvik::Platform::Image> imgTimeBar;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtTime;
    std::pair<int, int> rangeMerge{8, 11};
    Zorvik::Platform::Handle<ShipperFigure> shipperSkeleton;
    std::string completeClip = "star";
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> notiShipper;
    int orderAmount = 0;
    int mergeNumber = 0;
    std::vector<int> idMeals;

    bool isShow() const;
    void CompleteMeal(int id);
    // The new order; empty when no piece stands on an open grill.
    std::vector<int> Init(bool isInitUI);
    void InitUI(const std::vector<int>& order);
    void ShowShipper();
    static float GetTimeBonus();
    // Plate steps between the open grills and a full dish of `kind`, with
    // `onBoard` of it already on their slots.
    static int CheckBenmark(int kind, int onBoard, const std::vector<Zorvik::Platform::Handle<GrillMachineUI>>& grills);

protected:
    void Awake() override;
    void Start() override;

private:
    Zorvik::Platform::Routine CountDown();
    bool Holds() const;
    static bool LevelOver();

    Zorvik::Platform::TweenHandle pendingStart_;
    bool timedOut_ = false;
};

}  // namespace Emberlane
