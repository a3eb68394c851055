/*
 * Keeps saved values in the engine's preferences, with strings, integers and floats under their
 * own types and booleans as integers. SaveAsDefault is not overridden, so the interface's version
 * ends in the plain Save functions here.
 */
#include "core/save/PlayerPrefSaveHandler.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace Zorvik::SaveHandlers {
namespace {
Platform::Preferences& Prefs() { return Platform::Engine::Current().Prefs(); }
}  // namespace

Platform::Routine PlayerPrefSaveHandler::Initialize() {
    Platform::Log::Info("Save handler: the engine's stored preferences");
    // There is nothing to wait for, so the routine just ends a frame later.
    co_await Platform::Wait::NextFrame();
}

void PlayerPrefSaveHandler::Save(const std::string& key, const std::string& value) { Prefs().SetString(key, value); }
std::string PlayerPrefSaveHandler::Load(const std::string& key, const std::string& defaultValue) {
    return Prefs().GetString(key, defaultValue);
}
void PlayerPrefSaveHandler::Save(const std::string& key, int value) { Prefs().SetInt(key, value); }
int PlayerPrefSaveHandler::Load(const std::string& key, int defaultValue) { return Prefs().GetInt(key, defaultValue); }
void PlayerPrefSaveHandler::Save(const std::string& key, float value) { Prefs().SetFloat(key, value); }
float PlayerPrefSaveHandler::Load(const std::string& key, float defaultValue) {
    return Prefs().GetFloat(key, defaultValue);
}
void PlayerPrefSaveHandler::Save(const std::string& key, bool value) { Prefs().SetInt(key, value ? 1 : 0); }
bool PlayerPrefSaveHandler::Load(const std::string& key, bool defaultValue) {
    // The default goes through the same 1 or 0 form: with a missing key and a default of true, 1
    // == 1 gives true.
    return Prefs().GetInt(key, defaultValue ? 1 : 0) == 1;
}
bool PlayerPrefSaveHandler::HasKey(const std::string& key) { return Prefs().HasKey(key); }

}  // namespace Zorvik::SaveHandlers
