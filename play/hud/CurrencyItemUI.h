#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"
#include "platform/ui/TextLabel.h"

namespace Emberlane {

// A counter of the player's coins or hearts: while enabled it shows the
// current player data's amount at once and then every second.
class CurrencyItemUI final : public Zorvik::Platform::Component {
public:
    enum class CurrencyType { None = 0, Heart = 1, Coin = 2 };

    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtValue;
    CurrencyType currencyType = CurrencyType::None;

protected:
    void OnEnable() override;

private:
    Zorvik::Platform::Routine Refresh();
};

}  // namespace Emberlane
