/*
 * Passes a character's changes on: a disguise goes to the disguise component, with a puff, and a
 * costume to the plugged-in model. PlugIn has to come before any costume change, because those
 * calls go through _subview, which is empty until then.
 */
#include "game/views/CharacterView.h"

#include "engine/assets/Fields.h"
#include "game/views/LevelView.h"

namespace game {

void ACharacterView::SubscribeOnDisguising(IDisguisingModel& disguisingModel) {
    // AddTo ties the subscription to this component, so that the captured pointer is not used once
    // the component is gone.
    disguisingModel.IsDisguised().Subscribe([this](bool isDisguised) { OnDisguiseChanged(isDisguised); }).AddTo(*this);
}

void ACharacterView::OnDisguiseChanged(bool isDisguised) {
    PlayPuffVFXAndSFX();
    Disguise().ChangeDisguisedState(isDisguised);
}

void ACharacterView::UnparentVFXAndPlayPuff() {
    // Detached before it plays, so that the puff no longer moves or vanishes with the character.
    DetachToLevel(_puffVFX->Owner());
    PlayPuffVFXAndSFX();
}

void ACharacterView::EnableNonDisguizedObject() {
    PlayPuffVFXAndSFX();
    Disguise().EnableNonDisguizedObject();
}

void ACharacterView::OnChangedCostume(const CostumeData& costumeData) {
    _subview->GetCharacterCostumeHandler().ChangeCostume(costumeData);
}

void ACharacterView::OnChangedDonutCostume(const DonatCostumeData& costumeData) {
    _subview->CharacterDonutCostumeHandler().ChangeCostume(costumeData);
}

void ACharacterView::PlugIn(Ref<CharacterSubview> subview) {
    _subview = std::move(subview);
    // Reads the member from here on, as the argument has been moved from.
    Disguise().SetNonDisguisedObject(_subview->Owner());
    Disguise().ConfigureFromSubview(_subview->ModelsBottom(), _subview->PartsComponent());
}

void ACharacterView::Describe(Fields& fields) {
    fields.Required("disguisedComponent", _disguisedComponent);
    fields.Required("puffVFX", _puffVFX);
}

} // namespace game
