/*
 * Ties the template screens to their buttons, texts and toggles. The settings screen keeps each
 * toggle and its setting in step both ways, and the win screen writes its numbers into its texts
 * when shown.
 */
#include "testmode/Screens.h"

namespace testmode {
namespace {

const DataTypes<HomeScreen, LevelsScreen, LoseScreen, MainGameModeScreen, SecondGameModeScreen, SettingsScreen,
                ShopScreen, WinScreen>
    kDataTypes;

} // namespace

void SettingsScreen::Describe(Fields& fields) {
    // The base describes its own fields, which would be left unread without this call.
    ABackScreen::Describe(fields);
    fields.Required("musicToggle", _musicToggle);
    fields.Required("soundToggle", _soundToggle);
    fields.Required("vibrationToggle", _vibrationToggle);
}

Task<> SettingsScreen::Initialize() {
    // Awaited before the toggles are bound, so if it throws, none of them is subscribed.
    co_await ABackScreen::Initialize();
    // The service must have been handed over before Initialize, since the bindings below read its
    // flags and keep using it on later taps.
    if (!_settingsService)
        throw Error("{} was not given its settings service", Owner().Path());
    Bind(*_musicToggle, _settingsService->MusicEnabled(), &ISettingsService::SetMusicEnabled);
    Bind(*_soundToggle, _settingsService->SoundEnabled(), &ISettingsService::SetSoundEnabled);
    Bind(*_vibrationToggle, _settingsService->VibrationEnabled(), &ISettingsService::SetVibrationEnabled);
}

// Only taps are written back, so a change made elsewhere moves the toggle without starting a loop.
void SettingsScreen::Bind(Toggle& toggle, const ReadOnlyProperty<bool>& flag, void (ISettingsService::*set)(bool)) {
    // Each subscription is tied to what its callback uses: this one to the toggle it moves, the
    // next to the screen whose service it calls.
    flag.Subscribe([&toggle](bool isOn) { toggle.SetIsOn(isOn); }).AddTo(toggle);
    // Passes on the toggle's state after the tap, so it relies on the toggle having flipped before
    // OnClick is raised.
    toggle.OnClick().Subscribe([this, &toggle, set] { (_settingsService->*set)(toggle.IsOn()); }).AddTo(this);
}

void HomeScreen::Describe(Fields& fields) {
    fields.Required("playButton", _playButton);
    fields.Required("settingsButton", _settingsButton);
    fields.Required("shopButton", _shopButton);
    fields.Required("levelsButton", _levelsButton);
}

void WinScreen::Describe(Fields& fields) {
    fields.Required("currentMoneyIndicator", _currentMoneyIndicator);
    fields.Required("levelIndicator", _levelIndicator);
    fields.Required("rewardIndicator", _rewardIndicator);
    fields.Required("nextLevelButton", _nextLevelButton);
}

// Copies the stored numbers into the texts before the animation starts, so they have to be set
// before Show. TestWinScreenInitializer does so, and its level of 10 appears as "Level 10".
Task<> WinScreen::Show(bool instantly) {
    _currentMoneyIndicator->SetText(_currentMoney);
    _rewardIndicator->SetText(_reward);
    _levelIndicator->SetText(fmt::format("Level {}", _level));
    return ABaseScreen::Show(instantly);
}

} // namespace testmode
