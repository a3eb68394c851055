#pragma once

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"
#include "play/meal/MealController.h"

namespace Emberlane {

// One served dish: carries its three pieces off the board and tells the
// locked grills and the shipper which kind was served. Lives 3 s.
class DishCompleteUI final : public Zorvik::Platform::Component {
public:
    static constexpr double kLifetime = 3.0;

    std::vector<Zorvik::Platform::Handle<Zorvik::Platform::GameObject>> Slots;  // one per piece
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> completeEffect;
    std::vector<std::string> mergeAudioClips;

    void CompleteDish(const std::vector<Zorvik::Platform::Handle<MealController>>& meals);

private:
    Zorvik::Platform::Routine TellShipper(int kind);
    void PlayIn();
    void PlayOut();
    void Gather();
    void Arrived();

    std::vector<Zorvik::Platform::Handle<MealController>> meals_;
    int arrived_ = 0;
    int expected_ = 0;
};

}  // namespace Emberlane
