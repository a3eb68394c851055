// The preferences file: read, changed and saved; what was saved must read
// back without being taken for damaged.
#include "fuzz/support/FuzzGame.h"
#include "platform/base/Log.h"
#include "platform/base/Preferences.h"

using namespace Zorvik;
using Platform::Preferences;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzzing::FuzzGame game("preferences");
    game.ClearFolder();
    game.Write("prefs.json", Fuzzing::Text(data, size));
    const auto file = game.Folder() / "prefs.json";
    {
        auto prefs = Preferences::AtPath(file);
        prefs.GetInt("music");
        prefs.GetFloat("volume");
        prefs.GetString("language");
        prefs.SetInt("fuzz", 1);
        prefs.Save();
    }
    Platform::LogCapture log;
    auto again = Preferences::AtPath(file);
    Fuzzing::Check(!log.Contains(Platform::LogLevel::Error, "damaged"), "the preferences read back what they wrote");
    return 0;
}
