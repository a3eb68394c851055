#pragma once

#include <memory>
#include <string>

#include "platform/SceneManager.h"
#include "platform/assets/AssetOperation.h"

namespace Zorvik::Platform {

// A scene load by catalog key (AssetLoader::LoadSceneAsync), following the
// engine's scene load. Releasing it only drops its callbacks: a requested
// scene load still happens.
class SceneOperation final : public AssetOperation {
public:
    explicit SceneOperation(std::string key) : AssetOperation("scene \"" + key + "\""), key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    float PercentComplete() const override {
        if (IsDone()) return 1.f;
        return sceneLoad_ ? sceneLoad_->Progress() : 0.f;
    }
    // The engine's scene load; null when the key named no scene.
    const std::shared_ptr<SceneLoadOperation>& SceneLoad() const { return sceneLoad_; }

private:
    friend class AssetLoader;
    std::string key_;
    std::shared_ptr<SceneLoadOperation> sceneLoad_;
};

}  // namespace Zorvik::Platform
