#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/2d/Grid2D.h"
#include "platform/base/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenControls.h"
#include "platform/ui/RectTransform.h"
#include "play/grill/GrillMachineUI.h"
#include "play/level/LevelData.h"

namespace Emberlane {

// The board of the level scene: lays the grills of the current level out
// on the grid and runs the steps that concern every grill: the thaw pass
// after each dish, the dish dispatch to the locked grills and the idle hint.
class GameMapUI final : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::Grid2D> grid;
    // Template keys by kind.
    std::string machineMatch3Temp;
    std::string machineWatchAds;
    std::string machineSingle;
    std::string foodUnlockMachine;
    std::string numberMergeUnlockMachine;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> machineContainer;
    Zorvik::Platform::Handle<Zorvik::Platform::RectTransform> boosterUI;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> noShipperGO;
    // Where the rows are centred: the grid is moved so the level's rows sit
    // around this height.
    float boardCentreY = 0;
    std::vector<Zorvik::Platform::Handle<GrillMachineUI>> ListMachine;
    std::shared_ptr<LevelData> levelData;
    Zorvik::Platform::Sequence seq;

    void InitMap(std::size_t entry, int x, int y, int index);
    void DetectTablet();
    // A screen of this size and density counts as a tablet (7 in or more);
    // a density of 0 counts as 160.
    static bool IsTablet(Zorvik::Platform::Vec2 pixels, float dpi);
    void BreakFreezeMeals();
    void UnlockIdMachine(int id);
    void ShowHintMove();
    void ShakeObjectsTogether(const std::vector<Zorvik::Platform::Handle<Zorvik::Platform::GameObject>>& targets,
                              float strength, float duration, int loops);
    // Stops the hint shake and puts the shaken pictures back where they rest.
    void StopShake();
    bool IsShaking() const { return seq.IsPlaying(); }
    // Layout aid: destroys every child of the machine container and puts a
    // bare Match3 grill at the centre of each grid cell (i, j) for i below
    // sizeX and j below sizeY. Those grills are neither set up nor listed.
    void Test(int sizeX, int sizeY);
    // Some grill is still settling a move (a piece in flight to or back to
    // its slot, or a plate landing), or a delayed dish step is still to run.
    bool Settling() const;
    // A delayed step that may still form or serve a dish (the auto-pack's
    // serving, the shuffle's check): the board settles once it has run or
    // been killed.
    void AwaitDishStep(Zorvik::Platform::TweenHandle step);

protected:
    void Awake() override;
    void Start() override;

private:
    std::string TemplateFor(GrillMachineType type) const;
    // One step of the hint shake: every shaken picture moves to its rest
    // place plus dx, the step before it landing first.
    void ShakeStep(float dx, float duration);
    // Ends the shaken pictures' moves and puts them where they rest.
    void RestShaken();
    struct Shaken {
        Zorvik::Platform::Handle<Zorvik::Platform::GameObject> target;
        Zorvik::Platform::Vec3 rest;
        Zorvik::Platform::TweenHandle move;
    };
    std::vector<Shaken> shaken_;
    std::vector<Zorvik::Platform::TweenHandle> dishSteps_;
};

}  // namespace Emberlane
