#pragma once

#include "game/saves/CharacterData.h"
#include "game/saves/SavedState.h"

namespace game {

class IPlayerSettingsDatabase;

/// The record of the "Characters" file.
struct CharactersVo {
    std::vector<CharacterData> CharactersDatas{{ECharacterType::Orvik, 99}};
    int CurrentCharacterID = 0;

    void Persist(auto& field) {
        field("CharactersDatas", CharactersDatas);
        field("CurrentCharacterID", CurrentCharacterID);
    }
};

class ICharactersStateDao : public IDao<CharactersVo> {};

class CharactersStateDao final : public LocalStorageDao<CharactersStateDao, ICharactersStateDao> {
public:
    using LocalStorageDao::LocalStorageDao;
};

/// How near each character is to being unlocked, and which one is chosen.
class ICharactersState {
public:
    virtual ~ICharactersState() = default;
    /// Only the characters that have been rescued at all.
    virtual const std::vector<CharacterData>& CharacterDatas() const = 0;
    /// An ECharacterType.
    virtual ReactiveProperty<int>& CurrentCharacterID() = 0;
    /// Forgets the rescues of this match.
    virtual void ResetCharacterOpeningSteps() = 0;
    /// Makes the rescues of this match count for good.
    virtual void IncreaceCharacterOpeningSteps() = 0;
    virtual void TemporaryIncreaceCharacterOpeningStep(ECharacterType type) = 0;
};

class CharactersState final : public APersistentData<CharactersVo>,
                              public ICharactersState,
                              public IInitializable,
                              public IDisposable {
public:
    CharactersState(ICharactersStateDao& dao, const ICrashChecker& crashChecker,
                    const IPlayerSettingsDatabase& playerSettingsDatabase)
        : APersistentData(dao, crashChecker), _playerSettingsDatabase(playerSettingsDatabase) {}

    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }

    const std::vector<CharacterData>& CharacterDatas() const override { return _characterDatas; }
    ReactiveProperty<int>& CurrentCharacterID() override { return _currentCharacterID; }
    void ResetCharacterOpeningSteps() override { _temporaryRescuedCharacters.clear(); }
    void IncreaceCharacterOpeningSteps() override;
    void TemporaryIncreaceCharacterOpeningStep(ECharacterType type) override {
        _temporaryRescuedCharacters.push_back(type);
    }

private:
    CharactersVo ConvertToJo() override { return {_characterDatas, _currentCharacterID.Value()}; }

    [[maybe_unused]] const IPlayerSettingsDatabase& _playerSettingsDatabase; // Given with the rest; nothing reads it.
    ReactiveProperty<int> _currentCharacterID;
    std::vector<CharacterData> _characterDatas;
    std::vector<ECharacterType> _temporaryRescuedCharacters;
    Subscription _disposable;
};

} // namespace game
