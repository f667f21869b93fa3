/*
 * Moves a character between its plain look, a standing disguise and a walking one. The item view
 * scales the body, while this component resizes the collider, shows or hides the models' bottom
 * and decides what the item hangs from: the character when standing, a bone when walking. The body
 * and the subview's parts must be set before they are used, and Configure must come before any
 * change of form.
 */
#include "game/views/DisguisedComponent.h"

#include "engine/assets/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "game/costumes/CharacterCostumeOffseterComponent.h"
#include "game/settings/Limits.h"
#include "game/views/LevelView.h"

namespace game {

namespace {
const DataTypes<DisguisedComponent> kDataTypes;
}

void DisguisedComponent::Configure(const Ref<DisguisingItemView>& item, bool withOutline) {
    KillTweens(false); // The earlier item must not go on scaling the body.
    _item = Instantiate(item, Owner().Position(), Owner().Rotation(), &Owner());
    _item->ActivateOutline(withOutline);
    // The item gets its own reference to the body, so the body has to be set before this, and a
    // later replacement reaches the item only through another Configure.
    _item->SetDogBody(_nonDisguisedObject, _legsHeight);
    _item->Owner().SetActive(false);
    _boxCollider = _item->Owner().RequireComponent<BoxCollider>();
    // The walking size is worked out from this stored size, not the current one: a height of 1
    // becomes 0.5 however often the character stands up.
    _startColliderSize = _boxCollider->Size();
}

void DisguisedComponent::ConfigureFromSubview(Ref<SceneObject> botModelsBottom,
                                              Ref<CharacterCostumeOffseterComponent> botDisguisingParts) {
    _modelsBottom = std::move(botModelsBottom);
    _characterDisguisingPartsPositions = std::move(botDisguisingParts);
}

void DisguisedComponent::ChangeDisguisedState(bool isDisguised) {
    ShowModelsBottom(true);
    if (!_item)
        return;
    // Going into disguise shrinks the body under the shown item; leaving it grows the body back
    // while the item is hidden. The walking flag is left as it was.
    _item->ActivateMovingPart(!isDisguised);
    _item->Owner().SetActive(isDisguised);
}

void DisguisedComponent::ActivateMovingPart(bool activate, std::function<void()> onComplete) {
    if (!HasItem() || activate == _activated)
        return;
    _activated = activate;
    // The sitting path calls this without a check, and calling an empty std::function throws.
    if (!onComplete)
        onComplete = [] {};
    if (activate)
        StandUp(std::move(onComplete));
    else
        SitDown(std::move(onComplete));
}

void DisguisedComponent::StandUp(std::function<void()> onHalfWay) {
    _boxCollider->SetSize(_startColliderSize / 2.0f);
    // Asked again at the end of the transition, because the item may have been taken away during
    // that half second.
    const auto pickUp = [this] {
        if (HasItem())
            HangOnBone();
    };
    // The item's view takes the end action first and the half-way one second, so the caller hears
    // back at 0.25 seconds and the item moves to the bone at 0.5.
    _item->ActivateMovingPart(true, pickUp, std::move(onHalfWay));
    ShowModelsBottom(false); // Last, since a shrink that was cut short shows it.
}

void DisguisedComponent::SitDown(std::function<void()> onComplete) {
    _boxCollider->SetSize(_startColliderSize);
    // The bone leaves the item somewhere in its bob and sway, from where it settles.
    SceneObject& item = _item->Owner();
    // Must come before the tweens: their zero target is local, and has to mean the character's
    // pose, not the bone's.
    item.SetParent(Owner());
    tween::LocalMove(item, kZero, DisguisingItemView::kTransitionSeconds);
    tween::LocalRotate(item, kZero, DisguisingItemView::kTransitionSeconds);
    _item->ActivateMovingPart(false, [this, onComplete = std::move(onComplete)] {
        ShowModelsBottom(true);
        onComplete();
    });
}

void DisguisedComponent::ForceActivateMovingPart(bool state) {
    if (!HasItem())
        return;
    // Dropped unfinished, since the item's own forced change would complete it and so run the
    // callback of a shrink that the caller has overridden.
    _item->KillTween(false);
    _activated = state;
    if (state)
        _boxCollider->SetSize(_startColliderSize / 2.0f);
    _item->ForceActivateMovingPart(state);
    ShowModelsBottom(!state);
}

void DisguisedComponent::KillTweens(bool complete) const {
    if (_item)
        _item->KillTween(complete);
}

void DisguisedComponent::EnableNonDisguizedObject() const {
    // A transition still running would overwrite the full scale set below.
    KillTweens(false);
    _nonDisguisedObject->SetActive(true);
    _nonDisguisedObject->SetLocalScale(1);
    ShowModelsBottom(true);
}

void DisguisedComponent::ResetDisguisedItem() {
    _activated = false; // Whatever form it was caught in, it has to stand up anew.
    // Sitting down may still be moving the item towards zero under the character, which would
    // disturb its pose on the bone.
    tween::Kill(_item->Owner());
    _item->Owner().SetActive(true);
    HangOnBone();
}

SceneObject* DisguisedComponent::UnparentAndGetDisguisedItemTransform() const {
    SceneObject* item = GetDisguisedItemTransform();
    if (item) {
        // Those tweens work in local space, so they would go on dragging the item about under its
        // new parent.
        tween::Kill(*item);
        item->SetActive(true);
        DetachToLevel(*item);
    }
    return item;
}

void DisguisedComponent::HangOnBone() const {
    SceneObject& item = _item->Owner();
    item.SetParent(_characterDisguisingPartsPositions->BoneForDisguisedObject());
    item.SetLocalPose(kZero, kNoRotation, kOne);
}

void DisguisedComponent::ShowModelsBottom(bool shown) const {
    if (_modelsBottom)
        _modelsBottom->SetActive(shown);
}

void DisguisedComponent::Describe(Fields& fields) {
    fields("legsHeight", _legsHeight, limits::kLength);
}

} // namespace game
