// A program that does little but save, for the test that kills it while it
// does. Every frame it stores the next number under "frame", with a payload
// that ends in the same number, in the preferences and in the cloud store,
// and synchronises with the account. After each frame it prints
// "saved <n>" (both files hold n by then) and, for each synchronisation that
// wrote the account, "account <n>". It counts on from what is stored.
//
//   save-loop DATA_DIR FRAMES

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/base/Preferences.h"
#include "platform/cloud/LocalCloudStore.h"

using namespace Zorvik::Platform;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: save-loop DATA_DIR FRAMES\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const long frames = std::strtol(argv[2], nullptr, 10);
    Engine engine;
    engine.SetPreferences(Preferences::AtPath(dir / "prefs.json"));
    LocalCloudStore store(engine, dir / "cloud-device.json", dir / "cloud-account");
    const std::string payload(2 * 1024, 'x');
    int n = std::max(engine.Prefs().GetInt("frame"), store.GetInt("frame"));
    for (long i = 0; i < frames; ++i) {
        ++n;
        engine.Prefs().SetInt("frame", n);
        engine.Prefs().SetString("payload", payload + std::to_string(n));
        store.SetInt("frame", n);
        store.SetString("payload", payload + std::to_string(n));
        store.Synchronize([&store](const CloudSyncResult& r) {
            if (r.success) std::printf("account %d\n", store.GetInt("frame"));
        });
        engine.Step(1.0 / 60.0);
        std::printf("saved %d\n", n);
        std::fflush(stdout);
    }
    return 0;
}
