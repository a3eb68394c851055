#pragma once

#include <memory>
#include <string>

namespace Zorvik::Platform {

class AssetReader;

// A reference from one asset to another by catalog key. The loader resolves
// it while loading the referring asset: Get() is then the same live object
// any other load of that key gives, or null for an empty or dangling key.
// Copies share the resolved target.
template <class T>
class AssetRef {
public:
    AssetRef() = default;

    const std::string& Key() const { return key_; }
    T* Get() const { return target_ ? target_->get() : nullptr; }
    std::shared_ptr<T> Shared() const { return target_ ? *target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    friend class AssetReader;
    std::string key_;
    std::shared_ptr<std::shared_ptr<T>> target_;  // filled in by the loader
};

}  // namespace Zorvik::Platform
