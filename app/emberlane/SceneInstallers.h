#pragma once

namespace Zorvik::Platform {
class Engine;
}

namespace Zorvik::Emberlane {

// The program's scene registrations. A file that defines scenes registers
// its installer with a file-scope SceneInstallers::Entry; InstallAll runs
// every installer once the engine exists, before the first scene loads.
class SceneInstallers {
public:
    using Installer = void (*)(Platform::Engine&);

    struct Entry {
        explicit Entry(Installer installer);
    };

    static void InstallAll(Platform::Engine& engine);
};

}  // namespace Zorvik::Emberlane
