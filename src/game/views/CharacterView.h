/*
 * Gives the player and the bots one base that answers the disguise, detection, hunter and costume
 * interfaces. Disguise calls go on to the DisguisedComponent and costume calls to the
 * CharacterSubview, which is plugged in later; the flags and the two sightings live here. A
 * derived view calls PlugIn with its model before costumes are changed.
 */
#pragma once

#include "game/views/CharacterSubview.h"
#include "game/views/DisguisedComponent.h"
#include "game/views/ViewFacets.h"

namespace game {

/// All that the player and the bots can both do.
class ICharacterView : public IDisguisingView,
                       public INavMeshControllableView,
                       public IDetectableView,
                       public IHunterInteractableView,
                       public ICostumable {};

/// What the player and the bots share: a character model that is plugged in, a disguise, and a puff between the two.
class ACharacterView : public Component, public virtual ICharacterView {
public:
    Ref<BoxCollider> DisguisedComponentCollider() const override { return Disguise().GetBoxCollider(); }
    MeshRenderer& GetDisguisedItemMeshRenderer() const override {
        // Needs the disguise to hold an item already, since that item is dereferenced here.
        return Disguise().GetDisguisingItemView()->GetMeshRenderer();
    }
    void ConfigureDisguising(const Ref<DisguisingItemView>& item, bool withOutline) override {
        Disguise().Configure(item, withOutline);
    }
    void PlayPuffVFX() override { _puffVFX->Play(); }
    void PlayPuffVFXAndSFX() override { _puffVFX->Play(); }
    void SubscribeOnDisguising(IDisguisingModel& disguisingModel) override;
    void UnparentVFXAndPlayPuff() override;

    bool IsOnCameraDetectionCooldown() const override { return _isOnCameraDetectionCooldown; }
    // A plain flag: no time is counted here, so whoever sets it also has to clear it.
    void SetIsOnCameraDetectionCooldown(bool value) override { _isOnCameraDetectionCooldown = value; }
    // Static and hunter cameras have a sighting each, so that a listener can tell which kind saw
    // the character.
    const Sighting& OnDetectedByStaticCamera() const override { return _onDetectedByStaticCamera; }
    const Sighting& OnDetectedByHunterCamera() const override { return _onDetectedByHunterCamera; }
    // A pointer, where Transform returns a reference, so callers have to allow for null.
    SceneObject* DisguisedComponentTransform() const override { return Disguise().GetDisguisedItemTransform(); }

    SceneObject& Transform() const override { return Owner(); }
    bool IsFounded() const override { return _isFounded; }
    void SetIsFounded(bool value) override { _isFounded = value; }
    SceneObject* UnparentAndGetDisguisedItemTransform() override {
        return Disguise().UnparentAndGetDisguisedItemTransform();
    }
    void EnableNonDisguizedObject() override;
    // Does nothing unless a derived view overrides it.
    void EnableOutline(bool) override {}

    void OnChangedCostume(const CostumeData& costumeData) override;
    void OnChangedDonutCostume(const DonatCostumeData& costumeData) override;

    /// Empty until a model is plugged in.
    const Ref<CharacterSubview>& Subview() const { return _subview; }

    void Describe(Fields& fields) override;

protected:
    // Takes a model, not an empty reference, because it is dereferenced at once. A later call
    // replaces the former model and sets up the disguise for the new one.
    void PlugIn(Ref<CharacterSubview> subview);
    // Runs on each value that the disguising model reports. An override that does not call this
    // one loses both the puff and the switch of the disguise.
    virtual void OnDisguiseChanged(bool isDisguised);
    DisguisedComponent& Disguise() const { return *_disguisedComponent; }

private:
    Ref<DisguisedComponent> _disguisedComponent;
    Ref<ParticleEffect> _puffVFX;
    Ref<CharacterSubview> _subview;
    Sighting _onDetectedByStaticCamera, _onDetectedByHunterCamera;
    bool _isFounded = false;
    bool _isOnCameraDetectionCooldown = false;
};

} // namespace game
