#pragma once

#include "engine/physics/Collider.h"
#include "game/views/DisguisingItemView.h"

namespace game {

class CharacterCostumeOffseterComponent;

/// Turns a character into an item and back. A disguise has two forms: standing, with the body shrunk away, and
/// walking, with legs under the item and half the collider.
class DisguisedComponent final : public Component {
public:
    /// Makes a hidden item from the template. An earlier item is forgotten, and stays as it was.
    void Configure(const Ref<DisguisingItemView>& item, bool withOutline);
    void ConfigureFromSubview(Ref<SceneObject> botModelsBottom,
                              Ref<CharacterCostumeOffseterComponent> botDisguisingParts);

    void ChangeDisguisedState(bool isDisguised);
    /// Changes to the walking form, reporting half-way, or to the standing one, reporting at the end.
    /// Asked for the form that it already has, it does nothing and never reports.
    void ActivateMovingPart(bool activate, std::function<void()> onComplete = {});
    void ForceActivateMovingPart(bool state);
    bool IsWalkingForm() const { return _activated; }
    void KillTweens(bool complete) const;

    /// Shows the whole character, and leaves the item alone.
    void EnableNonDisguizedObject() const;
    /// Hangs the item back on the bone that carries it.
    void ResetDisguisedItem();
    /// Hands the item over to the level. Both give null before Configure.
    SceneObject* UnparentAndGetDisguisedItemTransform() const;
    SceneObject* GetDisguisedItemTransform() const { return _item ? &_item->Owner() : nullptr; }

    const Ref<DisguisingItemView>& GetDisguisingItemView() const { return _item; }
    const Ref<BoxCollider>& GetBoxCollider() const { return _boxCollider; }
    void SetNonDisguisedObject(Ref<SceneObject> body) { _nonDisguisedObject = std::move(body); }

    void Describe(Fields& fields) override;

private:
    /// Not once the hunter has taken it: no change of form may pull it out of his hand.
    bool HasItem() const { return _item && _item->Owner().IsInside(Owner()); }
    void StandUp(std::function<void()> onHalfWay);
    void SitDown(std::function<void()> onComplete);
    void HangOnBone() const;
    void ShowModelsBottom(bool shown) const;

    float _legsHeight = 0; // Metres.
    Ref<SceneObject> _nonDisguisedObject;
    Ref<SceneObject> _modelsBottom;
    Ref<CharacterCostumeOffseterComponent> _characterDisguisingPartsPositions;
    Ref<DisguisingItemView> _item;
    Ref<BoxCollider> _boxCollider;
    Vector3 _startColliderSize = kZero;
    bool _activated = false;
};

} // namespace game
