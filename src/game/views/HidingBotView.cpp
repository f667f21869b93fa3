/*
 * Shows what befalls a friend: being found by the heron, being caged and being let out.
 * ConfigureSubview has to run first, since the effects and animations here are reached through
 * Subview().
 */
#include "game/views/HidingBotView.h"

#include "engine/assets/Fields.h"

namespace game {

namespace {
const DataTypes<CageView, HidingBotView> kDataTypes;
}

void CageView::Describe(Fields& fields) {
    fields.Required("triggerCollider", _triggerCollider);
}

void HidingBotView::ConfigureSubview(Ref<CharacterSubview> botSubview) {
    MovingAnimationComponent& animation = botSubview->GetMovingAnimationComponent();
    // Sounds are as loud from anywhere, so five friends' steps would drown the heron's.
    animation.MuteSteps();
    // The walker sets this component's speed when a walk starts and puts it back to 0 on arrival.
    _walker->ConfigureMovingAnimationComponent(animation);
    PlugIn(std::move(botSubview));
}

void HidingBotView::ActivateCage(bool state) {
    if (!state) {
        // Ends the effect that PlayOnFoundByHunterVFX started.
        Subview()->StartVFX().Stop();
        _cageBrokeVFX->Play();
    }
    _cageView->Owner().SetActive(state);
}

void HidingBotView::ResetDisguizedObject() {
    PlayPuffVFX();
    Disguise().ResetDisguisedItem();
}

void HidingBotView::PlayOnFoundByHunterVFX() {
    Disguise().EnableNonDisguizedObject();
    Subview()->StartVFX().Play();
    // Stills the animation alone; the agent's own speed is left as it was.
    Subview()->GetMovingAnimationComponent().SetSpeed(0);
}

void HidingBotView::Describe(Fields& fields) {
    ACharacterView::Describe(fields);
    fields.Required("nameText", _nameText);
    fields.Required("navMeshControllableComponent", _walker);
    fields.Required("cageBrokeVFX", _cageBrokeVFX);
    fields.Required("cageView", _cageView);
}

} // namespace game
