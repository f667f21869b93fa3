#pragma once

#include "framework/Prelude.h"

namespace framework {

/// Records a state and its history, and signals each exit and entry.
template <class T>
class IStateHolder {
public:
    virtual ~IStateHolder() = default;
    virtual const ReadOnlyProperty<T>& State() const = 0;
    virtual Observable<T> OnExitState() const = 0;
    virtual Observable<T> OnEnterState() const = 0;
    /// Also to the state it is in.
    virtual void GoToState(T state) = 0;
    /// Does nothing when the history is empty.
    virtual void GoToPrevState() = 0;
};

template <class T>
class StateHolder final : public IStateHolder<T> {
public:
    explicit StateHolder(T startState) : _state(startState) {}

    const ReadOnlyProperty<T>& State() const override { return _state; }
    Observable<T> OnExitState() const override { return _onExitState; }
    Observable<T> OnEnterState() const override { return _onEnterState; }

    void GoToState(T state) override {
        _statesHistory.push_back(_state.Value());
        Change(state);
    }

    void GoToPrevState() override {
        if (_statesHistory.empty())
            return;
        const T previous = _statesHistory.back();
        _statesHistory.pop_back();
        Change(previous);
    }

private:
    void Change(T state) {
        _onExitState.Emit(_state.Value());
        _onEnterState.Emit(state);
        _state.SetValue(state);
    }

    ReactiveProperty<T> _state;
    std::vector<T> _statesHistory;
    Subject<T> _onExitState, _onEnterState;
};

} // namespace framework
