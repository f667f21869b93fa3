/*
 * Looks up paid outfits in two steps, first the character's entry and then the outfit within it. A
 * missing character fails a requirement, whereas a missing outfit just gives an empty record.
 */
#include "game/settings/PurchasesDatabase.h"

#include "engine/assets/Fields.h"

namespace game {

void DonatCharacterData::Describe(Fields& fields) {
    fields.Required("CharacterType", characterType);
    fields("DonutCostumeDatas", donutCostumeDatas);
}

DonatCostumeData PurchasesDatabase::GetCostumeData(ECharacterType characterType, EDonatCostumeType costumeType) const {
    const auto& outfits = Of(characterType).donutCostumeDatas;
    const auto outfit = std::ranges::find(outfits, costumeType, &DonatCostumeData::costumeType);
    return outfit == outfits.end() ? DonatCostumeData() : *outfit;
}

const DonatCharacterData& PurchasesDatabase::Of(ECharacterType characterType) const {
    // The search stops at the first match, so a second entry for the same character is never
    // reached.
    const auto entry = std::ranges::find(_donatCharacterDatas, characterType, &DonatCharacterData::characterType);
    Require(entry != _donatCharacterDatas.end(), "donatCharacterDatas",
            fmt::format("an entry for {}", EnumName(characterType)));
    return *entry;
}

void PurchasesDatabase::Describe(Fields& fields) {
    fields.Required("donatCharacterDatas", _donatCharacterDatas);
}

void PurchasesDatabase::Validate() const {
    // Of is called for its check alone: one character without an entry fails the whole list.
    for (const ECharacterType type : EnumValues<ECharacterType>())
        Of(type);
}

} // namespace game
