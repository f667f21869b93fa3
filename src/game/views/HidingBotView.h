#pragma once

#include "engine/ui/Text.h"
#include "game/views/CharacterView.h"
#include "game/views/NavMeshComponents.h"

namespace game {

/// The cage round a friend who has been caught.
class CageView final : public Component {
public:
    /// Where the player stands to open it.
    SphereCollider& TriggerCollider() const { return *_triggerCollider; }

    void Describe(Fields& fields) override;

private:
    Ref<SphereCollider> _triggerCollider;
};

/// One of the player's friends in the scene.
class IHidingBotView : public virtual ICharacterView {
public:
    virtual Text& NameText() const = 0;
    virtual CageView& Cage() const = 0;
    virtual void SetNavMeshSpeed(float speed) = 0;
    virtual void ActivateNavMeshAgent(bool state) = 0;
    /// Plugs in a character model, which the caller has made a child of this view.
    virtual void ConfigureSubview(Ref<CharacterSubview> botSubview) = 0;
    /// Gives its disguise the walking or the standing form.
    virtual void OnMoving(bool state) = 0;
    virtual void ActivateCage(bool state) = 0;
    virtual void PlayWaving() = 0;
};

class HidingBotView final : public ACharacterView, public IHidingBotView {
public:
    Text& NameText() const override { return *_nameText; }
    CageView& Cage() const override { return *_cageView; }
    void SetNavMeshSpeed(float speed) override { _walker->GetNavMeshAgent().SetSpeed(speed); }
    void ActivateNavMeshAgent(bool state) override { _walker->GetNavMeshAgent().SetEnabled(state); }
    void ConfigureSubview(Ref<CharacterSubview> botSubview) override;
    void OnMoving(bool state) override { Disguise().ActivateMovingPart(state); }
    void ActivateCage(bool state) override;
    void PlayWaving() override { Subview()->GetMovingAnimationComponent().SetWavingTrigger(); }

    void ResetDisguizedObject() override;

    Observable<> OnMovingComplete() const override { return _walker->OnMoveComplete(); }
    void SetNavMeshStoppingDistance(float distance) override { _walker->SetStoppingDistance(distance); }
    void SetSpeed(float speed) override { SetNavMeshSpeed(speed); }
    void SubscribeOnChangeDesiredPosition(INavMeshControllableModel& model) override { _walker->Follow(model); }

    bool IsBot() const override { return true; }
    void PlayOnFoundByHunterVFX() override;

    void Describe(Fields& fields) override;

private:
    Ref<Text> _nameText;
    Ref<NavMeshControllableComponent> _walker;
    Ref<ParticleEffect> _cageBrokeVFX;
    Ref<CageView> _cageView;
};

} // namespace game
