#pragma once

#include "engine/core/TypeId.h"
#include "engine/di/EntryPoints.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Container;

namespace detail {

/// Turns a pointer to a registered class into a pointer to one of its bases.
using Upcast = void* (*)(void*);

/// The upcast from T to Base, or null when T is no Base.
template <class T, class Base>
constexpr Upcast UpcastTo() {
    if constexpr (std::is_base_of_v<Base, T> || std::is_same_v<Base, T>) {
        return [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
    } else {
        return nullptr;
    }
}

/// One registration with its type erased, so that the container itself is no template.
struct Binding {
    struct Contract {
        TypeId type;
        Upcast upcast;
    };

    explicit Binding(TypeId boundType) : type(boundType) {}

    TypeId type;
    std::vector<Contract> contracts{};
    std::function<void*(Container&)> create{}; ///< Empty for a ready instance.
    void (*destroy)(void*) = nullptr;
    std::shared_ptr<const void> keepAlive{};
    void* instance = nullptr;

    Upcast initializable = nullptr;
    Upcast startable = nullptr;
    Upcast asyncStartable = nullptr;
    Upcast tickable = nullptr;
    Upcast disposable = nullptr;
};

} // namespace detail

/// Says what a registered class is provided as. With neither As nor AsSelf, it is provided as itself.
template <class T>
class Registration {
public:
    explicit Registration(detail::Binding& binding) : _binding(binding) {}

    template <class... Interfaces>
    Registration& As() {
        static_assert((std::is_convertible_v<T*, Interfaces*> && ...), "The class does not implement this interface");
        (_binding.contracts.push_back({TypeId::Of<Interfaces>(), detail::UpcastTo<T, Interfaces>()}), ...);
        return *this;
    }

    Registration& AsSelf() { return As<T>(); }

    /// The object is made only when first needed and is never initialised, started or ticked. It is still disposed.
    Registration& WithoutEntryPoints() {
        _binding.initializable = _binding.startable = _binding.asyncStartable = _binding.tickable = nullptr;
        return *this;
    }

private:
    detail::Binding& _binding;
};

} // namespace engine
