#pragma once

#include <optional>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "play/tutorial/TutorialConfigSO.h"

namespace Emberlane {

// Opens the tutorial of the played level under `container` on its first
// frame: two seconds later on level index 4, at once on any other.
class TutorialManager final : public Zorvik::Platform::Component {
public:
    static constexpr int kDelayedLevelIndex = 4;
    static constexpr double kDelaySeconds = 2;

    // The tutorials; the content's when none is given.
    std::optional<TutorialConfigSO> Config;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> container;

protected:
    void Start() override;

private:
    void Open(const TutorialData& tut);
};

}  // namespace Emberlane
