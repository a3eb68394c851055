/*
 * Awake binds both buttons, so their handles must be set by then. The popup hides itself before it
 * asks for the review; LobbyCustomPopupUI opens it.
 */
#include "lobby/screens/RatePopup.h"

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/review/StoreReviewPlatform.h"
#include "play/look/BindClick.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void RatePopup::Awake() {
    BindClick(*this, rateButton.Get(), [this] {
        gameObject().SetActive(false);
        engine().Service<P::StoreReviewPlatform>().Client().RequestReview(false);
    });
    BindClick(*this, laterButton.Get(), [this] { gameObject().SetActive(false); });
}

}  // namespace Emberlane
