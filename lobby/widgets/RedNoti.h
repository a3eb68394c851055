#pragma once

#include <optional>

#include "lobby/widgets/MissingServiceNote.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"

namespace Emberlane {

// A red dot shown every frame exactly while what it points at waits to be
// claimed; hidden, with one logged note, while that service is missing.
class RedNoti : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::Image> redNoti;

protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

    // Whether something waits; none without the service.
    virtual std::optional<bool> Waiting() const = 0;
    virtual const char* WidgetName() const = 0;
    virtual const char* ServiceName() const = 0;

private:
    void Refresh();
    MissingServiceNote missing_;
};

}  // namespace Emberlane
