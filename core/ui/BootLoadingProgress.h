#pragma once

#include "core/ui/LoadingProgressWithPin.h"
#include "platform/object/Component.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::UIComponents {

// Shows the boot driver's progress on a bar with a pin and as "{0}%".
class BootLoadingProgress final : public Platform::Component {
public:
    Platform::Handle<LoadingProgressWithPin> loadingProgress;
    Platform::Handle<Platform::TextLabel> progressText;

protected:
    void Start() override;

private:
    void Show(float value);
};

}  // namespace Zorvik::UIComponents
