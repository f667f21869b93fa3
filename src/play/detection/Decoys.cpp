/*
 * Puts a decoy on each of the level's spawn points and reacts when the right kind of character
 * touches it. Both modes share PlaceDecoy and differ in whom they listen for: hide mode answers
 * the player's first touch, seek mode each touch by a bot.
 */
#include "play/detection/Decoys.h"

#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "game/models/LevelModel.h"
#include "game/models/PlayerModel.h"

namespace play {

namespace {

constexpr float kPauseBetweenDecoys = 0.001f; // In effect a frame, which spreads the work.

template <class View>
Observable<Ref<Collider>> TouchesBy(const IDecoyModel& decoy) {
    // Only the object that owns the collider is asked for the view.
    return decoy.OnTriggerEnter().Where([](const Ref<Collider>& other) { return other->Owner().GetComponent<View>(); });
}

} // namespace

int ADecoyService::DecoyCount() const {
    return static_cast<int>(_level.LevelModel()->DecoysSpawnPoints().size());
}

DecoyModel ADecoyService::PlaceDecoy(int index) const {
    const Vector3 place = _level.LevelModel()->DecoysSpawnPoints()[index]->Position();
    const Ref<DecoyView> decoy = Instantiate(_decoys.Prefab(), place, kNoRotation, &_level.LevelRoot());
    // Only the model gets a random heading, in whole degrees; the decoy around it stays unrotated.
    const Quaternion heading = Euler(0, static_cast<float>(Random().Range(0, 360)), 0);
    // With 3 models, decoys 0 to 4 get models 0, 1, 2, 0 and 1. At least one model is required, or
    // the remainder would divide by zero.
    const Ref<DecoySubview> model = _decoys.GetSubviewPrefab(index % _decoys.SubviewsCount());
    decoy->SetDecoySubview(Instantiate(model, place, heading, &decoy->Owner()));
    // Touches come from the model's own box, so the model has to be attached before this line.
    return {decoy, decoy->GetDecoySubview()->GetBoxCollider().OnTriggerEnter()};
}

Task<> HideModeDecoyControlService::OnStateEnter() {
    for (int index = 0; index < DecoyCount(); ++index) {
        const DecoyModel decoy = PlaceDecoy(index);
        TouchesBy<IPlayerView>(decoy)
            .First()
            .Subscribe([this, view = decoy.View()] { SetOff(*view); })
            .AddTo(StateDisposables());
        // The subscription is made before the pause, so a decoy already works while the rest are
        // still being laid out.
        co_await Delay(kPauseBetweenDecoys, EClock::Real);
    }
}

void HideModeDecoyControlService::SetOff(IDecoyView& decoy) {
    const Vector3 place = decoy.Transform().Position();
    _collectables.CreateCoin(place, _level.LevelRoot())->PlayFadeAnimationAndSFX();
    _money.AddToReward(1);
    decoy.PlayNoiseVFXAndSFX();
    _player.PlayerModel()->MakeNoise().Execute({.isFatalNoise = false, .position = place});
}

Task<> SeekModeDecoyController::OnStateEnter() {
    for (int index = 0; index < DecoyCount(); ++index) {
        const DecoyModel decoy = PlaceDecoy(index);
        const auto giveAway = [this, view = decoy.View()] {
            _pointers.ShowPointer(view->Transform().Position());
            view->PlayNoiseVFXAndSFX();
        };
        TouchesBy<IHidingBotView>(decoy).Subscribe(giveAway).AddTo(StateDisposables());
    }
    return {};
}

} // namespace play
