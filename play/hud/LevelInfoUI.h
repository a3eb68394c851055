#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "play/level/LevelData.h"

namespace Emberlane {

// The level display and the level clock. The clock starts with the first
// drag and wakes once a second of game time; a wake counts one second down
// unless the clock is frozen, the level has ended or a pause is held. At 30,
// 20 and 10 seconds it warns; at 0 it opens the revive-time offer. A revive
// adds 30 s and restarts the count. The level scene finds it through the
// ServiceLocator.
//
// A move released before the clock ran out finishes first: the offer waits
// until the board has settled (no piece in flight, no plate landing, no
// auto-pack dish or shuffle check still to come) and does not open when
// that move won the level.
//
// Pauses are held per source (a popup's name): the clock counts again only
// once every source has let go. Game time stands still under an advert
// overlay (time scale 0), so the clock does too.
class LevelInfoUI final : public Zorvik::Platform::Component {
public:
    static constexpr float kBonusSeconds = 30;
    static constexpr double kHardLevelSeconds = 2;
    static constexpr const char* kGameTimeItem = "GameTimeBonus";

    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtLevel;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtMealRemain;
    Zorvik::Platform::Handle<Zorvik::Platform::TextLabel> txtTime;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> hardGO;
    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> TimeOverFX;
    std::string fastClockClip = "tick";
    Zorvik::Platform::Handle<Zorvik::Platform::CanvasGroup> boosterCanvas;

    float Time = 0;
    bool IsFreeze = false;
    bool isUseBooster = false;
    bool isBuyMoreTime = false;

    // Holds or lets go of a pause for `source`.
    void SetPauseTime(std::string_view source, bool paused);
    bool IsPauseTime() const { return !pauses_.empty(); }
    bool IsStarted() const { return isStartCoolDown_; }
    // The clock has run out and no revive has added time yet.
    bool TimeUp() const { return isStartCoolDown_ && Time <= 0; }

    void StartCountDown();
    void ActiveBooster();
    void BonusTime();
    void UpdateMealRemaining(int mealsComplete);
    // The level's goal: the pieces to serve.
    float MealCount() const { return mealCount_; }
    void OnLose();
    static float GetGameTimeBonus();
    void UpdateTime();
    static std::string FormatTime(int totalSeconds);
    void ShowHardLevel();

protected:
    void Awake() override;
    void Start() override;

private:
    Zorvik::Platform::Routine CountDown();
    void Warn();
    static bool LevelEnded();
    static bool BoardSettling();

    LevelData levelDataConfig_;
    float mealCount_ = 0;
    bool isStartCoolDown_ = false;
    std::set<std::string, std::less<>> pauses_;
};

}  // namespace Emberlane
