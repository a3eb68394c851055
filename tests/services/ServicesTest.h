#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdsMediation.h"
#include "platform/ads/LocalAdsClient.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "services/notify/NotifyPopupManager.h"
#include "services/notify/NotifyPopupTemplates.h"
#include "services/notify/Toast.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Testing {

// A headless engine whose screen matches the canvas reference (1080 x 1920,
// one canvas unit per pixel), with the notice templates registered.
class ServicesTest : public Platform::Testing::EngineTest {
protected:
    ServicesTest() {
        engine().Service<Platform::Input>().SetScreenSize({1080, 1920});
        Utilities::NotifyPopup::NotifyPopupTemplates::Register(engine());
    }

    Platform::LocalAdsClient& InstallAds(Platform::AdsMode mode = Platform::AdsMode::Fill) {
        return engine().Service<Platform::AdsMediation>().Install(
            std::make_unique<Platform::LocalAdsClient>(engine(), mode));
    }

    Utilities::NotifyPopup::NotifyPopupManager& MakeManager() {
        auto made = engine().Instantiate(Utilities::NotifyPopup::NotifyPopupTemplates::kManager);
        return *made->GetComponent<Utilities::NotifyPopup::NotifyPopupManager>();
    }

    // The messages of the toasts alive now, oldest first.
    std::vector<std::string> ToastMessages() {
        std::vector<std::string> out;
        for (auto* toast : world().FindAllActive<Utilities::NotifyPopup::Toast>())
            if (!toast->gameObject().IsDestroying())
                if (auto* text = toast->messageText.Get()) out.push_back(text->Text());
        return out;
    }

    Platform::ScriptedPointer& pointer() { return engine().Service<Platform::ScriptedPointer>(); }

    // Taps the centre of an element and runs the frames of the tap.
    void Tap(Platform::GameObject& target) {
        pointer().Tap(target.GetComponent<Platform::RectTransform>()->ScreenRect().Center());
        while (!pointer().Idle()) StepFrame();
        StepFrame();
    }
};

}  // namespace Zorvik::Testing
