#pragma once

#include "game/audio/SoundControllers.h"
#include "game/views/CharacterView.h"
#include "game/views/CircleTimerView.h"
#include "game/views/NavMeshComponents.h"
#include "game/views/SteeringComponents.h"

namespace game {

/// Cameras notice a disguised player only in `Moving`; the hunter listens for one only in `Static`.
enum class EPlayerViewState : std::int32_t { Static, Moving, TransitionToMoving, TransitionToStatic };

/// The player's character in the scene.
class IPlayerView : public virtual ICharacterView, public IVelocityControllableView {
public:
    /// Where a carried key hangs.
    virtual SceneObject& BonusPosition() const = 0;
    virtual EPlayerViewState MovingState() const = 0;
    virtual CircleTimerView& GetCircleTimerView() const = 0;
    virtual PlayerSoundControllerComponent& GetPlayerSoundControllerComponent() const = 0;
    /// Plugs in a character model. Making, parenting and destroying it are the caller's business.
    virtual void ConfigureSubView(Ref<CharacterSubview> botSubview) = 0;
    /// Holds a disguise in its walking form while the player stands at a key or a cage, or lets it settle again.
    virtual void ForceToMovingState(bool state) = 0;
    /// False if no model is plugged in.
    virtual bool TryPlaySpecialIdleAnimation(int id) = 0;
    virtual void PlayStepVFX() = 0;
};

class PlayerView final : public ACharacterView, public IPlayerView {
public:
    // Not the model's own point: that shrinks away with the body under a standing disguise, and so would the key.
    SceneObject& BonusPosition() const override { return *_bonusPosition; }
    EPlayerViewState MovingState() const override { return _movingState; }
    CircleTimerView& GetCircleTimerView() const override { return *_circleTimerView; }
    PlayerSoundControllerComponent& GetPlayerSoundControllerComponent() const override { return *_voice; }
    void ConfigureSubView(Ref<CharacterSubview> botSubview) override;
    void ForceToMovingState(bool state) override;
    bool TryPlaySpecialIdleAnimation(int id) override;
    void PlayStepVFX() override { _stepVFX->Play(); }

    void PlayPuffVFX() override;
    void PlayPuffVFXAndSFX() override;
    void ResetDisguizedObject() override { Disguise().ResetDisguisedItem(); }

    Observable<> OnMovingComplete() const override { return _walker->OnMoveCompleted(); }
    void SetNavMeshStoppingDistance(float) override {}
    void SetSpeed(float) override {}
    void SubscribeOnChangeDesiredPosition(INavMeshControllableModel& model) override { _walker->Follow(model); }
    void MoveByMotion(Vector3 velocity) override;

    bool IsBot() const override { return false; }
    void PlayOnFoundByHunterVFX() override {}

    void Describe(Fields& fields) override;

private:
    void OnDisguiseChanged(bool isDisguised) override;
    void UpdateMovingState(bool moves);

    Ref<CircleTimerView> _circleTimerView;
    Ref<PlayerNavMeshControllableComponent> _walker;
    Ref<PlayerControllerControllableComponent> _steering;
    Ref<SceneObject> _bonusPosition;
    Ref<ParticleEffect> _stepVFX;
    Speaker _speaker;
    Ref<PlayerSoundControllerComponent> _voice;

    EPlayerViewState _movingState = EPlayerViewState::Static;
    bool _isDisguising = false;
};

} // namespace game
