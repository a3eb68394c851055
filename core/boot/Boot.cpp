/*
 * Drives start-up as a chain of routines on one component. Awake publishes the driver and begins
 * the config load; Start awaits the preload and then hands the driver to ZKit::Init, which works
 * with it through the ISDKProcessor overrides. PostSaveSequence relies on what the earlier steps
 * left in configLoad_ and allGameData_, and fills created_, which CalendarHandlers reads.
 * progress_ is written along the way and reached from outside through the static accessor.
 */
#include "core/boot/Boot.h"

#include "core/save/CloudSaveHandler.h"
#include "core/sdk/BaseGameData.h"
#include "core/sdk/ZKit.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/assets/AssetLoader.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/object/Object.h"

namespace Zorvik::Demo {

using Platform::Log;
using Platform::Routine;
namespace Wait = Platform::Wait;

namespace {
Platform::Handle<Boot> g_instance;
}

Boot* Boot::Instance() { return g_instance.Get(); }

// The pointer reaches into the driver itself, so it is good only while that driver lives; do not
// keep it across a scene load.
Platform::ReactiveValue<float>* Boot::Progress() {
    auto* boot = g_instance.Get();
    return boot ? &boot->progress_ : nullptr;
}

void Boot::Awake() {
    g_instance = Platform::Handle<Boot>(this);
    // The config is an editor reference: asked for at once, long done by the
    // time the composition reads it.
    if (!configKey.empty()) configLoad_ = engine().Service<Platform::AssetLoader>().LoadAsset<ZKitConfig>(configKey);
}

void Boot::OnDestroy() {
    // Another driver may have taken over the handle in its own Awake, so only the current one
    // clears it.
    if (g_instance.Get() == this) g_instance.Reset();
}

void Boot::Start() { StartRoutine(StartUp()); }

Routine Boot::StartUp() {
    co_await Preload();
    // The start-up routine loads the next scene, which destroys this driver,
    // so it runs on the persistent host.
    engine().PersistentHost().Start(ZKit::Init(this, std::make_unique<SaveHandlers::CloudSaveHandler>(), nullptr));
}

std::shared_ptr<Platform::LabelLoadOperation> Boot::StartPreloadLoad() {
    return engine().Service<Platform::AssetLoader>().LoadAssetsByLabel(kPreloadLabel);
}

Routine Boot::Preload() {
    auto load = StartPreloadLoad();
    while (!load->IsDone()) {
        // Loading covers 0.1 to 0.8: at half done this gives 0.1 + 0.7 * 0.5 = 0.45. The step to 1
        // is left to PostSaveSequence.
        progress_.SetValue(0.1f + 0.7f * load->PercentComplete());
        co_await Wait::NextFrame();
    }
    if (!load->Succeeded())
        Log::Error("Preload of \"" + std::string(kPreloadLabel) + "\" failed: " + load->Error() +
                   "; start-up goes on with what loaded");
    preloaded_ = load->Result();
    allGameData_ = load->ResultsOf<BaseGameData>();
    co_await Wait::NextFrame();
}

void Boot::TakeConfig() {
    // config_ starts out as a default ZKitConfig and is replaced only by a loaded, non-null one,
    // so Config() and SwitchOn can dereference it unchecked.
    if (configLoad_ && configLoad_->Succeeded() && configLoad_->Result()) {
        config_ = configLoad_->Result();
        return;
    }
    Log::Error("Boot has no ZKitConfig" +
               (configLoad_ ? " (" + configLoad_->Error() + ")" : std::string(" set")) +
               "; using the defaults, every feature on");
}

bool Boot::SwitchOn(BootSlot slot) const {
    const ZKitConfig& c = *config_;
    switch (slot) {
        case BootSlot::GameCurrency: return c.enableGameCurrency;
        case BootSlot::Inventory: return true;
        case BootSlot::DailyReward: return c.enableDailyReward;
        case BootSlot::PiggyBank: return c.enablePiggyBank;
        case BootSlot::StarChest: return c.enableStarChest;
        case BootSlot::Notification: return c.enableNotification;
        case BootSlot::GameServices: return c.enableGameServices;
    }
    return false;
}

Routine Boot::PostSaveSequence() {
    // Must come before the slot loop, because SwitchOn reads config_.
    TakeConfig();
    for (auto& data : allGameData_) data->LoadData();
    auto& composition = engine().Service<BootComposition>();
    auto& templates = engine().Templates();
    for (int i = 0; i < kBootSlotCount; ++i) {
        const auto slot = static_cast<BootSlot>(i);
        const std::string& key = managerTemplates[static_cast<std::size_t>(i)];
        if (key.empty() || !templates.Has(key) || !SwitchOn(slot)) continue;
        auto made = engine().Instantiate(key);
        if (!made) continue;
        // Stored before the action runs, so the action can already find its object through
        // Created().
        created_[static_cast<std::size_t>(i)] = made;
        if (const auto& action = composition.ActionFor(slot)) action(*this, *made);
    }
    OnPostSaveSequence();
    progress_.SetValue(1.f);
    co_await Wait::NextFrame();
}

CalendarHandlerSet Boot::CalendarHandlers() {
    CalendarHandlerSet handlers;
    // Without a daily reward object the set stays empty; otherwise the first component that
    // implements the interface is the only one taken.
    if (auto* manager = Created(BootSlot::DailyReward))
        for (auto& c : manager->Components())
            if (auto* h = dynamic_cast<ICalendarHandler*>(c.get())) {
                handlers.emplace_back(h);
                break;
            }
    return handlers;
}

Routine Boot::OnFinishLoad() {
    engine().Scenes().LoadScene(1);
    // Nothing of the driver is touched after this: the load destroys it.
    co_await Wait::NextFrame();
}

}  // namespace Zorvik::Demo
