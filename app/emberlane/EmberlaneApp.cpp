/*
 * Runs one session from parsed options to an exit code. Run first deals with what can stop the
 * start (pointer script, data folder, SDL and the window), then builds the engine, loads scene 0,
 * runs frames until a limit or a signal ends the loop, and writes the optional outputs while the
 * engine is still up. SetUpEngine decides in one place whether the player data lives in files or
 * in memory. Failures go to stderr before the engine exists and to the log after that.
 */
#include "app/emberlane/EmberlaneApp.h"

#include <cstdio>
#include <string>

#include "app/composition/GameComposition.h"
#include "app/emberlane/StopSignals.h"
#include "core/sdk/GameInitializer.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/ads/DesktopAds.h"
#include "platform/analytics/AnalyticsPlatform.h"
#include "platform/analytics/DesktopAnalytics.h"
#include "platform/analytics/LocalAnalyticsClient.h"
#include "platform/audio/SoundManager.h"
#include "platform/base/DataDirectory.h"
#include "platform/base/Log.h"
#include "platform/base/Preferences.h"
#include "platform/base/Random.h"
#include "platform/base/TextFile.h"
#include "platform/cloud/CloudStoreService.h"
#include "platform/cloud/LocalCloudStore.h"
#include "platform/gameservices/GameServicesPlatform.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/notifications/NotificationsPlatform.h"
#include "platform/debug/SceneDump.h"
#include "platform/input/Input.h"
#include "platform/input/PointerScriptFeed.h"
#include "platform/sdl/LogicalScreen.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlMainLoop.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlWindow.h"
#include "play/boot/TryLevel.h"

