#pragma once

#include <memory>

#include "core/save/ISaveHandler.h"
#include "platform/cloud/CloudKeyValueStore.h"
#include "platform/rx/Subject.h"

namespace Zorvik::SaveHandlers {

// Saves into the platform's cloud key/value store (the engine's
// CloudStoreService). Initialize waits for the first synchronisation, at most
// kFirstSyncLimit seconds of unscaled time; either outcome lets start-up go on.
class CloudSaveHandler final : public ISaveHandler {
public:
    static constexpr double kFirstSyncLimit = 10.0;

    using ISaveHandler::Load;
    using ISaveHandler::Save;
    using ISaveHandler::SaveAsDefault;

    Platform::Routine Initialize() override;
    void Save(const std::string& key, const std::string& value) override;
    std::string Load(const std::string& key, const std::string& defaultValue) override;
    void Save(const std::string& key, int value) override;
    int Load(const std::string& key, int defaultValue) override;
    void Save(const std::string& key, float value) override;
    float Load(const std::string& key, float defaultValue) override;
    void Save(const std::string& key, bool value) override;
    bool Load(const std::string& key, bool defaultValue) override;
    bool HasKey(const std::string& key) override;
    void ManualSync() override;
    void SaveAsDefault(const std::string& key, const std::string& value) override;
    void SaveAsDefault(const std::string& key, int value) override;
    void SaveAsDefault(const std::string& key, float value) override;
    void SaveAsDefault(const std::string& key, bool value) override;
    void KeepAsSaved(const std::string& key) override;
    // Published by the first synchronisation's answer (one that comes after
    // the time limit finds the game loaded) and by every manual one.
    Platform::Observable<SavedKeys> OnChangedBySync() const override { return changedBySync_->AsObservable(); }

private:
    static Platform::CloudKeyValueStore& Store();
    // Shared with the store's callbacks, so a late answer finds it even after
    // the handler is gone.
    std::shared_ptr<bool> finished_ = std::make_shared<bool>(false);
    std::shared_ptr<Platform::Subject<SavedKeys>> changedBySync_ = std::make_shared<Platform::Subject<SavedKeys>>();
    Platform::CloudKeyValueStore::SyncCallback syncCallback_;
};

}  // namespace Zorvik::SaveHandlers
