#pragma once

#include "lobby/widgets/MissingServiceNote.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"

namespace Emberlane {

// The daily reward's red dot: shown every frame exactly while the service
// has something to claim; hidden without the service.
class DailyRewardRedNoti final : public Zorvik::Platform::Component {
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
