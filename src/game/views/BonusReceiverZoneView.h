/*
 * Gives the hand-in mat an interface through which others reach its trigger and its object, switch
 * it off and set off the decoy effect.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "game/audio/AudioSourceExtension.h"

namespace game {

/// The mat where keys and freed friends are handed in.
class IBonusReceiverZoneView {
public:
    virtual ~IBonusReceiverZoneView() = default;
    virtual Collider& TriggerEvents() const = 0;
    virtual SceneObject& Transform() const = 0;
    // Switches off the whole scene object, not just the trigger; nothing here turns it on again.
    virtual void Deactivate() = 0;
    virtual void PlayDecoySFXandVFX() = 0;
};

class BonusReceiverZoneView final : public Component, public IBonusReceiverZoneView {
public:
    // Dereferences a reference that Describe fills, so ask for it only afterwards.
    Collider& TriggerEvents() const override { return *_trigger; }
    SceneObject& Transform() const override { return Owner(); }
    void Deactivate() override { Owner().SetActive(false); }
    void PlayDecoySFXandVFX() override;

    void Describe(Fields& fields) override;

private:
    Ref<Collider> _trigger;
    Speaker _speaker;
    Ref<ParticleEffect> _decoyVFX;
};

} // namespace game
