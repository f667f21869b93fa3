/*
 * Carries out state changes one at a time: a flag is up from the set-up action until the new state
 * has been entered, and requests made in that time are turned away. The DI variant only adds an
 * injection step before registration.
 */
#include "framework/states/AsyncStateMachine.h"

#include "engine/core/ScopeExit.h"

namespace framework {

void AsyncStateMachine::RegisterState(TypeId type, std::unique_ptr<IAsyncStateHandler> state, const Injection&) {
    if (!_stateHandlers.try_emplace(type, std::move(state)).second)
        throw Error("Already contains handler for state {}", type.FullName());
}

Task<> AsyncStateMachine::GoToStateAsync(TypeId type, StateSetup stateSetup) {
    // A dropped request gets an empty task and its set-up action never runs. TryGoToStateAsync is
    // the way to learn of the drop.
    return _inTranzition ? Task<>() : GoToStateUnsafeAsync(type, std::move(stateSetup));
}

Task<bool> AsyncStateMachine::TryGoToStateAsync(TypeId type, StateSetup stateSetup) {
    if (_inTranzition)
        co_return false;
    co_await GoToStateUnsafeAsync(type, std::move(stateSetup));
    co_return true;
}

Task<> AsyncStateMachine::GoToStateUnsafeAsync(TypeId type, StateSetup stateSetup) {
    const auto entry = _stateHandlers.find(type);
    if (entry == _stateHandlers.end())
        throw Error("Can't find state handler for {}", type.FullName());
    IAsyncStateHandler& next = *entry->second;
    {
        _inTranzition = true;
        // Lowers the flag on every way out of the block, so a step that throws does not block
        // later requests.
        const ScopeExit acceptRequests([this] { _inTranzition = false; });
        stateSetup(next);
        if (_currentState)
            co_await _currentState->OnExitAsync();
        co_await next.OnEnterAsync();
        _currentState = &next;
    }
    co_await next.OnPostEnterAsync();
}

void DiAsyncStateMachine::RegisterState(TypeId type, std::unique_ptr<IAsyncStateHandler> state,
                                        const Injection& inject) {
    // Must come before the move: the action refers to the state object, which the base class
    // destroys if the type is already registered.
    inject(_resolver);
    AsyncStateMachine::RegisterState(type, std::move(state), inject);
}

} // namespace framework
