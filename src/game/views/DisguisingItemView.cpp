/*
 * Scales the body under an item and lifts the item's model in step with it. Both the animated
 * change and the immediate one go through a single setter, so legs and model cannot drift apart.
 * Any transition still running is completed before the next begins.
 */
#include "game/views/DisguisingItemView.h"

#include "engine/assets/Fields.h"

namespace game {

namespace {
const DataTypes<DisguisingItemView> kDataTypes;
}

void DisguisingItemView::SetDogBody(Ref<SceneObject> body, float legsHeight) {
    _dogBody = std::move(body);
    _legsHeight = legsHeight;
}

void DisguisingItemView::ActivateMovingPart(bool state, std::function<void()> onComplete,
                                            std::function<void()> onHalfComplete) {
    KillTween();
    _sequence = tween::Sequence(*this).Append(tween::To(*this, &DisguisingItemView::BodyScale,
                                                        &DisguisingItemView::SetBodyScale, state ? 1.0f : 0.0f,
                                                        kTransitionSeconds));
    // A shrink reports through the completion handler, which also runs when it is finished early;
    // a growth uses callbacks placed in the sequence. The half-way action is ignored when
    // shrinking.
    if (!state) {
        _sequence.OnComplete(std::move(onComplete));
        return;
    }
    if (onHalfComplete)
        _sequence.InsertCallback(kTransitionSeconds / 2, std::move(onHalfComplete));
    if (onComplete)
        _sequence.AppendCallback(std::move(onComplete));
}

void DisguisingItemView::ForceActivateMovingPart(bool state) {
    KillTween();
    SetBodyScale(state ? 1 : 0);
}

void DisguisingItemView::SetBodyScale(float scale) const {
    if (_dogBody)
        _dogBody->SetLocalScale(scale);
    // With legs of 0.4 metres, a body at half scale puts the model 0.2 metres up.
    _meshRenderer->Owner().SetLocalPosition(kUp * _legsHeight * scale);
}

void DisguisingItemView::Describe(Fields& fields) {
    fields.Required("meshRenderer", _meshRenderer);
    fields.Required("outline", _outline);
}

} // namespace game
