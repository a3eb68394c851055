/*
 * Opens the level scene directly, without going through the boot or the lobby, and plays it with a
 * scripted pointer. Both OpenLevel overloads lead to Open, which has to succeed before the
 * accessors are used, since they dereference what the service locator and the popup handle give
 * them. Drags turn grill and slot numbers into screen pixels through the main camera, queue a
 * pointer script and step the engine until it has run out.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/save/PlayerPrefSaveHandler.h"
#include "core/sdk/ZKitRuntime.h"
#include "core/utilities/ServiceLocator.h"
#include "platform/2d/Camera2D.h"
#include "platform/2d/CameraRegistry.h"
#include "platform/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "play/PlayInstaller.h"
#include "play/board/GameMapUI.h"
#include "play/dish/ComboStarUI.h"
#include "play/dish/MenuOrderController.h"
#include "play/input/InputController.h"
#include "play/level/PreloadManager.h"
#include "play/outcome/PopupManager.h"
#include "play/player/TestDataHandler.h"
#include "play/scenes/GamePlayScene.h"
#include "services/ServicesInstaller.h"

namespace Emberlane::Testing {

// Counts the win popups the level asks for.
class CountingPopups final : public PopupManager {
public:
    int wins = 0;
    // Only counts: the base method is not called, so a win leaves the scene as it is for the test
    // to inspect.
    void ShowWinPopup() override { ++wins; }

protected:
    // Registers under the base type, so code that asks the locator for a PopupManager reaches this
    // counter.
    void Awake() override { ServiceLocator::Register<PopupManager>(*this); }
};

// The real level scene on the shipped content, on a 540 x 960 screen, with
// in-memory player data. Mixed into an engine fixture (EngineTest, ScreenTest).
template <class Base>
class LevelScene : public Base {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    // Opens shipped level `index` (0-based).
    void OpenLevel(int index) { Open(index, std::nullopt); }
    // Opens a level made by the test.
    void OpenLevel(LevelData level) { Open(0, std::move(level)); }

    GameMapUI& Board() { return *ServiceLocator::Get<GameMapUI>(); }
    InputController& Input() { return *ServiceLocator::Get<InputController>(); }
    MenuOrderController& Orders() { return *ServiceLocator::Get<MenuOrderController>(); }
    ComboStarUI& Combo() { return *ServiceLocator::Get<ComboStarUI>(); }
    GrillMachineUI& Grill(int i) { return *Board().ListMachine.at(i).Get(); }
    // Returns a pointer, unlike Grill, so a test can check for null.
    MealController* Piece(int grill, int slot) { return Grill(grill).Meals.at(slot).Get(); }
    CountingPopups& Popups() { return *popups_; }

    Zorvik::Platform::Vec2 Screen(Zorvik::Platform::Vec3 world) {
        return Zorvik::Platform::Camera2D::Main()->WorldToScreen(world);
    }
    // The pixel holds for the moment of the call; ask again after the grill or the camera has
    // moved.
    Zorvik::Platform::Vec2 SlotPixel(int grill, int slot) {
        return Screen(Grill(grill).SlotTransform(slot)->Position());
    }
    Zorvik::Platform::ScriptedPointer& Pointer() { return this->engine().template Service<Zorvik::Platform::ScriptedPointer>(); }
    // Runs the pointer script to its end, then `settle` seconds more.
    void Play(double settle = 0.5) {
        while (!Pointer().Idle()) this->StepFrame();
        this->StepSeconds(settle);
    }
    // Both ends are computed before the drag starts, so the target is where the slot stood at that
    // time.
    void DragSlot(int fromGrill, int fromSlot, int toGrill, int toSlot) {
        Pointer().Drag(SlotPixel(fromGrill, fromSlot), SlotPixel(toGrill, toSlot), 8);
        Play();
    }

    static GrillMachineData Machine(GrillMachineType type, std::vector<std::array<int, 3>> sets, int lock = 0) {
        GrillMachineData m;
        m.Type = type;
        m.LockMech = lock;
        // Drops any sets a new GrillMachineData starts with, so the list holds exactly those
        // given. Passing {{1, 1, 2}, {3, 3, 3}} yields two entries in that order.
        m.listSet.clear();
        for (auto& s : sets) m.listSet.push_back(MealData{s});
        return m;
    }
    // An empty optional keeps its place in the list, so the entries after it keep their indices.
    static LevelData Level(std::vector<std::optional<GrillMachineData>> machines, int column = 3) {
        LevelData level;
        level.machineData = std::move(machines);
        level.Column = column;
        return level;
    }

private:
    void Open(int index, std::optional<LevelData> custom) {
        auto& e = this->engine();
        // Set before the services are installed, so whatever they load or save goes through this
        // handler.
        e.template Service<Zorvik::ZKitRuntime>().saveHandler = std::make_unique<Zorvik::SaveHandlers::PlayerPrefSaveHandler>();
        Zorvik::ServicesInstaller::Install(e);
        PlayInstaller::Install(e);
        PlayInstaller::MakePersistentObjects(e);
        this->StepFrames(3);
        PreloadManager* holder = PreloadManager::Find();
        // A failed check leaves Open only; the test body still continues.
        ASSERT_TRUE(holder && holder->IsLoaded());
        // The replacement waits until loading is done and comes before the scene opens. The new
        // table has a single level, which is why OpenLevel passes index 0 for a custom one.
        if (custom) {
            auto table = std::make_shared<LevelConfigSO>();
            table->levelDatas = {*custom};
            holder->levelConfig = table;
        }
        // Carries the level index into the scene, so it exists and has had a frame before the
        // scene is loaded.
        auto& data = e.CreateObject("TestData").template AddComponent<TestDataHandler>();
        data.LevelIndex = index;
        this->StepFrame();
        e.template Service<Zorvik::Platform::CameraRegistry>().SetScreenSize(kWidth, kHeight);
        e.template Service<Zorvik::Platform::Input>().SetScreenSize({kWidth, kHeight});
        e.Scenes().LoadScene(GamePlayScene::kName);
        this->StepFrames(2);
        // Created once the scene has run two frames, so its registration comes after those made
        // while the scene started.
        popups_ = Zorvik::Platform::Handle<CountingPopups>(e.CreateObject("Popups").template AddComponent<CountingPopups>());
        this->StepFrame();
        ASSERT_NE(ServiceLocator::Get<GameMapUI>(), nullptr);
    }
    Zorvik::Platform::Handle<CountingPopups> popups_;
};

}  // namespace Emberlane::Testing
