#pragma once

#include <memory>
#include <string>

#include "platform/2d/Sprite.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Emberlane {

// Announces a finished part: its text and picture (the picture hidden when
// the part has none; the popup still opens, so the building goes on); its
// confirmation asks for the next part.
class BuildingPartCompletePopup final : public Zorvik::Platform::Component {
public:
    std::string buildingPartComplete = "star";  // sound clip

    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> description;
    Zorvik::Platform::Handle<Zorvik::Platform::Image> image;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> confirmButton;

    void Show(const std::string& text, const std::shared_ptr<Zorvik::Platform::Sprite>& sprite);
    // Hides the popup and publishes OnGetNextBuildingPart, once per showing.
    void Confirm();

protected:
    void Awake() override;

private:
    bool shown_ = false;
};

}  // namespace Emberlane
