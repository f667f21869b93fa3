#pragma once

#include "engine/reactive/Observable.h"

namespace engine {

/// A value that can be read and watched. A new subscriber is handed the value first and linked afterwards.
template <class T>
class ReadOnlyProperty : public Observable<T> {
public:
    const T& Value() const { return GetCell().value; }

protected:
    struct Cell final : detail::Signal {
        explicit Cell(T initial) : value(std::move(initial)) {}

        Subscription Subscribe(detail::Handler handler) override {
            const T current = value;
            handler(&current);
            return Signal::Subscribe(std::move(handler));
        }

        T value;
    };

    explicit ReadOnlyProperty(T initial) : Observable<T>(std::make_shared<Cell>(std::move(initial))) {}
    Cell& GetCell() const { return this->template SourceAs<Cell>(); }
};

/// A value that tells its subscribers when it changes. Its subscriptions end when it dies.
template <class T>
class ReactiveProperty : public ReadOnlyProperty<T> {
public:
    ReactiveProperty() : ReadOnlyProperty<T>(T{}) {}
    explicit ReactiveProperty(T initial) : ReadOnlyProperty<T>(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() { this->GetCell().Close(); }

    void SetValue(T value) {
        if (!(value == this->Value()))
            SetValueAndNotify(std::move(value));
    }

    /// Notifies even if the value is the same.
    void SetValueAndNotify(T value) {
        this->GetCell().value = value;
        this->GetCell().Emit(&value, detail::Signal::EErrors::Throw);
    }
};

} // namespace engine
