/*
 * Opens and closes one popup around the flag shown_: Show sets it, and Confirm does nothing unless
 * it is set, so a double click cannot ask for two parts.
 */
#include "lobby/screens/BuildingPartCompletePopup.h"

#include "lobby/events/LobbyEvents.h"
#include "platform/Engine.h"
#include "platform/audio/SoundManager.h"
#include "platform/object/GameObject.h"
#include "play/look/BindClick.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void BuildingPartCompletePopup::Awake() { BindClick(*this, confirmButton.Get(), [this] { Confirm(); }); }

void BuildingPartCompletePopup::Show(const std::string& text, const std::shared_ptr<P::Sprite>& sprite) {
    gameObject().SetActive(true);
    shown_ = true;
    if (auto* label = description.Get()) label->SetPlainText(text);
    if (auto* picture = image.Get()) {
        picture->SetSprite(sprite);
        picture->gameObject().SetActive(sprite != nullptr);
    }
    if (auto* sound = engine().FindService<P::SoundManager>()) sound->PlaySfx(buildingPartComplete);
}

void BuildingPartCompletePopup::Confirm() {
    if (!shown_) return;
    // Flag and popup are reset before publishing, so a subscriber that calls Show at once is not
    // undone afterwards.
    shown_ = false;
    gameObject().SetActive(false);
    LobbyEvents::OnGetNextBuildingPart().OnNext({});
}

}  // namespace Emberlane
