/*
 * Holds the player's state in a match: disguise, destination, the carried key, the friend who
 * follows, and whether a camera has caught him. Most of it is plain storage for its callers, but
 * movement and the key act on the scene through the view, so a view must be set before either is
 * used. The constructor may leave it out and SetView supply it later.
 */
#pragma once

#include "game/models/HidingBotModel.h"
#include "game/models/NoiseData.h"
#include "game/views/BonusView.h"
#include "game/views/PlayerView.h"

namespace game {

/// The player's character in a match.
class IPlayerModel : public IDisguisingModel, public IVelocityControllableModel, public INavMeshControllableModel {
public:
    virtual const Ref<IPlayerView>& View() const = 0;
    // A key that is already carried stays attached to the old view, because only AddAlphabetBonus
    // sets its parent.
    virtual void SetView(Ref<IPlayerView> view) = 0;
    virtual const ReactiveCommand<NoiseData>& MakeNoise() const = 0;

    /// Takes the key along.
    virtual void AddAlphabetBonus(Ref<IBonusView> bonusView) = 0;
    /// The carried key; empty if there is none.
    virtual const Ref<IBonusView>& TryGetAlphabetBonus() const = 0;
    /// Destroys the carried key.
    virtual void RemoveAlphabetBonus() = 0;

    virtual bool PlayerHasBeenScreenshoted() const = 0;
    // Nothing in the model sets this back to false; its callers have to.
    virtual void SetPlayerHasBeenScreenshoted(bool value) = 0;
    /// The freed friend on the way to the delivery zone, or null.
    virtual const std::shared_ptr<IHidingBotModel>& FollowingHidingBotModel() const = 0;
    // Pass null once nobody follows any more. The model shares ownership, so it keeps the friend's
    // model alive until then.
    virtual void SetFollowingHidingBotModel(std::shared_ptr<IHidingBotModel> bot) = 0;
};

class PlayerModel final : public IPlayerModel {
public:
    explicit PlayerModel(Ref<IPlayerView> view = {}) : _view(std::move(view)) {}

    ReactiveProperty<bool>& IsDisguised() override { return _isDisguised; }
    ReactiveProperty<Vector3>& DesiredPosition() override { return _desiredPosition; }
    void MoveByMotion(Vector3 motion) override { _view->MoveByMotion(motion); }

    const Ref<IPlayerView>& View() const override { return _view; }
    void SetView(Ref<IPlayerView> view) override { _view = std::move(view); }
    const ReactiveCommand<NoiseData>& MakeNoise() const override { return _makeNoise; }

    void AddAlphabetBonus(Ref<IBonusView> bonusView) override {
        // There is room for one key. The member is used from here on, as the parameter has been
        // moved from.
        _bonusView = std::move(bonusView);
        _bonusView->Transform().SetParent(_view->BonusPosition());
    }
    const Ref<IBonusView>& TryGetAlphabetBonus() const override { return _bonusView; }
    // Needs a carried key, so check TryGetAlphabetBonus first. The member is emptied before the
    // object is destroyed, so that nobody can get hold of a key that is going away.
    void RemoveAlphabetBonus() override { std::exchange(_bonusView, {})->Transform().Destroy(); }

    bool PlayerHasBeenScreenshoted() const override { return _playerHasBeenScreenshoted; }
    void SetPlayerHasBeenScreenshoted(bool value) override { _playerHasBeenScreenshoted = value; }
    const std::shared_ptr<IHidingBotModel>& FollowingHidingBotModel() const override { return _follower; }
    void SetFollowingHidingBotModel(std::shared_ptr<IHidingBotModel> bot) override { _follower = std::move(bot); }

private:
    Ref<IPlayerView> _view;
    ReactiveProperty<bool> _isDisguised;
    ReactiveProperty<Vector3> _desiredPosition;
    ReactiveCommand<NoiseData> _makeNoise;
    Ref<IBonusView> _bonusView;
    bool _playerHasBeenScreenshoted = false;
    std::shared_ptr<IHidingBotModel> _follower;
};

} // namespace game
