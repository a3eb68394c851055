#pragma once

#include "lobby/widgets/MissingServiceNote.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/TextLabel.h"

namespace Emberlane {

// "progress/goal" of the star chest on its own label, from the first frame
// and again on every progress change and new goal; empty without the
// service or its data.
class StarChestStatusTxt final : public Zorvik::Platform::Component {
protected:
    void Awake() override;
    void Start() override;

private:
    void Refresh();
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txt_;
    MissingServiceNote missing_;
};

}  // namespace Emberlane
