#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Button.h"
#include "play/look/BindClick.h"

namespace Emberlane {

class RefillHeartPopup;

// The in-level settings: music, sound effects and vibration switches kept
// in the engine's preferences ("Music", "SFX", "Vibration"), a retry for a
// heart and the way home. While it is open the level clock holds. Retry and
// home act once per scene; during an unlimited-heart period a retry spends
// nothing and goes ahead even with no hearts held.
class SettingsPopup final : public Zorvik::Platform::Component {
public:
    static constexpr const char* kPauseSource = "SettingsPopup";

    Zorvik::Platform::Handle<Zorvik::Platform::GameObject> bgmOn, bgmOff, sfxOn, sfxOff, vibrationOn, vibrationOff;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnRetry, btnHome;
    Zorvik::Platform::Handle<Zorvik::Platform::Button> btnBgm, btnSfx, btnVibration, btnClose;
    Zorvik::Platform::Handle<RefillHeartPopup> refillPopup;

    bool isMuteBGM() const;
    bool isMuteSFX() const;
    bool isVibration() const;

    void TriggerBGM();
    void TriggerSFX();
    void TriggerVibration();
    void ResetLevel();
    void Home();
    void Close();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowSwitches();

};

}  // namespace Emberlane
