#include "game/views/AnimationComponents.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"

namespace game {

namespace {

const DataTypes<MovingAnimationComponent, HunterAnimationComponent> kDataTypes;

constexpr int kIdleVariants = 8;
constexpr float kIdleFade = 0.25f; // A share of the clip.
constexpr int kLatestIdleStart = 9; // Seconds.
constexpr float kSpeedDivider = 4.3f; // The speed at which the heron's walk is true.

} // namespace

void AWalkerAnimationComponent::DescribeWalker(Fields& fields, std::string_view animatorKey) {
    fields.Required(animatorKey, _animator);
    _speaker.AddFields(fields);
}

void AWalkerAnimationComponent::Awake() {
    _animator->OnEvent("PlayStepSoundAnimationEvent").Subscribe([this] { PlayStepSoundAnimationEvent(); }).AddTo(*this);
}

void MovingAnimationComponent::Awake() {
    AWalkerAnimationComponent::Awake();
    // So that friends who stand together do not breathe in step.
    GetAnimator().Play("Idle", static_cast<float>(Random().Range(0, kLatestIdleStart + 1)));
}

void MovingAnimationComponent::PlaySpecialIdle(int id) const {
    GetAnimator().CrossFade(fmt::format("IdleV{}", std::clamp(id, 1, kIdleVariants)), kIdleFade);
}

void HunterAnimationComponent::SetWalking(bool isWalkingActive, float speed) const {
    if (speed != 0)
        GetAnimator().SetFloat("Speed", speed / kSpeedDivider);
    GetAnimator().SetBool("IsWalking", isWalkingActive);
}

} // namespace game
