#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::UIComponents {

// One marker of a milestone bar: its value label, its art and a divider
// drawn with it (hidden on the last marker).
class SliderMilestone final : public Platform::Component {
public:
    Platform::Handle<Platform::TextLabel> ValueText;
    Platform::Handle<Platform::Image> IconImage;
    Platform::Handle<Platform::Image> separator;

    void ShowSeparator(bool show);
};

}  // namespace Zorvik::UIComponents
