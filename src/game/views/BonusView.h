#pragma once

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioSourceExtension.h"

namespace game {

/// A key, which bobs in its place until the player takes it along.
class IBonusView {
public:
    virtual ~IBonusView() = default;
    virtual SceneObject& Transform() const = 0;
    /// Where the player stands to take it.
    virtual BoxCollider& GetBoxCollider() const = 0;
    /// The part that bobs.
    virtual SceneObject& AnimatedObject() const = 0;
    /// Snaps it onto its new parent.
    virtual void PlaySFXCollectAndResetTransforms() = 0;
};

class BonusView final : public Component, public IBonusView {
public:
    SceneObject& Transform() const override { return Owner(); }
    BoxCollider& GetBoxCollider() const override { return *_boxCollider; }
    SceneObject& AnimatedObject() const override { return *_animatedObject; }
    void PlaySFXCollectAndResetTransforms() override;

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    Ref<BoxCollider> _boxCollider;
    Ref<SceneObject> _animatedObject, _keyModel;
    Speaker _speaker;
    Tween _bobbing;
};

} // namespace game
