/*
 * Loads a mission's progress and claimed flag from one JSON record and saves both together
 * whenever either changes. The two reactive values are the state; the writers that Initialize
 * attaches turn a change into a SaveProgress call.
 */
#include "economy/currency/GameMission.h"

#include <nlohmann/json.hpp>

#include "core/sdk/ZKit.h"
#include "economy/StoredRecord.h"
#include "economy/currency/SaturatingInt.h"
#include "platform/base/Log.h"
#include "platform/assets/AssetReader.h"

namespace Zorvik::Features {

using Json = nlohmann::ordered_json;

void GameMission::Read(const Platform::AssetReader& in) {
    DataAsset::Read(in);
    in.Read("saveKey", saveKey);
    in.Read("rewards", rewards);
}

std::string GameMission::SaveKey() const { return saveKey.empty() ? Name() : saveKey; }

void GameMission::Initialize() {
    // The old writers go first, or setting the loaded values below would save through them.
    writers_.Clear();
    int progress = 0;
    bool claimed = false;
    const std::string key = SaveKey();
    const std::string text = ZKit::SaveLoad::Load(key, std::string());
    if (!text.empty()) {
        const auto record = StoredRecord::ParseObject(text);
        const auto p = record ? StoredRecord::Integer(*record, "progress") : std::nullopt;
        const auto c = record ? StoredRecord::Boolean(*record, "claimed") : std::nullopt;
        // Both members must be readable: a record with progress 3 but no claimed flag starts again
        // at 0. A progress of 3000000000 is accepted and held to 2147483647.
        if (p && c) {
            progress = ClampToInt(*p);
            claimed = *c;
        } else {
            Platform::Log::Warning("Stored mission \"" + key + "\" is damaged: \"" + text + "\"; starting it anew");
        }
    }
    currentProgress_.SetValue(progress);
    isClaimed_.SetValue(claimed);
    // Attached after both values are set, since each writer also saves the other value and would
    // otherwise store a half-loaded record.
    currentProgress_.Subscribe([this](const int& v) { SaveProgress(v, isClaimed_.Value()); }).AddTo(writers_);
    isClaimed_.Subscribe([this](const bool& v) { SaveProgress(currentProgress_.Value(), v); }).AddTo(writers_);
}

void GameMission::SaveProgress(int current, bool isClaimed) {
    Json record = Json::object();
    record["progress"] = current;
    record["claimed"] = isClaimed;
    ZKit::SaveLoad::Save(SaveKey(), record.dump(2));
}

void GameMission::IncreaseProgress(int value) {
    currentProgress_.SetValue(SaturatingAdd(currentProgress_.Value(), value));
}

void GameMission::ResetProgress() {
    // These are two separate changes, so a record with progress 0 and the old claimed flag can be
    // saved in between.
    currentProgress_.SetValue(0);
    isClaimed_.SetValue(false);
}

}  // namespace Zorvik::Features
