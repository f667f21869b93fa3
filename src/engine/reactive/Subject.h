#pragma once

#include "engine/reactive/Observable.h"

namespace engine {

/// An event that its owner raises; hand it out as an Observable. Its subscriptions end when it dies.
template <class T = Unit>
class Subject : public Observable<T> {
public:
    Subject() : Observable<T>(std::make_shared<detail::Signal>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() { Dispose(); }

    /// What a handler throws skips the handlers after it and reaches the caller.
    void Emit(T value = {}) const { GetSignal().Emit(&value, detail::Signal::EErrors::Throw); }
    /// What a handler throws is logged, and the others still run.
    void EmitLogged(T value = {}) const { GetSignal().Emit(&value, detail::Signal::EErrors::Log); }

    /// Ends every subscription, for good.
    void Dispose() const { GetSignal().Close(); }
    bool HasSubscribers() const { return GetSignal().HasSubscribers(); }

private:
    detail::Signal& GetSignal() const { return this->template SourceAs<detail::Signal>(); }
};

/// An event that anyone who can see it may raise.
template <class T = Unit>
class ReactiveCommand : public Subject<T> {
public:
    void Execute(T value = {}) const { this->Emit(std::move(value)); }
};

} // namespace engine
