/*
 * Finds meals by scanning the table in order, renumbers them and reads them; a pointer from GetID
 * lasts only until `meals` is resized or replaced.
 */
#include "play/level/MealConfigSO.h"

namespace Emberlane {

const MealUIData* MealConfigSO::GetID(int id) const {
    for (const MealUIData& meal : meals)
        if (meal.id == id) return &meal;
    return nullptr;
}

void MealConfigSO::UpdateID() {
    int next = 1;
    for (MealUIData& meal : meals) meal.id = next++;
}

void MealConfigSO::Read(const Zorvik::Platform::AssetReader& in) {
    DataAsset::Read(in);
    in.Read("meals", meals);
    in.Read("HiddenSpr", HiddenSpr);
}

}  // namespace Emberlane
