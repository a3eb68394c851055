/*
 * Drives the real game from installation to the lobby inside a GoogleTest fixture, then lets a
 * test act on it by object path and pointer. Start does the work in a fixed order: content folder,
 * installers, saved values, screen size, scene 0, then frames until the boot has moved on.
 * UseContent has to come before Start, which reads the chosen folder once, while JournalSaves
 * wraps whichever save handler is installed when it is called. The accessors look their object up
 * anew on every call, so they follow scene changes but need the lobby to be loaded.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/CoreInstaller.h"
#include "core/save/ISaveHandler.h"
#include "core/sdk/ZKitRuntime.h"
#include "economy/EconomyInstaller.h"
#include "economy/currency/GameCurrency.h"
#include "economy/currency/GameCurrencyManager.h"
#include "lobby/buildings/BuildingManager.h"
#include "lobby/scenes/LobbyScene.h"
#include "lobby/states/LobbyStateMachine.h"
#include "platform/2d/CameraRegistry.h"
#include "platform/assets/AssetLoader.h"
#include "platform/cloud/CloudStoreService.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "play/PlayInstaller.h"
#include "services/ServicesInstaller.h"

namespace Emberlane::Testing {

// Every save and synchronisation from the moment it is installed, in order
// ("save key=value", "sync"), passed on to the handler it replaces.
class JournalingSaveHandler final : public Zorvik::SaveHandlers::ISaveHandler {
public:
    // Takes ownership of the replaced handler but only borrows the journal, which must outlive
    // this object.
    JournalingSaveHandler(std::unique_ptr<ISaveHandler> inner, std::vector<std::string>& journal)
        : inner_(std::move(inner)), journal_(journal) {}
    using ISaveHandler::Load;
    using ISaveHandler::Save;
    using ISaveHandler::SaveAsDefault;
    Zorvik::Platform::Routine Initialize() override { return inner_->Initialize(); }
    // The entry is written before the call is forwarded, so it is in the journal even if the inner
    // handler throws. Saves the inner handler makes on itself do not pass through here and leave
    // no entry.
    void Save(const std::string& k, const std::string& v) override {
        journal_.push_back("save " + k + "=" + v);
        inner_->Save(k, v);
    }
    // Integers are journalled as decimal text: Save("Brick", 250) adds "save Brick=250", the same
    // entry as saving the string "250".
    void Save(const std::string& k, int v) override {
        journal_.push_back("save " + k + "=" + std::to_string(v));
        inner_->Save(k, v);
    }
    // Float and bool values are forwarded without an entry; the journal holds string and int saves
    // and synchronisations.
    void Save(const std::string& k, float v) override { inner_->Save(k, v); }
    void Save(const std::string& k, bool v) override { inner_->Save(k, v); }
    std::string Load(const std::string& k, const std::string& d) override { return inner_->Load(k, d); }
    int Load(const std::string& k, int d) override { return inner_->Load(k, d); }
    float Load(const std::string& k, float d) override { return inner_->Load(k, d); }
    bool Load(const std::string& k, bool d) override { return inner_->Load(k, d); }
    bool HasKey(const std::string& k) override { return inner_->HasKey(k); }
    void ManualSync() override {
        journal_.push_back("sync");
        inner_->ManualSync();
    }
    // Defaults use the same "save " prefix as ordinary saves, so the journal alone cannot tell the
    // two apart.
    void SaveAsDefault(const std::string& k, const std::string& v) override {
        journal_.push_back("save " + k + "=" + v);
        inner_->SaveAsDefault(k, v);
    }
    void SaveAsDefault(const std::string& k, int v) override {
        journal_.push_back("save " + k + "=" + std::to_string(v));
        inner_->SaveAsDefault(k, v);
    }
    void SaveAsDefault(const std::string& k, float v) override { inner_->SaveAsDefault(k, v); }
    void SaveAsDefault(const std::string& k, bool v) override { inner_->SaveAsDefault(k, v); }
    void KeepAsSaved(const std::string& k) override { inner_->KeepAsSaved(k); }

private:
    std::unique_ptr<ISaveHandler> inner_;
    std::vector<std::string>& journal_;
};

// The whole game on the shipped content (or a copy), started like the
// program with a saved level counter of 4, so the boot opens the lobby on
// a 540 x 960 screen. Mixed into an engine fixture (EngineTest, ScreenTest).
template <class Base>
class BootedLobby : public Base {
protected:
    static constexpr int kWidth = 540, kHeight = 960;
    using Store = std::function<void(Zorvik::Platform::CloudKeyValueStore&)>;

    // Saves `bricks` and what `store` writes, boots, and steps into the lobby.
    void Start(int bricks, const Store& store = {}) {
        // The installers run before the values are saved, and the values are in the store before
        // scene 0 loads, so the boot already finds them. An InstallAbovePlay override runs after
        // the play layer and before the lobby scene is registered.
        auto& e = this->engine();
        if (!contentDir_.empty()) e.template Service<Zorvik::Platform::AssetLoader>().SetContentDirectory(contentDir_);
        Zorvik::CoreInstaller::Install(e, PlayInstaller::BootDriver());
        Zorvik::EconomyInstaller::Install(e);
        Zorvik::ServicesInstaller::Install(e);
        PlayInstaller::Install(e);
        InstallAbovePlay(e);
        LobbyScene::Register(e);
        PlayInstaller::MakePersistentObjects(e);
        auto& saved = e.template Service<Zorvik::Platform::CloudStoreService>().Store();
        saved.SetInt("LevelGamePlay", 4);
        saved.SetInt("Brick", bricks);
        // Runs after the two fixed values, so a test can overwrite the level counter or the bricks
        // as well as add keys.
        if (store) store(saved);
        // The cameras and the input get the same size, so that positions computed from the layout
        // match the pointer's pixels.
        e.template Service<Zorvik::Platform::CameraRegistry>().SetScreenSize(kWidth, kHeight);
        e.template Service<Zorvik::Platform::Input>().SetScreenSize({kWidth, kHeight});
        e.Scenes().LoadScene(0);
        // Steps while the boot scene (index 0) or a scene with a negative index is active, for at
        // most 900 frames, which is 15 seconds at 60 frames a second. Running out of frames is
        // reported by the scene name check below. That check returns from Start only, so the test
        // body goes on unless it looks at HasFatalFailure().
        for (int i = 0; i < 900 && e.Scenes().ActiveScene().buildIndex <= 0; ++i) this->StepFrame();
        ASSERT_EQ(e.Scenes().ActiveScene().name, "LobbyScene");
        this->StepFrames(3);
    }
    // Layers above the level's (in fixtures that may link them).
    virtual void InstallAbovePlay(Zorvik::Platform::Engine&) {}
    // A copy of the shipped content with `edit` run on its folder, used by Start.
    void UseContent(const std::filesystem::path& dir, const std::function<void(const std::filesystem::path&)>& edit) {
        // Deletes whatever the folder held, so `dir` must belong to the test. Without this, the
        // copy would fail on files left by an earlier run, as no overwrite option is given. The
        // fixture does not remove the folder afterwards.
        std::filesystem::remove_all(dir);
        std::filesystem::copy(Zorvik::Platform::AssetLoader::DefaultContentDirectory(), dir,
                              std::filesystem::copy_options::recursive);
        edit(dir);
        contentDir_ = dir;
    }
    // Journals every later save and synchronisation.
    void JournalSaves() {
        auto& slot = this->engine().template Service<Zorvik::ZKitRuntime>().saveHandler;
        // The old handler is moved into the wrapper before the wrapper is assigned to the same
        // slot, so nothing is lost. A second call would wrap the wrapper, and each journalled save
        // would then appear twice.
        slot = std::make_unique<JournalingSaveHandler>(std::move(slot), journal);
    }

    // Gives direct access to the store; values written here bypass the save handler and so never
    // reach the journal.
    Zorvik::Platform::CloudKeyValueStore& Saved() {
        return this->engine().template Service<Zorvik::Platform::CloudStoreService>().Store();
    }
    // The name must be one the manager knows, since the pointer is dereferenced unchecked. The
    // reference stays valid only while something besides the local pointer holds the currency.
    Zorvik::Features::GameCurrency& Currency(const std::string& name) {
        std::shared_ptr<Zorvik::Features::GameCurrency> c;
        Zorvik::Features::GameCurrencyManager::TryGetCurrencyByName(name, c);
        return *c;
    }
    BuildingManager& Manager() { return *BuildingManager::Instance(); }
    Building& CurrentBuilding() { return *Manager().CurrentBuilding(); }
    LobbyStateMachine& Machine() { return *this->engine().template FindFirstActive<LobbyStateMachine>(); }
    std::string State() { return Machine().GetCurrentState(); }
    // Splits at the first slash: "Canvas/Panel/Close" looks up the object "Canvas" in the world,
    // then "Panel/Close" below its transform. A path without a slash names the object itself.
    // Gives null when either part is not found.
    Zorvik::Platform::GameObject* Find(const std::string& path) {
        const auto slash = path.find('/');
        auto* root = this->engine().GetWorld().FindObject(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        auto* t = root->transform().Find(path.substr(slash + 1));
        return t ? &t->gameObject() : nullptr;
    }
    // A missing object counts as inactive, so a false result does not prove that the path exists.
    bool Active(const std::string& path) {
        auto* go = Find(path);
        return go && go->ActiveInHierarchy();
    }
    std::string SceneName() { return this->engine().Scenes().ActiveScene().name; }

    Zorvik::Platform::ScriptedPointer& Pointer() {
        return this->engine().template Service<Zorvik::Platform::ScriptedPointer>();
    }
    // The centre of the object's rectangle, in the pointer's pixels.
    Zorvik::Platform::Vec2 PixelOf(const std::string& path) {
        // A missing object fails the test without stopping it, and a default point is returned. An
        // object that is found must have a RectTransform.
        auto* go = Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->template GetComponent<Zorvik::Platform::RectTransform>()->ScreenRect().Center()
                  : Zorvik::Platform::Vec2{};
    }
    // Refuses objects that are missing or inactive, then steps until the pointer script is done.
    // The extra frame lets reactions to the release run before the test looks at the result.
    void Tap(const std::string& path) {
        ASSERT_TRUE(Active(path)) << path;
        Pointer().Tap(PixelOf(path));
        while (!Pointer().Idle()) this->StepFrame();
        this->StepFrame();
    }

    std::vector<std::string> journal;

private:
    // Empty means that Start leaves the asset loader's folder as it is.
    std::filesystem::path contentDir_;
};

}  // namespace Emberlane::Testing
