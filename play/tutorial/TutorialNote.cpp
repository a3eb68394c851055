/*
 * Removes its own object after `seconds`, or sooner once the first dish is complete.
 */
#include "play/tutorial/TutorialNote.h"

#include "core/utilities/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "play/dish/MenuOrderController.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

void TutorialNote::Start() {
    engine().Service<P::TweenManager>().DelayedCall(seconds, [this] { engine().Destroy(gameObject()); },
                                                    P::TweenTarget(*this), true);
}

void TutorialNote::Update() {
    // Without an order controller only the timer set in Start removes the note.
    auto* orders = ServiceLocator::Get<MenuOrderController>();
    if (orders && orders->mealsComplete > 0) engine().Destroy(gameObject());
}

}  // namespace Emberlane
