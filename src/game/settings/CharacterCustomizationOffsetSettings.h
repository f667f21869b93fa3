#pragma once

#include "game/Enums.h"
#include "game/Prelude.h"

namespace game {

/// Where a hat sits, relative to the hat point.
struct CustomizationOffsetData {
    Vector3 position = kZero;
    Quaternion rotation = kNoRotation;
    Vector3 scale = kOne;

    void Describe(Fields& fields);
};

/// How one hat sits on one character.
struct CharacterCustomizationOffsetDatas {
    ECharacterType characterType = ECharacterType::Orvik;
    CustomizationOffsetData defaultData;
    std::int16_t costumeID = 0;

    void Describe(Fields& fields);
};

/// A pose written as three vectors.
struct TransformData {
    Vector3 position = kZero, rotation = kZero, scale = kOne;
};

/// The pose of a worn item on one character.
struct CustomizationItemOffsetData {
    ECharacterType type = ECharacterType::Orvik;
    TransformData orvikItemOffset;
};

/// Corrections for hats that do not sit well on a head as they come.
class ICharacterCustomizationOffsetSettings {
public:
    virtual ~ICharacterCustomizationOffsetSettings() = default;
};

class CharacterCustomizationOffsetSettings final : public ICharacterCustomizationOffsetSettings {
public:
    /// Null if that hat needs no correction on that character.
    const CharacterCustomizationOffsetDatas* GetDatasForCharacter(ECharacterType characterType, int costumeID) const;

    void Describe(Fields& fields);

private:
    std::vector<CharacterCustomizationOffsetDatas> _characterDatas;
};

} // namespace game
