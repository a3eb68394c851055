#pragma once

#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/assets/AssetOperation.h"

namespace Zorvik::Platform {

// An object made from a template on a later frame (AssetLoader::InstantiateAsync).
// The object's Awake has run when the operation reports done.
class InstantiateOperation final : public AssetOperation {
public:
    explicit InstantiateOperation(std::string key)
        : AssetOperation("instance of \"" + key + "\""), key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    // The new object; empty before it is done, after a failure or once released.
    Handle<GameObject> Result() const { return result_; }

private:
    friend class AssetLoader;
    void DropResult() override { result_.Reset(); }

    std::string key_;
    Handle<GameObject> parent_;
    bool hasParent_ = false;
    Handle<GameObject> result_;
};

}  // namespace Zorvik::Platform
