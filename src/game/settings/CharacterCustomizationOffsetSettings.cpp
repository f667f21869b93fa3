/*
 * Reads the hat corrections from the assets, with limits on each pose, and finds the one for a
 * given character and costume.
 */
#include "game/settings/CharacterCustomizationOffsetSettings.h"

#include "engine/assets/Fields.h"
#include "game/settings/Limits.h"

namespace game {

void CustomizationOffsetData::Describe(Fields& fields) {
    fields("Position", position, NumberRange::AtLeast(-10).UpTo(10));
    fields("Rotation", rotation, limits::kAngle);
    // Zero is excluded, as it would flatten the hat to nothing.
    fields("Scale", scale, NumberRange::Above(0).UpTo(10));
}

void CharacterCustomizationOffsetDatas::Describe(Fields& fields) {
    fields.Required("CharacterType", characterType);
    fields("DefaultData", defaultData);
    fields.Required("CostumeID", costumeID, limits::kCount);
}

const CharacterCustomizationOffsetDatas*
CharacterCustomizationOffsetSettings::GetDatasForCharacter(ECharacterType characterType, int costumeID) const {
    // Both parts must match. If a pair is listed twice, the first entry wins. The result points
    // into _characterDatas and lasts only while that list is unchanged.
    const auto entry = std::ranges::find_if(_characterDatas, [&](const CharacterCustomizationOffsetDatas& each) {
        return each.characterType == characterType && each.costumeID == costumeID;
    });
    return entry == _characterDatas.end() ? nullptr : &*entry;
}

void CharacterCustomizationOffsetSettings::Describe(Fields& fields) {
    fields("characterDatas", _characterDatas);
}

} // namespace game
