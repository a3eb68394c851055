#pragma once

#include <memory>
#include <string>

#include "economy/currency/GameCurrency.h"
#include "platform/assets/LoadOperation.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::UIComponents {

// A currency's icon and value text, following every change. Once the
// framework has finished starting it loads the currency by its catalog key
// (the live registered currency) and shows it; when it cannot, the text
// shows "ERR" (no valid key), "INIT?" (the currency was never initialised),
// "LOAD FAILED", or "EXC" when an exception escapes the load or the set-up
// (SetCurrencyText included): it is logged, the load given back and the
// currency forgotten. Before that the text is left as it is.
class CurrencyInfo : public Platform::Component {
public:
    static constexpr const char* kNoReference = "ERR";
    static constexpr const char* kNotInitialised = "INIT?";
    static constexpr const char* kLoadFailed = "LOAD FAILED";
    static constexpr const char* kException = "EXC";

    std::string currencyReference;  // catalog key
    Platform::Handle<Platform::Image> currencyIcon;
    Platform::Handle<Platform::TextLabel> currencyText;
    bool useIconText = false;

    Features::GameCurrency* LoadedCurrency() const { return loadedCurrency_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The value text: the icon tag and a space first with useIconText.
    virtual void SetCurrencyText();

private:
    Platform::Routine LoadAndFollow();
    void Placeholder(const char* text);
    void SetUpFailed(const std::string& error);
    void Release();

    std::shared_ptr<Features::GameCurrency> loadedCurrency_;
    std::shared_ptr<Platform::LoadOperation<Features::GameCurrency>> loadHandle_;
};

}  // namespace Zorvik::UIComponents
