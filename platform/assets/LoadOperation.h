#pragma once

#include <memory>
#include <string>

#include "platform/assets/AssetOperation.h"

namespace Zorvik::Platform {

// A load of one asset by key (AssetLoader::LoadAsset<T>).
template <class T>
class LoadOperation final : public AssetOperation {
public:
    explicit LoadOperation(std::string key) : AssetOperation("asset \"" + key + "\""), key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    // The asset once succeeded; the same live object as every other load of
    // the key while it stays loaded. Null after a failure or a release.
    const std::shared_ptr<T>& Result() const { return result_; }

private:
    friend class AssetLoader;
    void DropResult() override { result_.reset(); }

    std::string key_;
    std::shared_ptr<T> result_;
};

}  // namespace Zorvik::Platform
