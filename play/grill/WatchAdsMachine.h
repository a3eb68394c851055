#pragma once

#include "platform/object/Object.h"
#include "platform/rx/Subscription.h"
#include "play/grill/GrillMachineUI.h"

namespace Emberlane {

// A grill locked until the rewarded advert it asked for completes. With two
// such grills on a board, a completion opens only the grill that asked last
// and has not been opened since.
class WatchAdsMachine final : public GrillMachineUI {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> LockMachine;  // carries the tap collider on layer 5

    void OnOpenAds();
    // Waiting for the completion of the advert it asked for.
    bool Awaiting() const { return awaiting_; }

protected:
    void Awake() override;

private:
    void Open();
    bool listening_ = false;
    bool awaiting_ = false;
};

}  // namespace Emberlane
