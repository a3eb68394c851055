#pragma once

#include <memory>
#include <type_traits>

namespace Zorvik::Platform {

template <class T>
class Handle;

// Base of everything that lives in a scene. Each object carries a life token;
// handles watch the token and read as empty once the object is gone. Every
// weak reference to an object is a Handle (or is built on one).
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

private:
    template <class T>
    friend class Handle;
    std::weak_ptr<const void> Life() const { return life_; }

    std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};

// Weak reference to a scene object or component. Never extends the lifetime;
// Get() is null after the object is destroyed. Keep handles, not pointers,
// across frames.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : ptr_(p) {
        if (p) life_ = static_cast<const Object*>(p)->Life();
    }
    Handle(T& r) : Handle(&r) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { ptr_ = nullptr; life_.reset(); }

    // Identity, not liveness: two handles to one object compare equal even after it is gone.
    template <class U>
    bool operator==(const Handle<U>& o) const { return ptr_ == o.Raw(); }
    const void* Raw() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace Zorvik::Platform
