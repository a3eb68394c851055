#pragma once

#include <stack>
#include <vector>

#include "platform/2d/SpriteRenderer.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "play/level/LevelSetRef.h"

namespace Emberlane {

class GrillMachineUI;

// A queued plate: the pieces it will put on its grill, drawn small.
class PlatePrf final : public Zorvik::Platform::Component {
public:
    static constexpr int kTopSortingLayer = 90;  // just behind the grills

    std::vector<Zorvik::Platform::Handle<Zorvik::Platform::SpriteRenderer>> sprMeal;  // one per position
    std::vector<Zorvik::Platform::Handle<Zorvik::Platform::GameObject>> freezeSprites;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> plateContainer;  // shown on the next plate only
    Zorvik::Platform::Handle<Zorvik::Platform::SpriteRenderer> plateSprite;  // the plate's own picture

    // The set it carries; none once its level copy is gone.
    MealData* GetMealData() const { return mealData_.Set(); }
    GrillMachineUI* MachineUI() const { return machineUI_.Get(); }
    // Whether any position holds a piece.
    bool CarriesPiece() const;

    void Setup(LevelSetRef mealData, GrillMachineUI& machineUI, bool firstInit);
    void ShowMeal(bool show);
    // The n-th plate from the top draws behind the ones above it.
    void SetDepth(int n);
    void UpdateIDMeal(std::stack<int>& stackIDs);
    // Fades the plate and destroys it 0.5 s later.
    void Destroy();

private:
    LevelSetRef mealData_;
    Zorvik::Platform::Handle<GrillMachineUI> machineUI_;
};

}  // namespace Emberlane
