#pragma once

#include "core/save/ISaveHandler.h"

namespace Zorvik::SaveHandlers {

// Saves into the engine's stored preferences. Booleans are kept as the
// integers 1 and 0; any other stored integer reads as false.
class PlayerPrefSaveHandler final : public ISaveHandler {
public:
    using ISaveHandler::Load;
    using ISaveHandler::Save;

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
    void ManualSync() override {}
};

}  // namespace Zorvik::SaveHandlers
