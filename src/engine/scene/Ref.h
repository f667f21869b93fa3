#pragma once

#include "engine/core/TypeId.h"
#include "engine/reactive/Bag.h"

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

/// Something that a Ref can point to and that subscriptions can be bound to: a scene, an object or a component.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *_alive = false; }

    /// What is added to this ends when the object is destroyed.
    const Bag& Lifetime() const;

protected:
    void EndSubscriptions();
    void InvalidateRefs() { *_alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    mutable std::unique_ptr<Bag> _lifetime;
};

namespace detail {
[[noreturn]] void ThrowDeadRef(TypeId type, bool wasSet);
}

/// A checked weak handle to an Object, or to an interface that one implements. Once the object is gone the handle
/// tests false, and using it throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if (target)
            _alive = dynamic_cast<const Object&>(*target)._alive;
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _alive(other._alive) {}

    explicit operator bool() const { return _alive && *_alive; }
    /// Null if the object is gone. Good until the end of the frame.
    T* Get() const { return *this ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this)
            detail::ThrowDeadRef(TypeId::Of<T>(), _alive != nullptr);
        return *_target;
    }

    /// The same object as another type, or an empty handle if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Handles are equal when they were made from the same object, alive or not.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _alive == other._alive;
    }
    bool operator==(const Ref& other) const { return _alive == other._alive; }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace engine
