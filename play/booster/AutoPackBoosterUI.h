#pragma once

#include <optional>
#include <string>
#include <vector>

#include "play/booster/BoosterUI.h"
#include "play/grill/GrillMachineUI.h"
#include "play/meal/MealController.h"
#include "play/meal/PlatePrf.h"

namespace Emberlane {

// Packs one dish by itself: the kind with the most unfrozen pieces on the
// open grills (the shipper's kinds first while its panel is shown), topped
// up with copies taken out of the queued plates of any grill; failing
// that, three copies of the commonest plain kind in the plates. The pieces
// it takes can no longer be picked up; a plate it empties leaves its stack
// at once.
class AutoPackBoosterUI final : public BoosterUI {
public:
    static constexpr double kServeDelay = 0.16;
    static constexpr double kRestackDelay = 0.55;

    std::string mealPrf;  // template key of the piece made for each copy

    // What a firing would take: pieces on slots, then copies out of plates.
    struct Pack {
        std::vector<Zorvik::Platform::Handle<MealController>> pieces;
        std::vector<Zorvik::Platform::Handle<GrillMachineUI>> grills;
        int idFind = 0;
        int mealNeed = 0;
        std::vector<Zorvik::Platform::Handle<PlatePrf>> plates;
    };

    BoosterType GetTypeBooster() const override { return BoosterType::AutoPack; }
    bool CanTrigger() const override { return Plan().has_value(); }
    bool OnTrigger() override;
    static std::optional<Pack> Plan();
    // Takes `mealNeed` copies of `idFind` out of the plates; -1, with nothing
    // changed, when they hold too few.
    int PackMealInDish(std::vector<Zorvik::Platform::Handle<MealController>>& mealsInStack, int mealNeed, int idFind,
                       const std::vector<Zorvik::Platform::Handle<PlatePrf>>& lstPlate);
    bool CompleteMeals(const std::vector<Zorvik::Platform::Handle<MealController>>& mealsInStack,
                       const std::vector<Zorvik::Platform::Handle<GrillMachineUI>>& machineParents);
};

}  // namespace Emberlane
