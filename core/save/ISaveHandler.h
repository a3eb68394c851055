#pragma once

#include <string>

#include "platform/routine/Routine.h"

namespace Zorvik::SaveHandlers {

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

    // Without these a string literal would pick the bool overloads.
    void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }
    std::string Load(const std::string& key, const char* defaultValue) { return Load(key, std::string(defaultValue)); }
};

}  // namespace Zorvik::SaveHandlers
