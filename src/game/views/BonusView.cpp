/*
 * Bobs a key until it is collected, then stops the bob, resets the poses and plays the pick-up
 * sound. The key needs its new parent before that call, since the reset goes to the local zero of
 * whichever parent it has then.
 */
#include "game/views/BonusView.h"

#include "engine/assets/Fields.h"
#include "engine/tween/TransformTweens.h"

namespace game {

namespace {

const DataTypes<BonusView> kDataTypes;

constexpr float kBobHeight = 1;
constexpr float kBobSeconds = 0.8f;

} // namespace

void BonusView::Awake() {
    _bobbing = tween::LocalMove(*_animatedObject, EAxis::Y, kBobHeight, kBobSeconds)
                   .SetEase(EEase::InOutSine)
                   .SetLoops(kEndlessLoops, ELoop::Yoyo);
}

void BonusView::PlaySFXCollectAndResetTransforms() {
    // Killed before the reset, or the endless tween would go on moving the animated part away from
    // zero.
    _bobbing.Kill();
    Owner().SetLocalPose(kZero, kNoRotation, kOne);
    // Unlike the owner, whose scale becomes 1, the two parts keep the scale they have.
    for (SceneObject* part : {_animatedObject.Get(), _keyModel.Get()})
        part->SetLocalPose(kZero, kNoRotation, part->LocalScale());
    _speaker.Play(_speaker.Sounds().KeyPickUpSoundData());
}

void BonusView::Describe(Fields& fields) {
    fields.Required("boxCollider", _boxCollider);
    fields.Required("animatedObject", _animatedObject);
    fields.Required("keyModel", _keyModel);
    _speaker.AddFields(fields);
}

} // namespace game
