#pragma once

#include "engine/reactive/FrameStreams.h"
#include "framework/states/AppStateService.h"
#include "game/flow/AppStates.h"
#include "play/Prelude.h"

namespace play {

/// Asks for an app state. The machine drops a request made during a change, such as a catch while the match is still
/// being entered; so this one waits for the change to end, unless the asker's state (its bag) ends first.
template <class State>
void RequestState(IAppStateService& appStates, const Bag& stateDisposables, std::function<void(State&)> setup = {}) {
    const auto isIdle = [&appStates] { return !appStates.InTranzition(); };
    const auto go = [&appStates, setup] { appStates.GoToStateAsync<State>(setup).Forget(); };
    if (isIdle())
        go();
    else
        EveryUpdate().Where(isIdle).First().Subscribe(go).AddTo(stateDisposables);
}

} // namespace play
