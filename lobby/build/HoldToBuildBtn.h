#pragma once

#include <memory>
#include <string>

#include "economy/currency/GameCurrency.h"
#include "lobby/buildings/Building.h"
#include "lobby/buildings/BuildingPart.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/PointerHandlers.h"

namespace Emberlane {

// The build button. While it is held, one brick is paid ("Build Grill") and
// launched toward the current part at once, then one more each 1 /
// generationRate seconds, while the part still needs bricks and bricks are
// held. A brick is paid only when it can be launched (template, container
// and a ready part below its need), so every paid brick flies and lands.
// Release, the pointer leaving the button's rectangle, or disabling the button
// stops the launches; a press whose part is full or not ready is swallowed
// until release. The building's record is written with every payment, so a
// brick still in the air when the game ends is not lost.
class HoldToBuildBtn final : public Zorvik::Platform::Component,
                             public Zorvik::Platform::IPointerDownHandler,
                             public Zorvik::Platform::IPointerUpHandler,
                             public Zorvik::Platform::IPointerExitHandler {
public:
    static constexpr const char* kPayReason = "Build Grill";

    std::string brickPrefab;  // template key of one flying brick
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> brickContainer;
    float generationRate = 2.0f;  // bricks a second
    float moveSpeed = 5.0f;       // canvas units a second

    void OnPointerDown(const Zorvik::Platform::PointerEventData& e) override;
    void OnPointerUp(const Zorvik::Platform::PointerEventData& e) override;
    void OnPointerExit(const Zorvik::Platform::PointerEventData& e) override;
    bool IsGenerating() const { return isGenerating_; }

protected:
    void Awake() override;
    void OnDisable() override { StopGeneration(); }

private:
    Zorvik::Platform::Routine Generate();
    bool CanLaunch(const BuildingPart& part) const;
    void Launch(BuildingPart& part);
    void StopGeneration();
    int Balance() const { return brickCurrency_ ? brickCurrency_->Value() : 0; }

    Zorvik::Platform::RoutineHandle generationRoutine_;
    bool isGenerating_ = false;
    std::shared_ptr<Zorvik::Features::GameCurrency> brickCurrency_;
    Zorvik::Platform::Handle<Building> targetBuilding_;
    Zorvik::Platform::Handle<Zorvik::Platform::RectTransform> targetRect_;  // bounds the press
};

}  // namespace Emberlane
