/*
 * Moves between enumeration values by running the handlers attached to them, or a custom
 * tranzition registered for that exact pair. Both public requests check that no change is running,
 * update the history and then share Change, which does the steps and publishes the new value.
 * Handlers are looked up only when a step needs them, so ThrowIfStateMissing is there to find gaps
 * beforehand.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/ScopeExit.h"
#include "framework/states/AsyncStateMachine.h"

#include <set>

namespace framework {

/// A way of going from one state to another that replaces the exit and enter steps.
class IAsyncStateTranzition {
public:
    virtual ~IAsyncStateTranzition() = default;
    virtual Task<> DoTranzition() = 0;
};

/// A state machine over the values of an enumeration, with a history. A request during a change is an error.
template <class T>
class IAsyncTypedStateMachine {
public:
    virtual ~IAsyncTypedStateMachine() = default;
    virtual const ReadOnlyProperty<T>& State() const = 0;
    virtual Task<> GoToStateAsync(T state) = 0;
    virtual Task<> GoToPrevStateAsync() = 0;
    /// Declares that a state needs no handler.
    virtual void AttachEmptyStateHandler(T targetState) = 0;

    template <class Handler>
    void AttachStateHandler(T targetState, std::shared_ptr<Handler> stateHandler) {
        // Captures the local pointer by reference, so an Attach override has to run the action
        // before it returns and must not store it.
        Attach(targetState, stateHandler, [&](Container& container) { container.Inject(*stateHandler); });
    }

    virtual void AttachCustomTranzition(T from, T to, std::shared_ptr<IAsyncStateTranzition> tranzition) = 0;
    /// Throws unless every value of T has a handler or needs none.
    virtual void ThrowIfStateMissing() const = 0;

protected:
    virtual void Attach(T targetState, std::shared_ptr<IAsyncStateHandler> stateHandler, const Injection& inject) = 0;
};

template <class T>
class AsyncTypedStateMachine : public IAsyncTypedStateMachine<T> {
public:
    // The start state is taken as already entered: its enter steps do not run here, but its exit
    // step runs when it is first left without a custom tranzition.
    explicit AsyncTypedStateMachine(T startState) : _state(startState) {}

    const ReadOnlyProperty<T>& State() const final { return _state; }
    bool HasPrevState() const { return !_statesHistory.empty(); }

    Task<> GoToStateAsync(T state) override {
        // Comes before the comparison, so during a change even a request for the current state is
        // an error.
        RequireIdle();
        if (state == _state.Value())
            co_return;
        // Only forward moves are recorded. Going A, B, C leaves the history as A, B.
        _statesHistory.push_back(_state.Value());
        co_await Change(_state.Value(), state);
    }

    Task<> GoToPrevStateAsync() override {
        RequireIdle();
        if (!HasPrevState())
            throw Error("No prev state found");
        // The state being left is not pushed, so repeated calls walk further back instead of
        // swapping between two states. From C with the history A, B, the first call goes to B and
        // the second to A; a third throws.
        const T previous = _statesHistory.back();
        _statesHistory.pop_back();
        co_await Change(_state.Value(), previous);
    }

    void AttachEmptyStateHandler(T targetState) final { _ignoredStates.insert(targetState); }

    void AttachCustomTranzition(T from, T to, std::shared_ptr<IAsyncStateTranzition> tranzition) override {
        // The pair is directed: A to B and B to A are separate entries, and each may be registered
        // once.
        if (CustomTranzition(from, to))
            throw Error("Already contains custom tranzition for {} -> {}", EnumName(from), EnumName(to));
        _customTranzitions.push_back({from, to, std::move(tranzition)});
    }

    void ThrowIfStateMissing() const final {
        for (const T state : EnumValues<T>())
            if (!_stateHandlers.contains(state) && !_ignoredStates.contains(state))
                throw Error("Cant'f find state handler for {}", EnumName(state));
    }

protected:
    void Attach(T targetState, std::shared_ptr<IAsyncStateHandler> stateHandler, const Injection&) override {
        if (!_stateHandlers.try_emplace(targetState, std::move(stateHandler)).second)
            throw Error("Already ontains state handler for {}", EnumName(targetState));
    }

private:
    struct CustomTranzitionEntry {
        T From, To;
        std::shared_ptr<IAsyncStateTranzition> Tranzition;
    };

    void RequireIdle() const {
        if (_inTranzition)
            throw Error("Attempt to change state while in tranzition");
    }

    IAsyncStateTranzition* CustomTranzition(T from, T to) const {
        for (const CustomTranzitionEntry& entry : _customTranzitions)
            if (entry.From == from && entry.To == to)
                return entry.Tranzition.get();
        return nullptr;
    }

    Task<> RunStep(T state, Task<> (IAsyncStateHandler::*step)()) const {
        // Checked first, so a state declared as needing no handler skips its steps even if a
        // handler is attached too.
        if (_ignoredStates.contains(state))
            return {};
        const auto handler = _stateHandlers.find(state);
        if (handler == _stateHandlers.end())
            throw Error("Can't find state handler for {}", EnumName(state));
        return std::invoke(step, *handler->second);
    }

    Task<> Change(T from, T to) {
        {
            _inTranzition = true;
            // Clears the flag also when a step throws. The state value is then still the old one,
            // since it is set only after this block.
            const ScopeExit acceptRequests([this] { _inTranzition = false; });
            if (IAsyncStateTranzition* custom = CustomTranzition(from, to)) {
                // Neither state's exit or enter step runs here, but the target's post-enter step
                // below still does, so the target needs a handler or an empty declaration all the
                // same.
                co_await custom->DoTranzition();
            } else {
                co_await RunStep(from, &IAsyncStateHandler::OnExitAsync);
                co_await RunStep(to, &IAsyncStateHandler::OnEnterAsync);
            }
        }
        // Set after the block, so whoever watches State hears of the new value once its enter step
        // is done and requests are accepted again.
        _state.SetValue(to);
        co_await RunStep(to, &IAsyncStateHandler::OnPostEnterAsync);
    }

    ReactiveProperty<T> _state;
    std::vector<T> _statesHistory;
    std::set<T> _ignoredStates;
    std::map<T, std::shared_ptr<IAsyncStateHandler>> _stateHandlers;
    std::vector<CustomTranzitionEntry> _customTranzitions;
    bool _inTranzition = false;
};

/// Injects each handler as it is attached.
template <class T>
class DiAsyncTypedStateMachine : public AsyncTypedStateMachine<T> {
public:
    DiAsyncTypedStateMachine(Container& objectResolver, T startState)
        : AsyncTypedStateMachine<T>(startState), _objectResolver(objectResolver) {}

protected:
    void Attach(T targetState, std::shared_ptr<IAsyncStateHandler> stateHandler, const Injection& inject) override {
        // Runs while the handler pointer is still held here, and before a duplicate is refused, so
        // a refused handler has been injected as well.
        inject(_objectResolver);
        AsyncTypedStateMachine<T>::Attach(targetState, std::move(stateHandler), inject);
    }

private:
    Container& _objectResolver;
};

} // namespace framework
