#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/TextLabel.h"

namespace Emberlane {

// "Level {n}": the number of the next level to play, written on the first
// frame and again when a synchronisation brings in another level counter.
class CurrentLevelTxt final : public Zorvik::Platform::Component {
protected:
    void Awake() override;
    void Start() override;

private:
    void Show();

    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtCurrentLevel_;
};

}  // namespace Emberlane
