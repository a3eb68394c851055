#include "services/ServicesInstaller.h"

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "services/ads/AdsService.h"
#include "services/analytics/Analytics.h"
#include "services/notify/NotifyPopupTemplates.h"

namespace Zorvik {

using namespace Platform;

void ServicesInstaller::Install(Engine& engine) {
    Utilities::NotifyPopup::NotifyPopupTemplates::Register(engine);
    engine.Templates().Register(Emberlane::Analytics::kTemplate,
                                [](GameObject& root) { root.AddComponent<Emberlane::Analytics>(); });
    if (!Emberlane::Analytics::Instance()) engine.Instantiate(Emberlane::Analytics::kTemplate);
    Utilities::Ads::AdsService::InitializeAfterFirstSceneLoad(engine);
}

}  // namespace Zorvik
