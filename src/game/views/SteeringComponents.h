#pragma once

#include "engine/physics/CharacterController.h"
#include "game/views/AnimationComponents.h"

namespace game {

/// Whether a frame's displacement counts as standing still.
inline bool IsZeroMotion(Vector3 motion) {
    return Length(motion) < kShortestVector;
}

/// Moves a character by hand, turning it the way it goes.
class ASteeringComponent : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// `turnRate` is how many times a second it would close the whole angle.
    void Steer(Vector3 motion, float turnRate) const;

private:
    Ref<CharacterController> _characterController;
};

/// Steers the player.
class PlayerControllerControllableComponent final : public ASteeringComponent {
public:
    void Move(Vector3 velocity) const;
    void ConfigureMovingAnimationComponent(Ref<MovingAnimationComponent> component) {
        _animation = std::move(component);
    }

private:
    Ref<MovingAnimationComponent> _animation;
};

/// Steers the heron.
class HunterControllerControllableComponent final : public ASteeringComponent {
public:
    void Move(Vector3 velocity) const;
    void Describe(Fields& fields) override;

private:
    Ref<HunterAnimationComponent> _animation;
};

} // namespace game
