/*
 * Separates what other code may ask of a collectable from the component that implements it. The
 * shared base owns the collider, the type and the collected event, while the coin adds its
 * renderer and its exit. Subscribers get the event as an observable, and the base alone emits it.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/Enums.h"
#include "game/audio/AudioSourceExtension.h"

namespace game {

class IPlayerView;

/// Something that the player picks up by walking into it.
class ICollectableView {
public:
    virtual ~ICollectableView() = default;
    virtual BoxCollider& GetBoxCollider() const = 0;
    virtual ECollectableType Type() const = 0;
    virtual SceneObject& Transform() const = 0;
    virtual Observable<Ref<IPlayerView>> OnCollected() const = 0;
};

// The interface is a virtual base here and in ICoinView, so CoinView holds it once and these
// overrides also serve callers that hold an ICoinView.
class ACollectableView : public Component, public virtual ICollectableView {
public:
    BoxCollider& GetBoxCollider() const override { return *_boxCollider; }
    ECollectableType Type() const override { return _type; }
    SceneObject& Transform() const override { return Owner(); }
    Observable<Ref<IPlayerView>> OnCollected() const override { return _onCollected; }

    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    Subject<Ref<IPlayerView>> _onCollected;
    ECollectableType _type = ECollectableType::Coin;
    Ref<BoxCollider> _boxCollider;
};

/// A collectable that leaps up and vanishes.
class ICoinView : public virtual ICollectableView {
public:
    virtual MeshRenderer& GetMeshRenderer() const = 0;
    /// It destroys itself at the end.
    virtual void PlayFadeAnimationAndSFX() = 0;
};

class CoinView final : public ACollectableView, public ICoinView {
public:
    // Searched for on each call and dereferenced at once, so the coin needs a renderer among its
    // children.
    MeshRenderer& GetMeshRenderer() const override { return *Owner().GetComponentInChildren<MeshRenderer>(); }
    void PlayFadeAnimationAndSFX() override;

    void Describe(Fields& fields) override;

private:
    Speaker _speaker;
    // May be null: the coin then rises and chimes without the jump.
    Ref<Animator> _animator;
    // Kept so that another call can end the earlier run before it starts its own.
    Tween _sequence;
};

} // namespace game
