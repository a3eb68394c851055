#pragma once

#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "play/player/BoosterType.h"

namespace Emberlane {

// A button of the booster bar. A tap with one held fires the booster and
// spends one only when it acted; with none held it opens the purchase
// popup, whose payment fires it at once. Nothing is paid, held, coins or
// advert, unless the booster can act on the board when it fires. Once the
// level is won, and once the level clock has run out until a revive adds
// time, a tap neither fires nor opens the popup. The badge shows the held
// count, kept up with the inventory: the count badge with one or more, the
// add badge with none.
class BoosterUI : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnClick;
    Zorvik::Platform::Handle<Zorvik::Platform::Image> iconImg;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> btnAdd;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtAmount;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> amountGO;
    // Runs at the end of every click (the booster tutorial sets it).
    std::function<void()> ActionOnClick;

    virtual BoosterType GetTypeBooster() const = 0;
    // Whether firing now would change something.
    virtual bool CanTrigger() const = 0;
    // Applies the booster; true when it did something.
    virtual bool OnTrigger() = 0;
    virtual void OnClick();
    void CheckShowButtonAdd(int amount);
    // The badge from the player's held count.
    void RefreshAmount();
    static std::string TypeName(BoosterType type);

protected:
    void Awake() override;
    void Start() override;
    // Disables the button for `seconds` of unscaled time.
    void HoldButton(double seconds);

private:
    // Won, or out of time with no revive yet.
    static bool LevelAtAnEnd();
    void OnBought(bool isWatchAds);
};

}  // namespace Emberlane
