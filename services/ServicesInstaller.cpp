/*
 * Wires the services into an engine in one pass: templates, an asset type and two boot actions.
 * Only the Analytics object is made at once; the advert service waits behind a hook, and the
 * notification and sign-in work runs when Boot reaches its slots.
 */
#include "services/ServicesInstaller.h"

#include "core/boot/Boot.h"
#include "core/boot/BootComposition.h"
#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "services/ads/AdsService.h"
#include "services/analytics/Analytics.h"
#include "services/gservices/GameServicesManager.h"
#include "services/notifications/DeviceNotificationManager.h"
#include "services/notifications/NotificationData.h"
#include "services/notify/NotifyPopupTemplates.h"

namespace Zorvik {

using namespace Platform;

void ServicesInstaller::Install(Engine& engine) {
    Utilities::NotifyPopup::NotifyPopupTemplates::Register(engine);
    engine.Templates().Register(Emberlane::Analytics::kTemplate,
                                [](GameObject& root) { root.AddComponent<Emberlane::Analytics>(); });
    // Needs the template registered just above. The Instance check keeps a second Analytics object
    // from being made.
    if (!Emberlane::Analytics::Instance()) engine.Instantiate(Emberlane::Analytics::kTemplate);
    Utilities::Ads::AdsService::InitializeAfterFirstSceneLoad(engine);

    using Utilities::DeviceNotifications::DeviceNotificationManager;
    using Utilities::DeviceNotifications::NotificationData;
    using Features::GServices::GameServicesManager;
    engine.Service<AssetLoader>().Types().Register<NotificationData>("NotificationData");
    engine.Templates().Register(DeviceNotificationManager::kTemplate,
                                [](GameObject& root) { root.AddComponent<DeviceNotificationManager>(); });
    // Kept across scenes, so sign-in and sign-out reports after the boot scene are seen.
    engine.Templates().Register(GameServicesManager::kTemplate, [&engine](GameObject& root) {
        // The enclosing lambda holds `engine` by reference, which works because the template sits
        // in that engine's own registry.
        root.AddComponent<GameServicesManager>();
        engine.DontDestroyOnLoad(root);
    });
    auto& composition = engine.Service<Demo::BootComposition>();
    // The object handed to the slot is ignored, as the request is a static call that needs only
    // the preloaded definitions.
    composition.SetAction(Demo::BootSlot::Notification, [](Demo::Boot& boot, GameObject&) {
        DeviceNotificationManager::RequestNotification(boot.Preloaded<NotificationData>());
    });
    // Sign-in needs the component on the object made for the slot; without it the error is logged
    // and no sign-in starts.
    composition.SetAction(Demo::BootSlot::GameServices, [](Demo::Boot&, GameObject& made) {
        if (auto* manager = made.GetComponent<GameServicesManager>())
            manager->Authenticate();
        else
            Log::Error("The \"GameServicesManager\" template made no GameServicesManager");
    });
}

}  // namespace Zorvik
