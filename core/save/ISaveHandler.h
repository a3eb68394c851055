#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/rx/Observable.h"

namespace Zorvik::SaveHandlers {

// Saved keys, in order; looked up by string_view as well.
using SavedKeys = std::set<std::string, std::less<>>;

// Where saved progress goes. Persistence is usable once Initialize has ended.
class ISaveHandler {
public:
    virtual ~ISaveHandler() = default;

    virtual Platform::Routine Initialize() = 0;
    virtual void Save(const std::string& key, const std::string& value) = 0;
    virtual std::string Load(const std::string& key, const std::string& defaultValue) = 0;
    virtual void Save(const std::string& key, int value) = 0;
    virtual int Load(const std::string& key, int defaultValue) = 0;
    virtual void Save(const std::string& key, float value) = 0;
    virtual float Load(const std::string& key, float defaultValue) = 0;
    virtual void Save(const std::string& key, bool value) = 0;
    virtual bool Load(const std::string& key, bool defaultValue) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void ManualSync() = 0;
    // Saves a value that play did not set: a fresh record, a draw, a day's
    // bookkeeping. A store that merges devices keeps it from outranking a
    // value set by play; a handler without such a store just saves it.
    virtual void SaveAsDefault(const std::string& key, const std::string& value) { Save(key, value); }
    virtual void SaveAsDefault(const std::string& key, int value) { Save(key, value); }
    virtual void SaveAsDefault(const std::string& key, float value) { Save(key, value); }
    virtual void SaveAsDefault(const std::string& key, bool value) { Save(key, value); }
    // The value saved under `key` counts from now as one play set, as when
    // play changed another part of its record. Nothing without such a store.
    virtual void KeepAsSaved(const std::string& /*key*/) {}
    // After each synchronisation that brought in values from another device:
    // the keys it changed, for whoever read them before to read again before
    // saving them. Never, without such a store.
    virtual Platform::Observable<SavedKeys> OnChangedBySync() const { return {}; }

    // Without these a string literal would pick the bool overloads.
    void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }
    std::string Load(const std::string& key, const char* defaultValue) { return Load(key, std::string(defaultValue)); }
    void SaveAsDefault(const std::string& key, const char* value) { SaveAsDefault(key, std::string(value)); }
};

}  // namespace Zorvik::SaveHandlers
