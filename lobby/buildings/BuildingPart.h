#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/GameCurrency.h"
#include "economy/rewards/IRewardable.h"
#include "lobby/buildings/BuildingRecords.h"
#include "platform/2d/Sprite.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Emberlane {

// One part of a building: the bricks it needs and holds, its filling
// picture and remaining-bricks label, its pop-in whenever it is shown, the
// counting of the bricks that land on it, and its completion.
//
// The count rises when a brick is launched toward the part (the launcher
// raises CurrentBricks); a landing only shows it: the fill and the label
// follow, the part bumps and OnBrickAdded is published.
//
// A full part is finished once its completion runs. Until then it awaits
// completion (its last bricks are in the air, or the game stopped before
// they landed); it is saved so, and a part loaded so stays unfinished, for
// the lobby to complete it.
class BuildingPart final : public Zorvik::Platform::Component {
public:
    static constexpr double kPopInSeconds = 0.5;
    static constexpr double kBurstSeconds = 0.8;

    // Editor fields.
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> neededBricksPanel;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> neededBricksText;
    int neededBricks = 1;
    Zorvik::Platform::Handle<Zorvik::Platform::Image> frontLayer;
    Zorvik::Platform::Handle<Zorvik::Platform::Image> backLayer;
    std::string completeVfxPrefab;  // template key
    std::string description;
    std::shared_ptr<Zorvik::Platform::Sprite> completeSprite;
    std::vector<std::shared_ptr<Zorvik::Features::Rewards::IRewardable>> rewards;

    const std::string& Description() const { return description; }
    const std::shared_ptr<Zorvik::Platform::Sprite>& CompleteSprite() const { return completeSprite; }
    int CurrentBricks() const { return currentBricks_; }
    void SetCurrentBricks(int bricks) { currentBricks_ = bricks; }
    bool IsCompleted() const { return isCompleted_; }
    void SetIsCompleted(bool completed);
    bool IsReadyToBuild() const { return isReadyToBuild_; }
    void SetIsReadyToBuild(bool ready) { isReadyToBuild_ = ready; }

    bool CheckPrepareToComplete() const { return currentBricks_ >= neededBricks; }
    // Full, and its completion has not run.
    bool AwaitsCompletion() const { return !isCompleted_ && CheckPrepareToComplete(); }
    // Finished when full; a finished part stays finished.
    bool CheckIsCompleted();
    // Counts a landing on this part's own object.
    void AddBrick(const Zorvik::Platform::Handle<Zorvik::Platform::GameObject>& target);
    // The effect, the rewards (granted at once; a refused one is told),
    // OnBuildingPartCompleted, then the building's record and a
    // synchronisation of the store.
    void Complete();
    void ChangeSprite(const std::shared_ptr<Zorvik::Platform::Sprite>& sprite);
    BuildingPartSaveData GetSaveData() const { return {currentBricks_, AwaitsCompletion()}; }
    void LoadSaveData(const BuildingPartSaveData& data);

protected:
    void OnEnable() override;
    void Start() override;

private:
    void RefreshLabel();
    void ShowFill(float amount);
    Zorvik::Features::GameCurrency* BrickCurrency();

    int currentBricks_ = 0;
    std::shared_ptr<Zorvik::Features::GameCurrency> brickCurrency_;
    bool isCompleted_ = false;
    bool isReadyToBuild_ = false;
    bool loadedToComplete_ = false;
};

}  // namespace Emberlane
