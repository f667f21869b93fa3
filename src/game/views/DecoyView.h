/*
 * Splits a decoy into a view that makes the noise and a subview that gives access to the collider
 * of the chosen model. The view does not find its subview itself: other code hands it in.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "game/audio/AudioSourceExtension.h"

namespace game {

/// One of the models that a decoy can have.
class DecoySubview final : public Component {
public:
    BoxCollider& GetBoxCollider() const { return *_boxCollider; }

    void Describe(Fields& fields) override;

private:
    Ref<BoxCollider> _boxCollider;
};

/// A prop that makes a noise when somebody walks into it.
class IDecoyView {
public:
    virtual ~IDecoyView() = default;
    virtual SceneObject& Transform() const = 0;
    virtual const Ref<DecoySubview>& GetDecoySubview() const = 0;
    virtual void SetDecoySubview(Ref<DecoySubview> subview) = 0;
    virtual void PlayNoiseVFXAndSFX() = 0;
};

class DecoyView final : public Component, public IDecoyView {
public:
    SceneObject& Transform() const override { return Owner(); }
    const Ref<DecoySubview>& GetDecoySubview() const override { return _subview; }
    // Replaces the reference alone; nothing here hides or destroys the earlier subview.
    void SetDecoySubview(Ref<DecoySubview> subview) override { _subview = std::move(subview); }
    void PlayNoiseVFXAndSFX() override;

    void Describe(Fields& fields) override;

private:
    Ref<ParticleEffect> _noiseVFX;
    Speaker _speaker;
    // Not among the described fields, so it stays null until the setter is called, and callers of
    // the getter must allow for that.
    Ref<DecoySubview> _subview;
};

} // namespace game
