/*
 * Builds the tweens that show and hide a target, through the alpha of its CanvasGroup or through
 * its local scale. Show and Hide set an end state directly, and the fades call the opposite one to
 * set their starting point. The methods are const and keep nothing about a target, so one
 * animation can serve several.
 */
#include "framework/panels/UIAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace framework {
namespace {

const DataTypes<FadeUIAnimation, ScaleUIAnimation> kDataTypes;

CanvasGroup& GroupOf(SceneObject& target) {
    return target.GetOrAddComponent<CanvasGroup>();
}

} // namespace

void ScriptableUIAnimation::Describe(Fields& fields) {
    // Seconds: a screen that takes longer than that to come or go looks stuck.
    constexpr auto kDuration = NumberRange::AtLeast(0).UpTo(10);
    fields("hideDuration", _hideDuration, kDuration);
    fields("showDuration", _showDuration, kDuration);
    fields("ease", _ease);
}

void FadeUIAnimation::Show(SceneObject& target) const {
    GroupOf(target).SetAlpha(1);
}

void FadeUIAnimation::Hide(SceneObject& target) const {
    GroupOf(target).SetAlpha(0);
}

Tween FadeUIAnimation::ShowAnimation(SceneObject& target) const {
    // Without this, a fade that begins at alpha 0.4 would cover only 0.4 to 1 in the full
    // _showDuration.
    Hide(target);
    return tween::Fade(GroupOf(target), 1, _showDuration).SetEase(_ease).SetClock(EClock::Unscaled);
}

Tween FadeUIAnimation::HideAnimation(SceneObject& target) const {
    Show(target);
    return tween::Fade(GroupOf(target), 0, _hideDuration).SetEase(_ease).SetClock(EClock::Unscaled);
}

Tween ScaleUIAnimation::ShowAnimation(SceneObject& target) const {
    target.SetLocalScale(0);
    return tween::Scale(target, _showScale, _showDuration).SetEase(_ease);
}

Tween ScaleUIAnimation::HideAnimation(SceneObject& target) const {
    // Starts from the current scale: a target at 0.5 shrinks from 0.5 to _hideScale.
    return tween::Scale(target, _hideScale, _hideDuration).SetEase(_ease);
}

void ScaleUIAnimation::Describe(Fields& fields) {
    // This override replaces the base one, so the durations and the ease are listed only through
    // this call.
    ScriptableUIAnimation::Describe(fields);
    fields("showScale", _showScale, engine::limits::kFactor);
    fields("hideScale", _hideScale, engine::limits::kFactor);
}

} // namespace framework
