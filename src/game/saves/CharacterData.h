#pragma once

#include "game/Enums.h"

namespace game {

/// How far one character is on the way to being unlocked.
struct CharacterData {
    ECharacterType type = ECharacterType::Orvik;
    int openingStep = 0; ///< Rescues of it that were delivered in won matches.

    void Persist(auto& field) {
        field("Type", type);
        field("OpeningStep", openingStep);
    }
    bool operator==(const CharacterData&) const = default;
};

} // namespace game
