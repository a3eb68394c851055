#pragma once

#include <memory>

#include "economy/hearts/HeartCurrency.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/TextLabel.h"

namespace Emberlane {

// The label of the time to the next refilled heart: "Full" at the cap,
// else "hh:mm:ss", following the heart currency's countdown. Without a
// registered heart currency it writes nothing.
class HeartCooldown final : public Zorvik::Platform::Component {
public:
    static constexpr const char* kFull = "Full";

protected:
    void Awake() override;
    void Start() override;

private:
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> cooldownTxt_;
    std::shared_ptr<HeartCurrency> heartCurrency_;
};

}  // namespace Emberlane
