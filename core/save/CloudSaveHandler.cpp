/*
 * Forwards saves and loads to the engine's cloud store, one typed store call for each overload,
 * and turns synchronisation answers into change events. Initialize starts the first
 * synchronisation and polls a shared flag until the answer or the deadline; ManualSync starts
 * later ones. Both report changed keys through the same stream.
 */
#include "core/save/CloudSaveHandler.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/cloud/CloudStoreService.h"

namespace Zorvik::SaveHandlers {

using Platform::Log;

// Looked up on every call, so the handler keeps no reference to the store.
Platform::CloudKeyValueStore& CloudSaveHandler::Store() {
    return Platform::Engine::Current().Service<Platform::CloudStoreService>().Store();
}

namespace {

// Tells whoever listens which keys the synchronisation changed, while the
// handler that owns the stream lives.
void PublishChanges(const std::weak_ptr<Platform::Subject<SavedKeys>>& stream,
                    const Platform::CloudSyncResult& result) {
    // A synchronisation that changed nothing raises no event, even when it succeeded.
    if (result.changedKeys.empty()) return;
    if (auto s = stream.lock()) s->OnNext(result.changedKeys);
}

}  // namespace

Platform::Routine CloudSaveHandler::Initialize() {
    Log::Info("Save handler: the platform's cloud key/value store");
    *finished_ = false;
    // The callback captures weak pointers and not the handler itself, so a late answer neither
    // keeps the flag and stream alive nor touches a handler that is gone.
    std::weak_ptr<bool> finished = finished_;
    std::weak_ptr<Platform::Subject<SavedKeys>> changed = changedBySync_;
    Store().Synchronize([finished, changed](const Platform::CloudSyncResult& result) {
        Log::Info(std::string("Load cloud result: ") + (result.success ? "True" : "False"));
        // Set on failure as well, because the wait below needs an answer, not a success.
        if (auto f = finished.lock()) *f = true;
        PublishChanges(changed, result);
    });
    // Unscaled time keeps a paused or slowed game from stretching the wait: started at 3.0, it
    // ends by about 13.0.
    const double deadline = Platform::Engine::Current().Time().unscaledTime + kFirstSyncLimit;
    // This strong copy keeps the flag valid for as long as the routine is waiting.
    auto flag = finished_;
    co_await Platform::Wait::Until([flag, deadline] {
        return *flag || Platform::Engine::Current().Time().unscaledTime + Platform::kTimeSlack >= deadline;
    });
    // Running out of time does not cancel the synchronisation; its answer can still publish
    // changed keys later.
    if (!*flag) Log::Warning("Cloud synchronisation gave no answer in time; using the device copy");
}

void CloudSaveHandler::Save(const std::string& key, const std::string& value) { Store().SetString(key, value); }
void CloudSaveHandler::Save(const std::string& key, int value) { Store().SetInt(key, value); }
void CloudSaveHandler::Save(const std::string& key, float value) { Store().SetFloat(key, value); }
void CloudSaveHandler::Save(const std::string& key, bool value) { Store().SetBool(key, value); }
// These overrides replace the interface's fallback, which would store the value as an ordinary
// save.
void CloudSaveHandler::SaveAsDefault(const std::string& key, const std::string& value) {
    Store().SetStringAsDefault(key, value);
}
void CloudSaveHandler::SaveAsDefault(const std::string& key, int value) { Store().SetIntAsDefault(key, value); }
void CloudSaveHandler::SaveAsDefault(const std::string& key, float value) { Store().SetFloatAsDefault(key, value); }
void CloudSaveHandler::SaveAsDefault(const std::string& key, bool value) { Store().SetBoolAsDefault(key, value); }
void CloudSaveHandler::KeepAsSaved(const std::string& key) { Store().KeepAsSaved(key); }

// The store hands out the default for a missing key itself, and so knows a
// later save of that default for what it is.
std::string CloudSaveHandler::Load(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
int CloudSaveHandler::Load(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float CloudSaveHandler::Load(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
bool CloudSaveHandler::Load(const std::string& key, bool defaultValue) { return Store().GetBool(key, defaultValue); }
bool CloudSaveHandler::HasKey(const std::string& key) { return Store().HasKey(key); }

void CloudSaveHandler::ManualSync() {
    auto& s = Store();
    auto user = s.ActiveUser();
    // Without an available account the call ends here, with no log line and no event.
    if (!user || user->status != Platform::CloudAccountStatus::Available) return;
    // Built on the first use and passed again to each later synchronisation.
    if (!syncCallback_) {
        std::weak_ptr<Platform::Subject<SavedKeys>> changed = changedBySync_;
        syncCallback_ = [changed](const Platform::CloudSyncResult& result) {
            if (result.success)
                Log::Info("Sync success");
            else
                Log::Warning("Sync failed: " + result.error);
            // Outside the success check, so keys changed by a failed synchronisation are published
            // too.
            PublishChanges(changed, result);
        };
    }
    s.Synchronize(syncCallback_);
}

}  // namespace Zorvik::SaveHandlers
