/*
 * Declares the debug popup and its controller. The view only hands out the widgets that its fields
 * name; the controller holds the services and does the work behind each button. Opening and
 * closing switch the inner panel alone, so the popup itself stays shown in between.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/Controllers.h"
#include "ui/Prelude.h"

namespace framework {
// Declared by name only, because the controller keeps references; the source file includes the
// full types.
class IAppStateService;
class IPopupService;
class IUiScreenService;
} // namespace framework

namespace game {
class ICharactersState;
class ICustomizationState;
class IMoneyState;
class IPlayerDataHolder;
class IProfileState;
} // namespace game

namespace ui {

// The view's base takes the controller as a template argument, before the controller is defined
// below.
class DebugController;

/// A small button over the menu of a development build, and the shortcuts that it unfolds.
class DebugView final : public ABasePopup<DebugController> {
public:
    // This and the getters below dereference their field, so they may be used only once the fields
    // have been filled.
    SceneObject& Context() const { return *_context; }
    Button& OpenButton() const { return *_openButton; }
    Button& CloseButton() const { return *_closeButton; }
    Button& WinButton() const { return *_winButton; }
    Button& TestButton() const { return *_testButton; }
    Button& AddKeysAndMoneyButton() const { return *_addKeysAndMoneyButton; }
    Button& PlayerJumpButton() const { return *_playerJumpButton; }
    Button& GoToLevelButton() const { return *_goToLevelButton; }
    Button& OpenAllSkinsButton() const { return *_openAllSkinsButton; }
    Button& OpenAlCharactersButton() const { return *_openAlCharactersButton; }
    TextField& GoToLevelInputField() const { return *_goToLevelInputField; }
    // Lists every field as required, so a new button needs an entry there as well as a member
    // here.
    void Describe(Fields& fields) override;

private:
    // The panel that the open and close buttons switch on and off.
    Ref<SceneObject> _context;
    Ref<Button> _openButton;
    Ref<Button> _closeButton;
    Ref<Button> _winButton;
    Ref<Button> _testButton;
    Ref<Button> _addKeysAndMoneyButton;
    Ref<Button> _playerJumpButton;
    Ref<Button> _goToLevelButton;
    Ref<Button> _openAllSkinsButton;
    Ref<Button> _openAlCharactersButton;
    // Gives raw text; the controller checks it and turns it into a level.
    Ref<TextField> _goToLevelInputField;
};

/// A tester's shortcuts. Those that win go through the states of a real match.
class DebugController final : public AUIPopupController<DebugView> {
public:
    // Keeps references and owns none of the services, so each has to outlive the controller.
    DebugController(IProfileState& profileState, const IPlayerDataHolder& playerDataHolder, IMoneyState& moneyState,
                    ICustomizationState& customizationState, IAppStateService& appStateService,
                    IUiScreenService& screenService, IPopupService& popupService, ICharactersState& charactersState)
        : _profileState(profileState), _playerDataHolder(playerDataHolder), _moneyState(moneyState),
          _customizationState(customizationState), _appStateService(appStateService), _screenService(screenService),
          _popupService(popupService), _charactersState(charactersState) {}

private:
    // Can run many times for one view, and wires it only the first time.
    void OnShow() override;
    void OnClickOpen() { View()->Context().SetActive(true); }
    void OnClickClose() { View()->Context().SetActive(false); }
    void OnClickAddKeysAndMoney();
    void OnClickOpenAllSkins();
    void OnClickTEST();
    void OnClickpenAlCharacters();
    void OnClickPlayerJumpButton();
    // Both tasks use the controller after each await, so it has to live until they end.
    Task<> OnClickWin();
    Task<> OnClickGoToLevel();

    IProfileState& _profileState;
    // Const, as the controller only looks the player up here; the move is made on the object it
    // finds.
    const IPlayerDataHolder& _playerDataHolder;
    IMoneyState& _moneyState;
    ICustomizationState& _customizationState;
    IAppStateService& _appStateService;
    IUiScreenService& _screenService;
    IPopupService& _popupService;
    ICharactersState& _charactersState;
    // Empty before the first show, so that show finds a different view and wires it.
    Ref<DebugView> _wiredView; // A hidden popup stays loaded, and keeps its wiring.
};

} // namespace ui
