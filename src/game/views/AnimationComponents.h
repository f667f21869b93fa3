#pragma once

#include "engine/animation/Animator.h"
#include "game/audio/AudioSourceExtension.h"

namespace game {

/// Drives the animator of somebody who walks, and sounds the steps that its clips call for.
class AWalkerAnimationComponent : public Component {
public:
    void PlayStepSoundAnimationEvent() const { _speaker.Play(_speaker.Sounds().StepSoundData()); }
    void MuteSteps() { _speaker.Mute(); }
    Animator& GetAnimator() const { return *_animator; }

protected:
    void DescribeWalker(Fields& fields, std::string_view animatorKey);
    void Awake() override;

private:
    Ref<Animator> _animator;
    Speaker _speaker;
};

/// Animates one of the six animals.
class MovingAnimationComponent final : public AWalkerAnimationComponent {
public:
    /// Metres a second.
    void SetSpeed(float speed) const { GetAnimator().SetFloat("Speed", speed); }
    void SetWavingTrigger() const { GetAnimator().SetTrigger("Waving"); }
    /// The variants run from 1 to 8; any other id takes the nearest.
    void PlaySpecialIdle(int id) const;

    void Describe(Fields& fields) override { DescribeWalker(fields, "playerAnimator"); }

private:
    void Awake() override;
};

/// Animates the heron.
class HunterAnimationComponent final : public AWalkerAnimationComponent {
public:
    /// `speed` is in metres a second; 0 keeps the last.
    void SetWalking(bool isWalkingActive, float speed = 0) const;
    void PlayPickingUp() const { GetAnimator().SetTrigger("IsPickingUp"); }

    void Describe(Fields& fields) override { DescribeWalker(fields, "animator"); }
};

} // namespace game
