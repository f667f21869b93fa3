#pragma once

#include "framework/states/AsyncStateMachine.h"

namespace framework {

/// A state of the application as a whole.
class IAppState : public IAsyncStateHandler {};

/// The application's own state machine.
class IAppStateService : public virtual IAsyncStateMachine {};

/// Logs every request, also one that is then dropped.
class AppStateService final : public DiAsyncStateMachine, public IAppStateService {
public:
    explicit AppStateService(Container& resolver) : DiAsyncStateMachine(resolver) {}

private:
    Task<> GoToStateAsync(TypeId type, StateSetup stateSetup) override {
        LogInfo("App state -> {}", type.Name());
        return DiAsyncStateMachine::GoToStateAsync(type, std::move(stateSetup));
    }
};

} // namespace framework