namespace Emberlane {

using namespace Zorvik::Platform;

namespace {

// The screen of pointer scripts and scene dumps, whatever the window's size.
constexpr Vec2 kScriptScreen{AppOptions::kHeadlessWidth, AppOptions::kHeadlessHeight};

}  // namespace

// Needs options_.pointerScript to be set, as it is dereferenced without a check; Run calls this
// only in that case.
std::optional<std::vector<PointerScriptAction>> EmberlaneApp::ReadPointerScript() const {
    const std::string name = options_.pointerScript->string();
    std::string text, error;
    const auto status = TextFile::Read(*options_.pointerScript, text, error);
    if (status != TextFile::ReadStatus::Ok) {
        std::fprintf(stderr, "emberlane: cannot read the pointer script %s: %s\n", name.c_str(),
                     status == TextFile::ReadStatus::Missing ? "no such file" : error.c_str());
        return std::nullopt;
    }
    PointerScriptError bad;
    auto actions = PointerScript::Parse(text, kScriptScreen, bad);
    if (!actions)
        std::fprintf(stderr, "emberlane: pointer script %s: line %d: %s\n", name.c_str(), bad.line,
                     bad.message.c_str());
    return actions;
}

// Installs the platform services first, so they are in place when the game's layers are installed.
// Both branches set up the same five kinds of service, one in memory and one on files, so a
// service added to one branch needs its counterpart in the other.
void EmberlaneApp::SetUpEngine(Engine& engine, const std::filesystem::path& dataDir) const {
    if (options_.tryLevel) {
        // In-memory player data: the data folder is neither read nor written.
        engine.Service<CloudStoreService>().Install(std::make_unique<LocalCloudStore>(engine, std::nullopt, std::nullopt));
        DesktopAds::Install(engine, options_.ads);
        engine.Service<AnalyticsPlatform>().Install(std::make_unique<LocalAnalyticsClient>(engine));
        engine.Service<GameServicesPlatform>().Install(std::make_unique<LocalGameServices>(engine, std::nullopt));
        engine.Service<NotificationsPlatform>().Install(std::make_unique<LocalNotifications>(engine, std::nullopt));
        // Run asks this same service at the end whether the level was refused.
        engine.Service<::Emberlane::TryLevel>().Request(*options_.tryLevel);
    } else {
        // Set before the composition runs, so an installer that reads preferences finds the
        // player's file. The branch above leaves the engine's own preferences in place.
        engine.SetPreferences(Preferences::AtPath(dataDir / DataDirectory::kPreferencesFileName));
        // The cloud account is a folder beside the device copy unless --cloud-dir names one.
        engine.Service<CloudStoreService>().Install(std::make_unique<LocalCloudStore>(
            engine, dataDir / "cloud-device.json", options_.cloudDir.value_or(dataDir / "cloud-account")));
        DesktopAds::Install(engine, options_.ads);
        DesktopAnalytics::Install(engine, dataDir);
        engine.Service<GameServicesPlatform>().Install(
            std::make_unique<LocalGameServices>(engine, dataDir / "game-services.json"));
        engine.Service<NotificationsPlatform>().Install(
            std::make_unique<LocalNotifications>(engine, dataDir / "notifications.json"));
    }
    ::Emberlane::GameComposition::Install(engine);
    Zorvik::GameInitializer::Initialize();
}

// Needs options_.dumpScene to be set. The dump uses the script screen, so its positions can be
// used in a pointer script even when the window has another size.
bool EmberlaneApp::DumpScene(Engine& engine) const {
    std::string error;
    if (!SceneDump::Write(engine, kScriptScreen, *options_.dumpScene, error)) {
        Log::Error("Scene dump not written: " + error);
        return false;
    }
    Log::Info("Scene dump written to " + options_.dumpScene->string());
    return true;
}

// Draws the engine's present state into an offscreen target, so it needs no window. Needs
// options_.screenshot to be set.
bool EmberlaneApp::SaveScreenshot(Engine& engine, int width, int height) const {
    std::string error;
    auto offscreen = SdlOffscreen::Create(width, height, error);
    if (!offscreen) {
        Log::Error("Screenshot not taken: " + error);
        return false;
    }
    offscreen->Draw(engine);
    if (!offscreen->SaveScreenshot(*options_.screenshot)) return false;
    Log::Info("Screenshot saved to " + options_.screenshot->string());
    return true;
}

// The order of the locals matters, as they are destroyed in reverse: the feed goes before the
// engine whose input it was given, the engine before the window and SDL, and the signal handlers
// are restored after those.
int EmberlaneApp::Run() {
    std::optional<std::vector<PointerScriptAction>> script;
    // Read before anything is opened, so a bad script ends the run at once. Without the option,
    // script stays empty and no feed is made below.
    if (options_.pointerScript && !(script = ReadPointerScript())) return 2;
    // Seeded before the engine exists, so numbers drawn during set-up come from the seeded
    // sequence as well.
    if (options_.seed) Random::Seed(*options_.seed);

    std::string error;
    // A game that cannot save is not worth playing: say so once and stop.
    const auto dataDir = DataDirectory::Resolve(options_.dataDir);
    // A level trial keeps its player data in memory, so an unusable folder must not stop it.
    if (!options_.tryLevel && !DataDirectory::Prepare(dataDir, error)) {
        std::fprintf(stderr, "emberlane: the data folder \"%s\" cannot be used: %s\n", dataDir.c_str(), error.c_str());
        return 1;
    }
    // Created before the slow part of the start, so a signal that arrives then is remembered; a
    // headless run then takes no step at all.
    const StopSignals signals;
    const auto video = options_.headless ? SdlContext::Video::Headless : SdlContext::Video::Display;
    auto sdl = SdlContext::Open(video, error);
    std::unique_ptr<SdlWindow> window;
    if (sdl && !options_.headless) window = SdlWindow::Open({}, error);
    // A headless run needs only the SDL context, a windowed one needs both. The window is tried
    // only once SDL is open, so error still holds the reason of the first failure.
    if (!sdl || (!options_.headless && !window)) {
        std::fprintf(stderr, "emberlane: cannot open a window: %s\nRun with --headless to play without a display.\n",
                     error.c_str());
        return 1;
    }

    Engine engine;
    SetUpEngine(engine, dataDir);
    if (window) engine.Service<SoundManager>().SetBackend(CreateSdlAudioBackend());  // headless runs stay silent

    int width = AppOptions::kHeadlessWidth, height = AppOptions::kHeadlessHeight;
    if (window) {
        const PixelRect view = window->View().View();
        width = view.width;
        height = view.height;
    }
    // Screen size and pointer feed are both in place before scene 0 loads, so its objects are
    // built against the final size.
    LogicalScreen::Apply(engine, width, height);
    std::unique_ptr<PointerScriptFeed> feed;
    if (script)
        feed = std::make_unique<PointerScriptFeed>(engine.Service<Input>(), engine.Time(), std::move(*script),
                                                   kScriptScreen);
    engine.Scenes().LoadScene(0);

    if (window) {
        SdlMainLoop(engine, *window).Run({options_.frames, options_.seconds, [&] { return signals.Received() != 0; }});
        // Read again because the window's view may have changed size during the run; the
        // screenshot uses the latest one.
        const PixelRect view = window->View().View();
        width = view.width;
        height = view.height;
    } else {
        const long frames = options_.HeadlessFrames();
        // The conditions are checked between steps, so a signal lets the current frame finish. A
        // step advances the game by 1/60 s however long it takes to compute, which makes 120 steps
        // two seconds of game time.
        for (long i = 0; i < frames && !engine.QuitRequested() && !signals.Received(); ++i)
            engine.Step(AppOptions::kHeadlessStep);
    }
    if (const int signal = signals.Received())
        Log::Info(std::string(StopSignals::Name(signal)) + ": saving and quitting");

    Log::Info("Stopped after " + std::to_string(engine.Time().frameCount) + " frames in scene \"" +
              engine.Scenes().ActiveScene().name + "\"");
    int code = 0;
    // Both outputs come before Quit, while the scene is still loaded. If one fails the other is
    // still tried, and the exit code is 1.
    if (options_.screenshot && !SaveScreenshot(engine, width, height)) code = 1;
    if (options_.dumpScene && !DumpScene(engine)) code = 1;
    // FindService may return null, hence the test before use. A refused level replaces a 1 set
    // just above with 2.
    if (auto* tryLevel = engine.FindService<::Emberlane::TryLevel>(); tryLevel && tryLevel->Refused()) code = 2;
    // There is no early return once the engine exists, so this runs even when an output failed.
    engine.Quit();
    return code;
}

}  // namespace Emberlane
