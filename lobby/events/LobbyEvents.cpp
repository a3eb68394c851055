/*
 * Builds the lobby's subjects on first use, borrowing the heart currency's own subject by pointer.
 */
#include "lobby/events/LobbyEvents.h"

#include "economy/hearts/HeartCurrency.h"

namespace Emberlane {

LobbyEvents::Subjects::Subjects() : unlimitedHeartAcquired(&HeartCurrency::UnlimitedHeartAcquired()) {}

LobbyEvents::Subjects& LobbyEvents::Get() {
    static Subjects subjects;
    return subjects;
}

}  // namespace Emberlane
