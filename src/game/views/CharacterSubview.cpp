/*
 * Names the parts of an animal's model for the data. All seven are required, and the getters
 * dereference them without a test of their own, so call those only once the references are filled.
 */
#include "game/views/CharacterSubview.h"

#include "engine/assets/Fields.h"

namespace game {

namespace {
const DataTypes<CharacterSubview> kDataTypes;
}

void CharacterSubview::Describe(Fields& fields) {
    fields.Required("movingAnimationComponent", _movingAnimationComponent);
    fields.Required("startVFX", _startVFX);
    fields.Required("characterCostumeHandler", _characterCostumeHandler);
    fields.Required("modelsBottom", _modelsBottom);
    fields.Required("partsComponent", _partsComponent);
    fields.Required("bonusPosition", _bonusPosition);
    // This key belongs to the part that CharacterDonutCostumeHandler returns.
    fields.Required("characterModelsHandler", _characterModelsHandler);
}

} // namespace game
