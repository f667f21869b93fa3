/*
 * Keeps the player's model, movement and disguise in step. Each velocity given to MoveByMotion
 * also goes to UpdateMovingState, which moves _movingState at once without a disguise, and through
 * a transition with one. The disguise's callback ends that transition.
 */
#include "game/views/PlayerView.h"

#include "engine/assets/Fields.h"

namespace game {

namespace {
const DataTypes<PlayerView> kDataTypes;
}

void PlayerView::ConfigureSubView(Ref<CharacterSubview> botSubview) {
    // Walker and steering share one animation component, and both get it before botSubview is
    // given away.
    _walker->ConfigureMovingAnimationComponent(botSubview->GetMovingAnimationComponent());
    _steering->ConfigureMovingAnimationComponent(botSubview->GetMovingAnimationComponent());
    PlugIn(std::move(botSubview));
}

void PlayerView::MoveByMotion(Vector3 velocity) {
    _steering->Move(velocity);
    UpdateMovingState(!IsZeroMotion(velocity));
}

void PlayerView::UpdateMovingState(bool moves) {
    using enum EPlayerViewState;
    const EPlayerViewState wanted = moves ? Moving : Static;
    const EPlayerViewState onTheWay = moves ? TransitionToMoving : TransitionToStatic;
    // Without a disguise nothing has to change form, so the check below then returns at once.
    if (!_isDisguising)
        _movingState = wanted;
    // Motion comes in again and again; this keeps a running transition from being restarted.
    if (_movingState == wanted || _movingState == onTheWay)
        return;

    // A transition that is turned round keeps its name until the disguise reports.
    if (_movingState == Static || _movingState == Moving)
        _movingState = onTheWay;
    // Stopping halfway through TransitionToMoving comes here with wanted as Static, so the state
    // goes straight from TransitionToMoving to Static.
    Disguise().ActivateMovingPart(moves, [this, wanted] { _movingState = wanted; });
}

void PlayerView::ForceToMovingState(bool state) {
    if (state) {
        // Set by hand, since the forced change is given no callback to do it.
        _movingState = EPlayerViewState::Moving;
        Disguise().ForceActivateMovingPart(true);
        return;
    }
    // A shrink is left to finish: nothing else would ever report the player as static.
    if (Disguise().IsWalkingForm())
        Disguise().KillTweens(false);
    UpdateMovingState(false);
}

void PlayerView::OnDisguiseChanged(bool isDisguised) {
    _isDisguising = isDisguised;
    ACharacterView::OnDisguiseChanged(isDisguised);
    // A new disguise starts out standing, even if put on in mid-run. Taking one off leaves the
    // state alone until the next motion or forced change.
    if (isDisguised)
        _movingState = EPlayerViewState::Static;
}

bool PlayerView::TryPlaySpecialIdleAnimation(int id) {
    if (!Subview())
        return false;
    Subview()->GetMovingAnimationComponent().PlaySpecialIdle(id);
    return true;
}

void PlayerView::PlayPuffVFX() {
    ACharacterView::PlayPuffVFX();
    // The plain puff has the swipe sound; PlayPuffVFXAndSFX has the puff sound.
    _speaker.Play(_speaker.Sounds().SwipeSoundData());
}

void PlayerView::PlayPuffVFXAndSFX() {
    ACharacterView::PlayPuffVFXAndSFX();
    _speaker.Play(_speaker.Sounds().PuffSoundData());
}

void PlayerView::Describe(Fields& fields) {
    ACharacterView::Describe(fields);
    fields.Required("circleTimerView", _circleTimerView);
    fields.Required("playerNavMeshControllableComponent", _walker);
    fields.Required("playerControllerControllableComponent", _steering);
    fields.Required("bonusPosition", _bonusPosition);
    fields.Required("stepVFX", _stepVFX);
    _speaker.AddFields(fields, "puffAudioSource");
    fields.Required("playerSoundControllerComponent", _voice);
}

} // namespace game
