#pragma once

#include "engine/physics/Collider.h"
#include "game/costumes/CharacterDonatCostumeHandler.h"
#include "game/models/ModelFacets.h"
#include "game/saves/CostumeData.h"

namespace game {

class DisguisingItemView;
class IDetectionCameraView;

/// A character that can turn into an item.
class IDisguisingView {
public:
    virtual ~IDisguisingView() = default;
    virtual Ref<BoxCollider> DisguisedComponentCollider() const = 0;
    virtual MeshRenderer& GetDisguisedItemMeshRenderer() const = 0;
    /// Makes its item from a template, hidden for now.
    virtual void ConfigureDisguising(const Ref<DisguisingItemView>& item, bool withOutline) = 0;
    virtual void PlayPuffVFX() = 0;
    virtual void PlayPuffVFXAndSFX() = 0;
    /// Takes its item back from wherever it was thrown.
    virtual void ResetDisguizedObject() = 0;
    /// Follows the model's flag, from its present value on.
    virtual void SubscribeOnDisguising(IDisguisingModel& disguisingModel) = 0;
    /// A puff that outlasts the character.
    virtual void UnparentVFXAndPlayPuff() = 0;
};

/// An actor that finds its own way.
class INavMeshControllableView {
public:
    virtual ~INavMeshControllableView() = default;
    virtual Observable<> OnMovingComplete() const = 0;
    virtual void SetNavMeshStoppingDistance(float distance) = 0;
    virtual void SetSpeed(float speed) = 0;
    /// Walks to the model's desired position, now and whenever it changes.
    virtual void SubscribeOnChangeDesiredPosition(INavMeshControllableModel& model) = 0;
};

/// An actor that a finger can steer.
class IVelocityControllableView {
public:
    virtual ~IVelocityControllableView() = default;
    /// `velocity` is this frame's displacement.
    virtual void MoveByMotion(Vector3 velocity) = 0;
};

/// A character that cameras can see.
class IDetectableView {
public:
    using Sighting = ReactiveCommand<Ref<IDetectionCameraView>>;

    virtual ~IDetectableView() = default;
    /// While set, static cameras do not report it again.
    virtual bool IsOnCameraDetectionCooldown() const = 0;
    virtual void SetIsOnCameraDetectionCooldown(bool value) = 0;
    virtual const Sighting& OnDetectedByStaticCamera() const = 0;
    virtual const Sighting& OnDetectedByHunterCamera() const = 0;
    /// Its item; null before it has one.
    virtual SceneObject* DisguisedComponentTransform() const = 0;
};

/// Something that the hunter can pick up.
class IHunterInteractableView {
public:
    virtual ~IHunterInteractableView() = default;
    virtual SceneObject& Transform() const = 0;
    virtual bool IsFounded() const = 0;
    virtual void SetIsFounded(bool value) = 0;
    virtual bool IsBot() const = 0;
    virtual void PlayOnFoundByHunterVFX() = 0;
    /// Lets go of the item that is to be thrown; null if there is none.
    virtual SceneObject* UnparentAndGetDisguisedItemTransform() = 0;
    /// Shows whoever was under the item.
    virtual void EnableNonDisguizedObject() = 0;
    virtual void EnableOutline(bool state) = 0;
};

/// A character that can be dressed.
class ICostumable {
public:
    virtual ~ICostumable() = default;
    virtual void OnChangedCostume(const CostumeData& costumeData) = 0;
    virtual void OnChangedDonutCostume(const DonatCostumeData& costumeData) = 0;
};

} // namespace game
