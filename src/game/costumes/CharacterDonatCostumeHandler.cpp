/*
 * Dresses a character in a paid outfit by giving its top and bottom renderers the outfit's meshes.
 */
#include "game/costumes/CharacterDonatCostumeHandler.h"

#include "engine/assets/Fields.h"

namespace game {

namespace {
const DataTypes<CharacterDonatCostumeHandler> kDataTypes;
}

void DonatCostumeData::Describe(Fields& fields) {
    fields.Required("CostumeType", costumeType);
    fields.Required("CharacterModelsHandler", characterModelsHandler);
}

void CharacterDonatCostumeHandler::ChangeCostume(const DonatCostumeData& donatCostumeData) {
    // Without a models handler the current meshes stay. The costume type plays no part here.
    if (const auto& outfit = donatCostumeData.characterModelsHandler) {
        _top->SetMesh(outfit->Top().GetMesh());
        _bottom->SetMesh(outfit->Bottom().GetMesh());
    }
}

void CharacterDonatCostumeHandler::PlayMove(bool state) {
    // The animator is optional; without one the call does nothing.
    if (_animator)
        _animator->SetBool("Moving", state);
}

void CharacterDonatCostumeHandler::Describe(Fields& fields) {
    fields("animator", _animator);
    fields.Required("top", _top);
    fields.Required("bottom", _bottom);
}

} // namespace game
