#pragma once

#include "core/components/SfxClip.h"
#include "platform/object/Component.h"
#include "platform/ui/Button.h"

namespace Emberlane {

// Plays its clip as a sound effect on every click of the Button on its object.
class AudioButton : public Zorvik::Platform::Component {
public:
    SfxClip clip;

protected:
    void Awake() override;

private:
    void OnClick();

    Zorvik::Platform::Handle<Zorvik::Platform::Button> btn;
};

}  // namespace Emberlane
