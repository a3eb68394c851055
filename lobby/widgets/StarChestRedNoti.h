#pragma once

#include "lobby/widgets/MissingServiceNote.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"

namespace Emberlane {

// The star chest's red dot: shown every frame exactly while the chest
// can be claimed; hidden without the service.
class StarChestRedNoti final : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::Image> redNoti;

protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    MissingServiceNote missing_;
};

}  // namespace Emberlane
