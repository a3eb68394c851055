#pragma once

#include "platform/object/Object.h"
#include "platform/object/GameObject.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Emberlane {

class Building;
class BuildingPart;

// The lobby's process-wide event bus. Every subject is made once, all
// together, on first use, and is never completed: they outlive every scene.
// Delivery is synchronous, in subscription order; a handler may end its own
// or another subscription, or publish on another subject, mid-delivery.
// Payloads naming scene objects are weak handles.
class LobbyEvents {
public:
    template <class T>
    using Subject = Zorvik::Platform::Subject<T>;
    using Unit = Zorvik::Platform::Unit;
    template <class T>
    using Handle = Zorvik::Platform::Handle<T>;

    // The object whose transform a brick flew to.
    static Subject<Handle<Zorvik::Platform::GameObject>>& OnBrickReachToTarget() { return Get().brickReachToTarget; }
    // The part that counted a brick.
    static Subject<Handle<BuildingPart>>& OnBrickAdded() { return Get().brickAdded; }
    // Seconds: those left at start-up, or a granted duration. The heart
    // currency's own subject.
    static Subject<int>& OnUnlimitedHeartAcquired() { return *Get().unlimitedHeartAcquired; }
    static Subject<Handle<BuildingPart>>& OnBuildingPartCompleted() { return Get().buildingPartCompleted; }
    static Subject<Unit>& OnGetNextBuildingPart() { return Get().getNextBuildingPart; }
    static Subject<Handle<Building>>& OnBuildingReadyToBuild() { return Get().buildingReadyToBuild; }
    static Subject<Handle<Building>>& OnBuildingFullyCompleted() { return Get().buildingFullyCompleted; }
    // Always true.
    static Subject<bool>& OnLastBuildingCompleted() { return Get().lastBuildingCompleted; }
    static Subject<Unit>& OnBrickStartMoving() { return Get().brickStartMoving; }
    static Subject<Unit>& OnBrickStopMoving() { return Get().brickStopMoving; }
    static Subject<Unit>& OnCheckToShowRateUs() { return Get().checkToShowRateUs; }

private:
    struct Subjects {
        Subjects();
        Subject<Handle<Zorvik::Platform::GameObject>> brickReachToTarget;
        Subject<Handle<BuildingPart>> brickAdded;
        Subject<int>* unlimitedHeartAcquired;
        Subject<Handle<BuildingPart>> buildingPartCompleted;
        Subject<Unit> getNextBuildingPart;
        Subject<Handle<Building>> buildingReadyToBuild;
        Subject<Handle<Building>> buildingFullyCompleted;
        Subject<bool> lastBuildingCompleted;
        Subject<Unit> brickStartMoving;
        Subject<Unit> brickStopMoving;
        Subject<Unit> checkToShowRateUs;
    };
    static Subjects& Get();
};

}  // namespace Emberlane
