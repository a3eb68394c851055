/*
 * Gets the client through the engine's service lookup and returns no result to the caller.
 */
#include "lobby/ranking/TestSignout.h"

#include "platform/Engine.h"
#include "platform/gameservices/GameServicesPlatform.h"

namespace Emberlane {

void TestSignout::Signout() { engine().Service<Zorvik::Platform::GameServicesPlatform>().Client().SignOut(); }

}  // namespace Emberlane
