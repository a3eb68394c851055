/*
 * Switches the lobby's heart view between two looks, chosen at Awake and again at each grant
 * event. The unlimited look runs a one-second tick that rewrites the time and ends itself through
 * ShowNormal.
 */
#include "lobby/hearts/HeartInfo.h"

#include "economy/currency/GameCurrencyManager.h"
#include "economy/currency/Utilities.h"
#include "lobby/events/LobbyEvents.h"
#include "platform/Engine.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {
void SetActive(const P::Handle<P::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
}  // namespace

void HeartInfo::Awake() {
    CurrencyInfo::Awake();
    std::shared_ptr<Zorvik::Features::GameCurrency> found;
    if (!Zorvik::Features::GameCurrencyManager::TryGetCurrencyByName("Heart", found) || !found) return;
    heartCurrency_ = std::dynamic_pointer_cast<HeartCurrency>(found);
    SetLook();
    LobbyEvents::OnUnlimitedHeartAcquired()
        .Subscribe([this](const int& seconds) {
            // The event's seconds only pick the look; the time shown is read from the currency in
            // WriteTimeLeft.
            if (seconds > 0)
                ShowUnlimited();
            else
                ShowNormal();
        })
        .AddTo(*this);
}

void HeartInfo::SetLook() {
    if (heartCurrency_ && heartCurrency_->HasUnlimitedHeart())
        ShowUnlimited();
    else
        ShowNormal();
}

void HeartInfo::ShowUnlimited() {
    WriteTimeLeft();
    SetActive(normalState, false);
    SetActive(unlimitState, true);
    // Ends the tick of an earlier grant, so repeated calls leave one running.
    unlimitHeartSubscription_.Dispose();
    unlimitHeartSubscription_ = engine().Streams().Interval(1.0).Subscribe([this](const long&) {
        WriteTimeLeft();
        // ShowNormal disposes the subscription whose callback is running here, so this stays the
        // last step.
        if (!heartCurrency_ || !heartCurrency_->HasUnlimitedHeart()) ShowNormal();
    });
}

void HeartInfo::ShowNormal() {
    SetActive(normalState, true);
    SetActive(unlimitState, false);
    unlimitHeartSubscription_.Dispose();
}

void HeartInfo::WriteTimeLeft() {
    auto* text = unlimitTimeText.Get();
    if (!text) return;
    // No currency counts as 0 seconds left, which clears the text.
    const int left = heartCurrency_ ? heartCurrency_->GetUnlimitedTimeRemaining() : 0;
    text->SetPlainText(left > 0 ? Zorvik::Features::Utilities::FormatTimeFromSeconds(left, true) : std::string());
}

}  // namespace Emberlane
