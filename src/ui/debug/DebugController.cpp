/*
 * Wires a tester's buttons to shortcuts that change saved progress, move the player or drive the
 * match through its states. OnShow connects each view just once, however often the popup is shown.
 * The two shortcuts that win are coroutines which await every hide and transition in turn, so that
 * no step starts before the previous one has finished. They are started from a press and nobody
 * waits for their end.
 */
#include "ui/debug/DebugController.h"

#include "engine/assets/Fields.h"
#include "engine/async/Wait.h"
#include "engine/core/Enum.h"
#include "framework/navigation/PopupService.h"
#include "game/flow/AppStates.h"
#include "game/holders/PlayerDataHolder.h"
#include "game/models/PlayerModel.h"
#include "game/saves/CharactersState.h"
#include "game/saves/CustomizationState.h"
#include "game/saves/MoneyState.h"
#include "game/saves/ProfileState.h"

#include <charconv>

namespace ui {

namespace {

const DataTypes<DebugView> kDataTypes;

constexpr int kCanvasOrder = 1011;
constexpr int kAddedKeys = 3;
constexpr std::uint32_t kAddedCoins = 300;
constexpr int kAddedRescues = 100;
constexpr int kFramesBeforeJump = 15;
// Gives a name to the bare true that the hide calls take.
constexpr bool kInstantly = true;

// Accepts the text only if all of it is a whole number from 0 up. "12" gives 12, while "", "12a",
// " 5", "-3" and a number too big for an int give nothing.
std::optional<int> ParseLevel(std::string_view text) {
    int level = 0;
    const char* const first = text.data();
    const char* const last = first + text.size();
    const auto [stop, error] = std::from_chars(first, last, level);
    // The test of stop refuses trailing characters, since from_chars reads "12a" as 12 and reports
    // no error.
    return error == std::errc{} && stop == last && level >= 0 ? std::optional(level) : std::nullopt;
}

} // namespace

void DebugView::Describe(Fields& fields) {
    fields.Required("context", _context);
    fields.Required("openButton", _openButton);
    fields.Required("closeButton", _closeButton);
    fields.Required("winButton", _winButton);
    fields.Required("testButton", _testButton);
    fields.Required("addKeysAndMoneyButton", _addKeysAndMoneyButton);
    fields.Required("playerJumpButton", _playerJumpButton);
    fields.Required("goToLevelButton", _goToLevelButton);
    fields.Required("openAllSkinsButton", _openAllSkinsButton);
    fields.Required("openAlCharactersButton", _openAlCharactersButton);
    fields.Required("goToLevelInputField", _goToLevelInputField);
}

void DebugController::OnShow() {
    DebugView& view = *View();
    view.SetCanvasOrder(kCanvasOrder);
    // Stores the current view and compares it with the one stored before. The same view returns
    // here, or each show would add another handler to every button; a newly loaded view goes on to
    // be wired. The canvas order is set above this, so it applies at each show.
    if (std::exchange(_wiredView, View()) == View())
        return;

    const auto wire = [&](const Button& button, auto action) { button.OnClick().Subscribe(action).AddTo(view); };
    wire(view.OpenButton(), [this] { OnClickOpen(); });
    wire(view.CloseButton(), [this] { OnClickClose(); });
    // A click handler cannot await, so the task is started and let go.
    wire(view.WinButton(), [this] { OnClickWin().Forget(); });
    wire(view.GoToLevelButton(), [this] { OnClickGoToLevel().Forget(); });
    wire(view.PlayerJumpButton(), [this] { OnClickPlayerJumpButton(); });
    wire(view.TestButton(), [this] { OnClickTEST(); });
    wire(view.AddKeysAndMoneyButton(), [this] { OnClickAddKeysAndMoney(); });
    wire(view.OpenAllSkinsButton(), [this] { OnClickOpenAllSkins(); });
    wire(view.OpenAlCharactersButton(), [this] { OnClickpenAlCharacters(); });
}

void DebugController::OnClickAddKeysAndMoney() {
    _profileState.AddKeys(kAddedKeys);
    _moneyState.Add(kAddedCoins);
}

void DebugController::OnClickOpenAllSkins() {
    _customizationState.OpenAllSkins();
}

// Switches between no outfit and Nightwarden; any other outfit is taken off first.
void DebugController::OnClickTEST() {
    using enum EDonatCostumeType;
    ReactiveProperty<EDonatCostumeType>& outfit = _customizationState.CurrentDonutCostume();
    outfit.SetValue(outfit.Value() == None ? Nightwarden : None);
}

// For each character, adds the rescues one by one as temporary steps and then makes the call that
// takes no type, before the next character begins.
void DebugController::OnClickpenAlCharacters() {
    for (const ECharacterType type : EnumValues<ECharacterType>()) {
        for (int rescue = 0; rescue < kAddedRescues; ++rescue)
            _charactersState.TemporaryIncreaceCharacterOpeningStep(type);
        _charactersState.IncreaceCharacterOpeningSteps();
    }
}

// Sets the position directly, one kUp higher at each press; no jump of the game is played.
void DebugController::OnClickPlayerJumpButton() {
    SceneObject& player = _playerDataHolder.PlayerModel()->View()->Transform();
    player.SetPosition(player.Position() + kUp);
}

// Visits the states in the order of a match instead of going straight to the win. The screen is
// hidden after each step so that the one before does not stay up.
Task<> DebugController::OnClickWin() {
    co_await _popupService.HideAllPopups(kInstantly);
    co_await _screenService.HideCurrentScreen(kInstantly);
    co_await _appStateService.GoToStateAsync<AppStateWaitingForChoice>();
    co_await _screenService.HideCurrentScreen(kInstantly);
    co_await _appStateService.GoToStateAsync<AppStatePreparingForHideMode>();
    co_await _screenService.HideCurrentScreen(kInstantly);
    co_await _appStateService.GoToStateAsync<AppStatePlayingHideMode>();
    co_await _screenService.HideCurrentScreen(kInstantly);
    co_await _appStateService.GoToStateAsync<AppStateWin>();
}

Task<> DebugController::OnClickGoToLevel() {
    // The text is read before the first await, while the popup is still there, and a wrong entry
    // returns before anything has changed.
    const std::string text = View()->GoToLevelInputField().GetText();
    const std::optional<int> level = ParseLevel(text);
    if (!level) {
        LogError("\"{}\" is not a level: expected a whole number from 0 up", text);
        co_return;
    }

    co_await _popupService.HideAllPopups(kInstantly);
    co_await _screenService.HideCurrentScreen(kInstantly);
    co_await _appStateService.GoToStateAsync<AppStateWaitingForChoice>();
    co_await _appStateService.GoToStateAsync<AppStatePreparingForHideMode>();
    co_await _appStateService.GoToStateAsync<AppStatePlayingHideMode>();
    co_await _appStateService.GoToStateAsync<AppStateWin>();
    // Set after the win state has been entered, so the chosen level replaces whatever that
    // transition may have stored. It also has to come before the level configuration state.
    _profileState.SetLevel(*level);
    co_await DelayFrames(kFramesBeforeJump);
    co_await _screenService.HideCurrentScreen(kInstantly);
    co_await _appStateService.GoToStateAsync<AppStateLevelConfiguration>();
}

} // namespace ui
