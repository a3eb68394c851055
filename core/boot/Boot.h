#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/boot/BootComposition.h"
#include "core/sdk/ISDKProcessor.h"
#include "core/sdk/ZKitConfig.h"
#include "platform/object/Component.h"
#include "platform/assets/LabelLoadOperation.h"
#include "platform/assets/LoadOperation.h"
#include "platform/rx/ReactiveValue.h"

class BaseGameData;

namespace Zorvik::Demo {

// The boot driver and composition root of the boot scene: loads the
// "preload" assets, starts ZKit::Init with a cloud save handler, and once
// persistence is ready loads the data assets' saved state and makes the
// feature managers in slot order. Publishes start-up progress from 0 to 1.
class Boot : public Platform::Component, public ISDKProcessor {
public:
    static constexpr const char* kPreloadLabel = "preload";

    // Editor data: the catalog key of the ZKitConfig asset and the template
    // key of each manager slot (empty, or a key with no registered template:
    // the slot is skipped).
    std::string configKey;
    std::array<std::string, kBootSlotCount> managerTemplates;

    // The running boot driver's progress, or null when there is none.
    static Platform::ReactiveValue<float>* Progress();
    static Boot* Instance();

    Platform::Routine PostSaveSequence() override;
    Platform::Routine OnFinishLoad() override;
    CalendarHandlerSet CalendarHandlers() override;

    const ZKitConfig& Config() const { return *config_; }
    // Every preloaded asset of class T, in load order.
    template <class T>
    std::vector<std::shared_ptr<T>> Preloaded() const {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : preloaded_)
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
        return out;
    }
    const std::vector<std::shared_ptr<BaseGameData>>& AllGameData() const { return allGameData_; }
    // The object made for a slot, if any.
    Platform::GameObject* Created(BootSlot slot) const { return created_[static_cast<int>(slot)].Get(); }
    float CurrentProgress() const { return progress_.Value(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void OnPostSaveSequence() {}
    // Starts the "preload" load; a seam for tests.
    virtual std::shared_ptr<Platform::LabelLoadOperation> StartPreloadLoad();

private:
    Platform::Routine StartUp();
    void TakeConfig();
    Platform::Routine Preload();
    bool SwitchOn(BootSlot slot) const;

    std::shared_ptr<Platform::LoadOperation<ZKitConfig>> configLoad_;
    std::shared_ptr<const ZKitConfig> config_ = std::make_shared<ZKitConfig>();
    std::vector<std::shared_ptr<Platform::Object>> preloaded_;
    std::vector<std::shared_ptr<BaseGameData>> allGameData_;
    std::array<Platform::Handle<Platform::GameObject>, kBootSlotCount> created_;
    Platform::ReactiveValue<float> progress_{0.f};
};

}  // namespace Zorvik::Demo
