#pragma once

#include "game/flow/StateExecuteService.h"
#include "ui/Prelude.h"

namespace game {
class CharacterSubview;
class ICharactersState;
class ICustomizationState;
class IHidingBotSettingDatabase;
class IPlayerDataHolder;
class IPlayerView;
class IPurchasesDatabase;
} // namespace game

namespace ui {

class MenuController;

/// The menu's carousel. All the characters stand around the player's body; the last unlocked one shown is played.
class CharacterChooshingService final : public AStateExecuteService {
public:
    CharacterChooshingService(IPlayerDataHolder& playerDataHolder, ICustomizationState& customizationState,
                              const IHidingBotSettingDatabase& characters, const MenuController& menuController,
                              ICharactersState& charactersState, const IPurchasesDatabase& purchasesDatabase)
        : _playerDataHolder(playerDataHolder), _customizationState(customizationState), _characters(characters),
          _menuController(menuController), _charactersState(charactersState), _purchasesDatabase(purchasesDatabase) {}

    Task<> OnStateEnter() override;
    void OnStateExit() override;
    void Dispose() override;

private:
    void OnMenuShown();
    void Turn(int steps);
    void LayOut();
    Vector3 PlaceOf(int index) const;
    void Dress(ECharacterType type);
    void ShowCaption(ECharacterType type) const;

    int Wrapped(int index) const;
    /// Nothing for a character who has never been rescued.
    std::optional<int> RescuesOf(ECharacterType type) const;
    bool IsUnlocked(ECharacterType type) const;
    IPlayerView& Player() const;

    IPlayerDataHolder& _playerDataHolder;
    ICustomizationState& _customizationState;
    const IHidingBotSettingDatabase& _characters;
    const MenuController& _menuController;
    ICharactersState& _charactersState;
    const IPurchasesDatabase& _purchasesDatabase;
    std::vector<Ref<CharacterSubview>> _characterSubviews; // In carousel order.
    int _currentCharacterID = 0; // The one in the middle.
    int _lastOpenedCharacterID = 0;
    Bag _disposables; // Of one show of the menu screen.
};

} // namespace ui
