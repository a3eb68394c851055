/*
 * Implements the persistence facade: each call fetches the installed save handler from ZKitRuntime
 * and forwards to the overload of the same type. Nothing is cached here, so a handler installed by
 * a later Init is used from the next call on.
 */
#include "core/sdk/ZKit.h"
#include "core/sdk/ZKitRuntime.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace Zorvik {
namespace {

// Returns a borrowed pointer, or null after logging which operation was refused. ZKitRuntime keeps
// ownership and Init can replace the handler, so callers use the pointer at once and do not store
// it.
SaveHandlers::ISaveHandler* Handler(const char* operation) {
    auto* h = Platform::Engine::Current().Service<ZKitRuntime>().saveHandler.get();
    if (!h) Platform::Log::Error(std::string("ZKit.SaveLoad.") + operation + " called before a save handler was installed");
    return h;
}

}  // namespace

void ZKit::SaveLoad::Save(const std::string& key, const std::string& value) {
    if (auto* h = Handler("Save")) h->Save(key, value);
}
// The argument's type selects the handler's overload, so the int 1 and the bool true can be stored
// differently.
void ZKit::SaveLoad::Save(const std::string& key, int value) {
    if (auto* h = Handler("Save")) h->Save(key, value);
}
void ZKit::SaveLoad::Save(const std::string& key, float value) {
    if (auto* h = Handler("Save")) h->Save(key, value);
}
void ZKit::SaveLoad::Save(const std::string& key, bool value) {
    if (auto* h = Handler("Save")) h->Save(key, value);
}
std::string ZKit::SaveLoad::Load(const std::string& key, const std::string& defaultValue) {
    auto* h = Handler("Load");
    // With no handler, Load("x", "a") logs the error and returns "a".
    return h ? h->Load(key, defaultValue) : defaultValue;
}
int ZKit::SaveLoad::Load(const std::string& key, int defaultValue) {
    auto* h = Handler("Load");
    return h ? h->Load(key, defaultValue) : defaultValue;
}
float ZKit::SaveLoad::Load(const std::string& key, float defaultValue) {
    auto* h = Handler("Load");
    return h ? h->Load(key, defaultValue) : defaultValue;
}
bool ZKit::SaveLoad::Load(const std::string& key, bool defaultValue) {
    auto* h = Handler("Load");
    return h ? h->Load(key, defaultValue) : defaultValue;
}
bool ZKit::SaveLoad::HasKey(const std::string& key) {
    auto* h = Handler("HasKey");
    // The null check comes first, so a missing handler reads as a missing key.
    return h && h->HasKey(key);
}
void ZKit::SaveLoad::ManualSync() {
    if (auto* h = Handler("ManualSync")) h->ManualSync();
}
void ZKit::SaveLoad::SaveAsDefault(const std::string& key, const std::string& value) {
    if (auto* h = Handler("SaveAsDefault")) h->SaveAsDefault(key, value);
}
void ZKit::SaveLoad::SaveAsDefault(const std::string& key, int value) {
    if (auto* h = Handler("SaveAsDefault")) h->SaveAsDefault(key, value);
}
void ZKit::SaveLoad::SaveAsDefault(const std::string& key, float value) {
    if (auto* h = Handler("SaveAsDefault")) h->SaveAsDefault(key, value);
}
void ZKit::SaveLoad::SaveAsDefault(const std::string& key, bool value) {
    if (auto* h = Handler("SaveAsDefault")) h->SaveAsDefault(key, value);
}
Platform::Observable<SaveHandlers::SavedKeys> ZKit::SaveLoad::OnChangedBySync() {
    // Bypasses Handler(), so asking too early logs no error and yields an empty observable. The
    // stream belongs to the handler installed at the time of the call.
    const auto* h = Platform::Engine::Current().Service<ZKitRuntime>().saveHandler.get();
    return h ? h->OnChangedBySync() : Platform::Observable<SaveHandlers::SavedKeys>();
}
void ZKit::SaveLoad::KeepAsSaved(const std::string& key) {
    if (auto* h = Handler("KeepAsSaved")) h->KeepAsSaved(key);
}

}  // namespace Zorvik
