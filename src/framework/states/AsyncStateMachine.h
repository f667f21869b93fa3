#pragma once

#include "engine/di/Container.h"
#include "framework/Prelude.h"

#include <map>

namespace framework {

/// One state of an asynchronous state machine.
class IAsyncStateHandler {
public:
    virtual ~IAsyncStateHandler() = default;
    virtual Task<> OnEnterAsync() = 0;
    virtual Task<> OnExitAsync() = 0;
    /// Runs once the change is over, so it may ask for the next one.
    virtual Task<> OnPostEnterAsync() = 0;
};

/// Fills in the collaborators of an object that the container did not make.
using Injection = std::function<void(Container&)>;

/// A state machine whose states are known by their classes. While a change is under way, requests are dropped.
class IAsyncStateMachine {
public:
    virtual ~IAsyncStateMachine() = default;
    virtual bool InTranzition() const = 0;

    template <class T>
    void RegisterState(std::unique_ptr<T> state) {
        Injection inject = [&target = *state](Container& container) { container.Inject(target); };
        RegisterState(TypeId::Of<T>(), std::move(state), inject);
    }

    /// `stateSetup` sees the target state before anything else happens.
    template <class T>
    Task<> GoToStateAsync(std::function<void(T&)> stateSetup = {}) {
        return GoToStateAsync(TypeId::Of<T>(), Erase(std::move(stateSetup)));
    }

    /// Answers whether the change was made.
    template <class T>
    Task<bool> TryGoToStateAsync(std::function<void(T&)> stateSetup = {}) {
        return TryGoToStateAsync(TypeId::Of<T>(), Erase(std::move(stateSetup)));
    }

protected:
    using StateSetup = std::function<void(IAsyncStateHandler&)>;
    virtual void RegisterState(TypeId type, std::unique_ptr<IAsyncStateHandler> state, const Injection& inject) = 0;
    virtual Task<> GoToStateAsync(TypeId type, StateSetup stateSetup) = 0;
    virtual Task<bool> TryGoToStateAsync(TypeId type, StateSetup stateSetup) = 0;

private:
    template <class T>
    static StateSetup Erase(std::function<void(T&)> setup) {
        return [setup = std::move(setup)](IAsyncStateHandler& state) {
            if (setup)
                setup(static_cast<T&>(state));
        };
    }
};

/// Owns its states. A change runs the old state's exit, then the new one's enter and post-enter.
class AsyncStateMachine : public virtual IAsyncStateMachine {
public:
    bool InTranzition() const final { return _inTranzition; }

protected:
    void RegisterState(TypeId type, std::unique_ptr<IAsyncStateHandler> state, const Injection& inject) override;
    Task<> GoToStateAsync(TypeId type, StateSetup stateSetup) override;
    Task<bool> TryGoToStateAsync(TypeId type, StateSetup stateSetup) final;

private:
    Task<> GoToStateUnsafeAsync(TypeId type, StateSetup stateSetup);

    std::map<TypeId, std::unique_ptr<IAsyncStateHandler>> _stateHandlers;
    IAsyncStateHandler* _currentState = nullptr;
    bool _inTranzition = false;
};

/// Injects each state as it is registered.
class DiAsyncStateMachine : public AsyncStateMachine {
public:
    explicit DiAsyncStateMachine(Container& resolver) : _resolver(resolver) {}

protected:
    void RegisterState(TypeId type, std::unique_ptr<IAsyncStateHandler> state, const Injection& inject) override;

private:
    Container& _resolver;
};

} // namespace framework
