/*
 * Lets the hunter treat a plain item like a hiding place: it remembers whether it was found and
 * takes no part in disguises, outlines or effects.
 */
#pragma once

#include "game/views/ViewFacets.h"

namespace game {

/// An item with nobody in it.
class IOrdinaryItemView : public IHunterInteractableView {};

class OrdinaryItemView final : public Component, public IOrdinaryItemView {
public:
    SceneObject& Transform() const override { return Owner(); }
    bool IsFounded() const override { return _isFounded; }
    void SetIsFounded(bool value) override { _isFounded = value; }
    bool IsBot() const override { return false; }
    void PlayOnFoundByHunterVFX() override {}
    // Nothing has to be unparented, as the item is its own disguise.
    SceneObject* UnparentAndGetDisguisedItemTransform() override { return &Owner(); }
    void EnableNonDisguizedObject() override {}
    void EnableOutline(bool) override {}

private:
    bool _isFounded = false;
};

} // namespace game
