#pragma once

#include "framework/utilities/Cooldown.h"
#include "game/Enums.h"
#include "game/Prelude.h"

#include <span>

namespace game {

/// One job that is done in certain game states.
class IStateExecuteService {
public:
    virtual ~IStateExecuteService() = default;
    virtual std::span<const EGameState> States() const = 0;
    /// The next service is entered once this is done.
    virtual Task<> OnStateEnter() = 0;
    virtual void OnStateExit() = 0;
};

/// A state service whose subscriptions end when its states are left. It lives for the run, and is entered again and
/// again.
class AStateExecuteService : public IStateExecuteService, public IDisposable {
public:
    std::span<const EGameState> States() const override { return _desiredStates; }
    void SetRelativeState(std::vector<EGameState> desiredStates) { _desiredStates = std::move(desiredStates); }

    void Dispose() override { _stateDisposables.Dispose(); }
    void OnStateExit() override {
        Dispose();
        _stateDisposables.Renew();
    }

protected:
    /// A copy of it is disposed once this stay in the states is over.
    const Bag& StateDisposables() const { return _stateDisposables; }

private:
    std::vector<EGameState> _desiredStates;
    Bag _stateDisposables;
};

/// Acts once, some game time after it is entered, unless its states are left first.
class AExecuteWithDelayStateService : public AStateExecuteService {
public:
    Task<> OnStateEnter() override {
        _delayDisposable.Renew();
        _cooldownService.InvokeWithDelay(Delay(), [this] { ExecuteAfterDelay(); }, _delayDisposable);
        return {};
    }

    void Dispose() override {
        AStateExecuteService::Dispose();
        _delayDisposable.Dispose();
    }

protected:
    explicit AExecuteWithDelayStateService(ICooldownService& cooldownService) : _cooldownService(cooldownService) {}

    /// Seconds.
    virtual float Delay() const = 0;
    virtual void ExecuteAfterDelay() = 0;

    ICooldownService& _cooldownService;

private:
    Bag _delayDisposable;
};

} // namespace game
