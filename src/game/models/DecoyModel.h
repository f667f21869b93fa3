/*
 * Holds what belongs to one placed decoy: its view, the stream of colliders that touch it, and a
 * command for spawning a coin. The model connects none of these to each other; whoever owns it has
 * to listen and react.
 */
#pragma once

#include "game/views/DecoyView.h"

namespace game {

/// A noisy prop that has been placed.
class IDecoyModel {
public:
    virtual ~IDecoyModel() = default;
    virtual const Ref<IDecoyView>& View() const = 0;
    // Leaves the stream of touches as it was. If the touches should come from the new view,
    // SetOnTriggerEnter has to be called as well.
    virtual void SetView(Ref<IDecoyView> view) = 0;
    virtual const ReactiveCommand<>& SpawnCoin() const = 0;
    /// Whatever touches it.
    virtual Observable<Ref<Collider>> OnTriggerEnter() const = 0;
    // OnTriggerEnter returns a copy, so a new stream reaches only those who ask for it afterwards.
    virtual void SetOnTriggerEnter(Observable<Ref<Collider>> touches) = 0;
};

class DecoyModel final : public IDecoyModel {
public:
    DecoyModel(Ref<IDecoyView> view, Observable<Ref<Collider>> touches)
        : _view(std::move(view)), _touches(std::move(touches)) {}

    const Ref<IDecoyView>& View() const override { return _view; }
    void SetView(Ref<IDecoyView> view) override { _view = std::move(view); }
    const ReactiveCommand<>& SpawnCoin() const override { return _spawnCoin; }
    Observable<Ref<Collider>> OnTriggerEnter() const override { return _touches; }
    void SetOnTriggerEnter(Observable<Ref<Collider>> touches) override { _touches = std::move(touches); }

private:
    Ref<IDecoyView> _view;
    Observable<Ref<Collider>> _touches;
    ReactiveCommand<> _spawnCoin;
};

} // namespace game
