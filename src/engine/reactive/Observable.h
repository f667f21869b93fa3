#pragma once

#include "engine/reactive/Signal.h"

#include <concepts>
#include <limits>
#include <type_traits>

namespace engine {

/// The value of an event that carries none.
struct Unit {
    bool operator==(const Unit&) const = default;
};

/// A stream of values that handlers hear synchronously, in the order they subscribed. Cheap to copy.
template <class T = Unit>
class Observable {
public:
    explicit Observable(std::shared_ptr<detail::Source> source) : _source(std::move(source)) {}

    /// The handler takes the value or nothing. It runs until the subscription is disposed or the source dies.
    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        return std::shared_ptr(_source)->Subscribe(
            [handler = std::move(handler)](const void* value) mutable { static_cast<void>(Call(handler, value)); });
    }

    template <class Predicate>
    Observable Where(Predicate keep) const {
        return Observable(detail::Filter(_source, [keep](const void* value) -> bool { return Call(keep, value); }));
    }

    template <class Function>
    auto Select(Function convert) const {
        using Result = std::remove_cvref_t<decltype(Call(convert, nullptr))>;
        return Observable<Result>(detail::Transform(_source, [convert](const void* value, const detail::Handler& next) {
            const Result converted = Call(convert, value);
            next(&converted);
        }));
    }

    Observable Skip(int count) const {
        return Observable(detail::Window(_source, count, std::numeric_limits<int>::max()));
    }
    Observable Take(int count) const { return Observable(detail::Window(_source, 0, count)); }
    /// The subscription ends by itself with the first value.
    Observable First() const { return Take(1); }

protected:
    template <class Concrete>
    Concrete& SourceAs() const {
        return static_cast<Concrete&>(*_source);
    }

private:
    template <class Function>
    static decltype(auto) Call(Function& function, [[maybe_unused]] const void* value) {
        if constexpr (std::invocable<Function&, const T&>)
            return function(*static_cast<const T*>(value));
        else
            return function();
    }

    std::shared_ptr<detail::Source> _source;
};

} // namespace engine
