#pragma once

#include <vector>

#include "platform/assets/DataAsset.h"
#include "play/level/MealUIData.h"

namespace Emberlane {

// The meal table: the picture of each meal kind, and the one drawn for a
// hidden piece.
class MealConfigSO : public Zorvik::Platform::DataAsset {
public:
    std::vector<MealUIData> meals;
    Zorvik::Platform::AssetRef<Zorvik::Platform::Sprite> HiddenSpr;

    // The first entry with that id; null when none has it.
    const MealUIData* GetID(int id) const;
    // Numbers the entries 1, 2, 3, ... in order.
    void UpdateID();

protected:
    void Read(const Zorvik::Platform::AssetReader& in) override;
};

}  // namespace Emberlane
