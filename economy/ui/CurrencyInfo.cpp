/*
 * Loads a currency asset in a routine and keeps an icon and a text label in step with it. Start
 * launches LoadAndFollow, which waits for ZKit, loads by key, writes the value once and then
 * follows later changes. The component holds both the load handle and the currency, and OnDestroy
 * lets go of both. Each early end of the routine leaves a placeholder in the text.
 */
#include "economy/ui/CurrencyInfo.h"

#include <exception>
#include <string>

#include "core/sdk/ZKit.h"
#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"

namespace Zorvik::UIComponents {

namespace P = Platform;

void CurrencyInfo::Awake() {
    // Done before the load, so an icon that useIconText makes needless isn't left showing through
    // the wait.
    if (auto* icon = currencyIcon.Get()) icon->gameObject().SetActive(!useIconText);
}

void CurrencyInfo::Start() { StartRoutine(LoadAndFollow()); }

void CurrencyInfo::OnDestroy() {
    Release();
    loadedCurrency_.reset();
}

P::Routine CurrencyInfo::LoadAndFollow() {
    while (!ZKit::FinishLoad()) co_await P::Wait::NextFrame();
    auto& loader = engine().Service<P::AssetLoader>();
    if (currencyReference.empty() || !loader.IsValidKey(currencyReference)) {
        P::Log::Error("Currency Reference is not set or invalid.");
        Placeholder(kNoReference);
        if (auto* icon = currencyIcon.Get()) icon->SetEnabled(false);
        co_return;
    }
    try {
        auto op = loader.LoadAsset<Features::GameCurrency>(currencyReference);
        // Stored before the wait, so OnDestroy can give the load back if the component goes away
        // while it runs.
        loadHandle_ = op;
        co_await op;
        // A load that succeeds without a result is treated as failed too.
        if (!op->Succeeded() || !op->Result()) {
            P::Log::Error("Failed to load currency asset: " + op->Error());
            Placeholder(kLoadFailed);
            loadedCurrency_.reset();
            Release();
            co_return;
        }
        loadedCurrency_ = op->Result();
        if (auto* icon = currencyIcon.Get()) {
            icon->gameObject().SetActive(!useIconText);
            icon->SetSprite(loadedCurrency_->Icon());
        }
        // Must come before the value is read and the subscription made. Unlike a failed load, this
        // case keeps the handle and the currency, so LoadedCurrency still returns it while the
        // text reads "INIT?".
        if (!loadedCurrency_->IsInitialized()) {
            P::Log::Error("Loaded currency '" + loadedCurrency_->Name() +
                          "' OnValueChange (valueRef) is null. Was Initialize() called before subscription?");
            Placeholder(kNotInitialised);
            co_return;
        }
        // Written once directly, so the label doesn't have to wait for the first change.
        SetCurrencyText();
        // The callback holds this component's pointer, so the subscription is tied to the
        // component's life.
        loadedCurrency_->OnValueUpdate()
            .Subscribe([this](const Features::GameCurrency::ValueChangeData&) { SetCurrencyText(); })
            .AddTo(*this);
    } catch (const std::exception& e) {
        SetUpFailed(e.what());
    } catch (...) {
        SetUpFailed("unknown exception");
    }
}

void CurrencyInfo::SetCurrencyText() {
    auto* text = currencyText.Get();
    if (!text || !loadedCurrency_) return;
    const std::string value = loadedCurrency_->GetValueString();
    if (useIconText)
        text->SetText(loadedCurrency_->IconText() + " " + value);
    else
        text->SetPlainText(value);
}

void CurrencyInfo::Placeholder(const char* placeholder) {
    if (auto* text = currencyText.Get()) text->SetPlainText(placeholder);
}

void CurrencyInfo::SetUpFailed(const std::string& error) {
    P::Log::Error("Exception during currency loading or setup: " + error);
    Placeholder(kException);
    Release();
    loadedCurrency_.reset();
}

// May run more than once, as after a failed load and again in OnDestroy: the handle is emptied
// each time, so the second call does nothing. The loader is looked up with FindService and
// checked, so a missing one is tolerated here.
void CurrencyInfo::Release() {
    if (loadHandle_ && !loadHandle_->Released())
        if (auto* loader = engine().FindService<P::AssetLoader>()) loader->Release(loadHandle_);
    loadHandle_.reset();
}

}  // namespace Zorvik::UIComponents
