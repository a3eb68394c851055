#pragma once

#include <memory>

#include "platform/object/Object.h"

namespace Zorvik {

// A weak reference to an object through one of its interfaces. When the
// object is a scene object or component it reads as empty once destroyed;
// any other object is taken to live for the process.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* p) : ptr_(p) {
        if (auto* o = dynamic_cast<const Platform::Object*>(p)) {
            life_ = o->Life();
            watched_ = true;
        }
    }
    I* Get() const { return (!watched_ || !life_.expired()) ? ptr_ : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const InterfaceRef& o) const { return ptr_ == o.ptr_; }

private:
    I* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
    bool watched_ = false;
};

}  // namespace Zorvik
