/*
 * Collects installer functions from file-scope entries and later runs them on the engine in the
 * order they were added.
 */
#include "app/emberlane/SceneInstallers.h"

#include <vector>

namespace Zorvik::Emberlane {
namespace {

// A function-local static is built on first use, so an Entry in another file can add to the list
// during static initialization, whichever file is initialized first.
std::vector<SceneInstallers::Installer>& Installers() {
    static std::vector<SceneInstallers::Installer> list;
    return list;
}

}  // namespace

SceneInstallers::Entry::Entry(Installer installer) { Installers().push_back(installer); }

void SceneInstallers::InstallAll(Platform::Engine& engine) {
    for (Installer install : Installers()) install(engine);
}

}  // namespace Zorvik::Emberlane
