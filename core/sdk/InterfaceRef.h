#pragma once

#include "platform/object/Object.h"

namespace Zorvik {

// A weak reference to an object through one of its interfaces. When the
// object is a scene object or component it reads as empty once destroyed;
// any other object is taken to live for the process.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* p) : ptr_(p), object_(dynamic_cast<const Platform::Object*>(p)) {}
    I* Get() const { return (object_.Raw() == nullptr || object_.IsAlive()) ? ptr_ : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const InterfaceRef& o) const { return ptr_ == o.ptr_; }

private:
    I* ptr_ = nullptr;
    Platform::Handle<const Platform::Object> object_;  // empty for objects that are not scene objects
};

}  // namespace Zorvik
