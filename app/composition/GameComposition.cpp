/*
 * Brings an engine up layer by layer: the core comes first and takes the boot driver from
 * PlayInstaller, then the economy, services, play and features, then the two lobby registrations.
 * The persistent objects are made last, once every registration has run.
 */
#include "app/composition/GameComposition.h"

#include "core/CoreInstaller.h"
#include "economy/EconomyInstaller.h"
#include "features/FeaturesInstaller.h"
#include "lobby/ranking/RankingScreen.h"
#include "lobby/scenes/LobbyScene.h"
#include "play/PlayInstaller.h"
#include "services/ServicesInstaller.h"

namespace Emberlane {

void GameComposition::Install(Zorvik::Platform::Engine& engine) {
    Zorvik::CoreInstaller::Install(engine, PlayInstaller::BootDriver());
    Zorvik::EconomyInstaller::Install(engine);
    Zorvik::ServicesInstaller::Install(engine);
    PlayInstaller::Install(engine);
    FeaturesInstaller::Install(engine);
    LobbyScene::Register(engine);
    RankingScreen::Register(engine);
    PlayInstaller::MakePersistentObjects(engine);
}

}  // namespace Emberlane
