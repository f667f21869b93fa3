/*
 * Restores the saved progress and adds a match's rescues to it. A saved character ID that is not a
 * declared type is passed over, leaving the property at its initial value.
 */
#include "game/saves/CharactersState.h"

#include "engine/core/Enum.h"

namespace game {

void CharactersState::Initialize() {
    const CharactersVo saved = _dao.Load({});
    _characterDatas = saved.CharactersDatas;
    if (IsDeclared(static_cast<ECharacterType>(saved.CurrentCharacterID)))
        _currentCharacterID.SetValue(saved.CurrentCharacterID);
    _disposable = _currentCharacterID.Subscribe([this] { SetDirty(); });
}

void CharactersState::IncreaceCharacterOpeningSteps() {
    // Taking the list leaves it empty, so a second call adds nothing. A character rescued twice is
    // listed twice: if new, it is added with 1 and then raised to 2.
    for (const ECharacterType type : std::exchange(_temporaryRescuedCharacters, {})) {
        const auto known = std::ranges::find(_characterDatas, type, &CharacterData::type);
        if (known != _characterDatas.end())
            known->openingStep = SaturatedSum(known->openingStep, 1);
        else
            _characterDatas.push_back({type, 1});
    }
    SetDirty();
}

} // namespace game
