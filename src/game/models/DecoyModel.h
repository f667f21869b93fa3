#pragma once

#include "game/views/DecoyView.h"

namespace game {

/// A noisy prop that has been placed.
class IDecoyModel {
public:
    virtual ~IDecoyModel() = default;
    virtual const Ref<IDecoyView>& View() const = 0;
    virtual const ReactiveCommand<>& SpawnCoin() const = 0;
    /// Whatever touches it.
    virtual Observable<Ref<Collider>> OnTriggerEnter() const = 0;
};

class DecoyModel final : public IDecoyModel {
public:
    explicit DecoyModel(Ref<IDecoyView> view) : _view(std::move(view)) {}

    const Ref<IDecoyView>& View() const override { return _view; }
    const ReactiveCommand<>& SpawnCoin() const override { return _spawnCoin; }
    Observable<Ref<Collider>> OnTriggerEnter() const override {
        return _view->GetDecoySubview()->GetBoxCollider().OnTriggerEnter();
    }

private:
    Ref<IDecoyView> _view;
    ReactiveCommand<> _spawnCoin;
};

} // namespace game
