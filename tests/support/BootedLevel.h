#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/CoreInstaller.h"
#include "core/utilities/ServiceLocator.h"
#include "economy/EconomyInstaller.h"
#include "economy/currency/GameCurrency.h"
#include "economy/currency/GameCurrencyManager.h"
#include "economy/inventory/InventoryManager.h"
#include "platform/cloud/CloudStoreService.h"
#include "platform/2d/CameraRegistry.h"
#include "platform/ads/AdsMediation.h"
#include "platform/ads/LocalAdsClient.h"
#include "platform/assets/AssetLoader.h"
#include "platform/cloud/LocalCloudStore.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "play/PlayInstaller.h"
#include "play/dish/ComboStarUI.h"
#include "play/hud/LevelInfoUI.h"
#include "play/level/PreloadManager.h"
#include "play/outcome/LosePopup.h"
#include "play/outcome/PopupManager.h"
#include "play/outcome/WinPopup.h"
#include "play/player/UserDataHandler.h"
#include "services/ServicesInstaller.h"
#include "tests/support/EngineTest.h"

namespace Emberlane::Testing {

// The whole game on the shipped content, started like the program (boot,
// saved player data, currencies, inventory, adverts through the local
// stand-in), then the level scene of the saved counter on a 540 x 960
// screen. Mixed into an engine fixture (EngineTest, ScreenTest).
template <class Base>
class BootedLevel : public Base {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    // Starts the game with `counter` saved, runs `prepare` once the player
    // data is in, then opens the level scene.
    void Start(int counter = 0, std::function<void()> prepare = {}) {
        auto& e = this->engine();
        if (!contentDir_.empty()) e.template Service<Zorvik::Platform::AssetLoader>().SetContentDirectory(contentDir_);
        Zorvik::CoreInstaller::Install(e, PlayInstaller::BootDriver());
        Zorvik::EconomyInstaller::Install(e);
        Zorvik::ServicesInstaller::Install(e);
        PlayInstaller::Install(e);
        InstallAbovePlay(e);
        PlayInstaller::MakePersistentObjects(e);
        e.Scenes().Register("LobbyScene", 2, [](Zorvik::Platform::Engine&) {});
        if (counter) e.template Service<Zorvik::Platform::CloudStoreService>().Store().SetInt("LevelGamePlay", counter);
        e.template Service<Zorvik::Platform::CameraRegistry>().SetScreenSize(kWidth, kHeight);
        e.template Service<Zorvik::Platform::Input>().SetScreenSize({kWidth, kHeight});
        e.Scenes().LoadScene(0);
        for (int i = 0; i < 900 && e.Scenes().ActiveScene().buildIndex <= 0; ++i) this->StepFrame();
        ASSERT_GT(e.Scenes().ActiveScene().buildIndex, 0);
        if (prepare) prepare();
        if (prepare || e.Scenes().ActiveScene().name != "GamePlayScene") e.Scenes().LoadScene("GamePlayScene");
        this->StepFrames(3);
        ASSERT_EQ(e.Scenes().ActiveScene().name, "GamePlayScene");
        ASSERT_NE(ServiceLocator::Get<LevelInfoUI>(), nullptr);
    }
    // Layers above the level's (in fixtures that may link them).
    virtual void InstallAbovePlay(Zorvik::Platform::Engine&) {}
    // A copy of the shipped content with `add` run on it, used by Start.
    void UseContent(const std::filesystem::path& dir, const std::function<void(nlohmann::ordered_json& catalog)>& add) {
        std::filesystem::copy(Zorvik::Platform::AssetLoader::DefaultContentDirectory(), dir,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::ifstream in(dir / "catalog.json");
        auto catalog = nlohmann::ordered_json::parse(in);
        add(catalog);
        std::ofstream(dir / "catalog.json") << catalog.dump(2);
        contentDir_ = dir;
    }

    // Changes every level of the table.
    static void TweakLevels(const std::function<void(LevelData&)>& tweak) {
        auto table = std::make_shared<LevelConfigSO>();
        table->levelDatas = PreloadManager::Find()->levelConfig->levelDatas;
        for (auto& level : table->levelDatas) tweak(level);
        PreloadManager::Find()->levelConfig = table;
    }
    IUserData& Data() { return UserDataHandlers::CurrentHandler(); }
    // Saves `counter` for the next level scene, also below the saved one.
    // Play only moves the counter on, and a synchronisation keeps the higher
    // of the device's and the account's, so from here on the stand-in
    // account answers no synchronisation.
    void SetCounter(int counter) {
        auto& store = this->engine().template Service<Zorvik::Platform::CloudStoreService>().Store();
        if (auto* local = dynamic_cast<Zorvik::Platform::LocalCloudStore*>(&store))
            local->Script().answer = Zorvik::Platform::CloudScript::Answer::Never;
        Data().SetCurrentLevelIndex(counter);
    }
    Zorvik::Features::GameCurrency& Currency(const std::string& name) {
        std::shared_ptr<Zorvik::Features::GameCurrency> c;
        Zorvik::Features::GameCurrencyManager::TryGetCurrencyByName(name, c);
        return *c;
    }
    // Sets a currency to `value` (hearts at most to their cap).
    void SetAmount(const std::string& name, int value) {
        auto& c = Currency(name);
        if (c.Value() < value) c.GainValue(value - c.Value(), "test");
        if (c.Value() > value) c.PayValue(c.Value() - value, "test");
    }
    LevelInfoUI& Info() { return *ServiceLocator::Get<LevelInfoUI>(); }
    LosePopup& Lose() { return *ServiceLocator::Get<PopupManager>()->losePopup.Get(); }
    WinPopup& Win() { return *ServiceLocator::Get<PopupManager>()->winPopup.Get(); }
    ComboStarUI& Combo() { return *ServiceLocator::Get<ComboStarUI>(); }
    Zorvik::Platform::LocalAdsClient& Ads() {
        return dynamic_cast<Zorvik::Platform::LocalAdsClient&>(
            this->engine().template Service<Zorvik::Platform::AdsMediation>().Client());
    }
    // Closes the advert overlay, if one is up, as skipped.
    void CloseAdvert() {
        if (Ads().Showing()) Ads().FinishShowing(Zorvik::Platform::AdShowResult::Skipped);
        this->StepFrames(2);
    }
    int SceneId() { return this->engine().Scenes().ActiveScene().id; }
    std::string SceneName() { return this->engine().Scenes().ActiveScene().name; }
    std::string TimeText() { return Info().txtTime.Get()->Text(); }

    Zorvik::Platform::ScriptedPointer& Pointer() {
        return this->engine().template Service<Zorvik::Platform::ScriptedPointer>();
    }
    // Where the button is on the screen, in the pointer's pixels.
    Zorvik::Platform::Vec2 PixelOf(Zorvik::Platform::Button& button) {
        return button.template GetComponent<Zorvik::Platform::RectTransform>()->ScreenRect().Center();
    }
    // Taps the button with the pointer, as a player would.
    void Click(Zorvik::Platform::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().ActiveInHierarchy()) << button->gameObject().Name();
        Pointer().Tap(PixelOf(*button));
        while (!Pointer().Idle()) this->StepFrame();
        this->StepFrame();
    }
    // The first move of the first level: the clock starts.
    void FirstDrag() {
        Pointer().Drag({270, 500}, {392.88f, 500}, 6);
        while (!Pointer().Idle()) this->StepFrame();
    }
    // Steps until the clock has counted `n` seconds (each within 70 frames).
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            const float before = Info().Time;
            for (int f = 0; f < 70 && Info().Time == before; ++f) this->StepFrame();
        }
    }
    // Runs the clock of a started level down to 0.
    void RunOut() {
        Info().Time = 2;
        Ticks(2);
    }
    // Steps `frames` frames past the clock's tick to 1 s, to act just before
    // its last tick, 60 frames after that one.
    void JustBeforeTheLastTick(int frames) {
        Info().Time = 2;
        Ticks(1);
        this->StepFrames(frames);
    }

private:
    std::filesystem::path contentDir_;
};

}  // namespace Emberlane::Testing
