#pragma once

#include "game/costumes/CharacterDonatCostumeHandler.h"

namespace game {

/// The paid outfits of one character.
struct DonatCharacterData {
    ECharacterType characterType = ECharacterType::Orvik;
    std::vector<DonatCostumeData> donutCostumeDatas;

    void Describe(Fields& fields);
};

/// The models of the paid outfits.
class IPurchasesDatabase {
public:
    virtual ~IPurchasesDatabase() = default;
    /// The empty record if that character has no such outfit.
    virtual DonatCostumeData GetCostumeData(ECharacterType characterType, EDonatCostumeType costumeType) const = 0;
};

class PurchasesDatabase final : public IPurchasesDatabase {
public:
    DonatCostumeData GetCostumeData(ECharacterType characterType, EDonatCostumeType costumeType) const override;

    void Describe(Fields& fields);
    void Validate() const;

private:
    const DonatCharacterData& Of(ECharacterType characterType) const;

    std::vector<DonatCharacterData> _donatCharacterDatas;
};

} // namespace game
