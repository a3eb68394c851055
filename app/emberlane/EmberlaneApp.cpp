#include "app/emberlane/EmberlaneApp.h"

#include <cstdio>
#include <string>

#include "app/composition/GameComposition.h"
#include "core/sdk/GameInitializer.h"
#include "platform/cloud/CloudStoreService.h"
#include "platform/cloud/LocalCloudStore.h"
#include "platform/base/DataDirectory.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Preferences.h"
#include "platform/ads/DesktopAds.h"
#include "platform/analytics/DesktopAnalytics.h"
#include "platform/audio/SoundManager.h"
#include "platform/sdl/LogicalScreen.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlMainLoop.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlWindow.h"

namespace Emberlane {

using namespace Zorvik::Platform;

void EmberlaneApp::SetUpEngine(Engine& engine) const {
    const auto dataDir = DataDirectory::Resolve(options_.dataDir);
    engine.SetPreferences(Preferences::AtPath(dataDir / DataDirectory::kPreferencesFileName));
    // The cloud account is a folder beside the device copy unless --cloud-dir names one.
    engine.Service<CloudStoreService>().Install(std::make_unique<LocalCloudStore>(
        engine, dataDir / "cloud-device.json", options_.cloudDir.value_or(dataDir / "cloud-account")));
    DesktopAds::Install(engine, options_.ads);
    DesktopAnalytics::Install(engine, dataDir);
    GameComposition::Install(engine);
    Zorvik::GameInitializer::Initialize();
}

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

int EmberlaneApp::Run() {
    std::string error;
    const auto video = options_.headless ? SdlContext::Video::Headless : SdlContext::Video::Display;
    auto sdl = SdlContext::Open(video, error);
    std::unique_ptr<SdlWindow> window;
    if (sdl && !options_.headless) window = SdlWindow::Open({}, error);
    if (!sdl || (!options_.headless && !window)) {
        std::fprintf(stderr, "emberlane: cannot open a window: %s\nRun with --headless to play without a display.\n",
                     error.c_str());
        return 1;
    }

    Engine engine;
    SetUpEngine(engine);
    if (window) engine.Service<SoundManager>().SetBackend(CreateSdlAudioBackend());  // headless runs stay silent

    int width = AppOptions::kHeadlessWidth, height = AppOptions::kHeadlessHeight;
    if (window) {
        const PixelRect view = window->View().View();
        width = view.width;
        height = view.height;
    }
    LogicalScreen::Apply(engine, width, height);
    engine.Scenes().LoadScene(0);

    if (window) {
        SdlMainLoop(engine, *window).Run({options_.frames, options_.seconds});
        const PixelRect view = window->View().View();
        width = view.width;
        height = view.height;
    } else {
        const long frames = options_.HeadlessFrames();
        for (long i = 0; i < frames && !engine.QuitRequested(); ++i) engine.Step(AppOptions::kHeadlessStep);
    }

    Log::Info("Stopped after " + std::to_string(engine.Time().frameCount) + " frames in scene \"" +
              engine.Scenes().ActiveScene().name + "\"");
    int code = 0;
    if (options_.screenshot && !SaveScreenshot(engine, width, height)) code = 1;
    engine.Quit();
    return code;
}

}  // namespace Emberlane
