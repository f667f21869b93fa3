/*
 * Gives the screens' buttons to callers as click streams, so that code holding an interface never
 * touches a widget. Describe ties a key in the screen's asset to a member, and each stream is then
 * made from that member by ClicksOf. Screens with nothing but a way back share one template, which
 * takes the interface and the button's key. Data also flows inwards in two places: the win screen
 * keeps three numbers until it is shown, and the settings screen holds a pointer to the service
 * that it reflects.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "engine/di/LifetimeScope.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/persistence/SettingsService.h"
#include "testmode/BaseScreen.h"

// The template screens. Each only reports its buttons; the streams may be read once it is initialised.
namespace testmode {

/// A screen whose one button leads back.
class IBackScreen : public IScreen {
public:
    virtual Observable<> OnBackRequested() const = 0;
};

// Empty, yet distinct types: code that asks for one of these screens cannot be handed another by
// mistake.
class ILevelsScreen : public IBackScreen {};
class IMainGameModeScreen : public IBackScreen {};
class ISecondGameModeScreen : public IBackScreen {};
class ISettingsScreen : public IBackScreen {};
class IShopScreen : public IBackScreen {};

/// Implements one of those, with the button under the key `backButton` unless told otherwise.
template <class Interface>
class ABackScreen : public ABaseScreen<Interface> {
public:
    // The key is kept as a view and not copied, so its text must outlive the screen. The string
    // literals passed here do.
    explicit ABackScreen(std::string_view key = "backButton") : _key(key) {}
    // `this->` is needed because the base depends on the template parameter; without it the
    // compiler would not look for ClicksOf there.
    Observable<> OnBackRequested() const override { return this->ClicksOf(_backButton); }
    void Describe(Fields& fields) override { fields.Required(_key, _backButton); }

private:
    std::string_view _key;
    Ref<Button> _backButton;
};

class LevelsScreen final : public ABackScreen<ILevelsScreen> {};
class ShopScreen final : public ABackScreen<IShopScreen> {};

class MainGameModeScreen final : public ABackScreen<IMainGameModeScreen> {
public:
    // Replaces the default key, so Describe asks for `backToMenuButton` and not for `backButton`.
    MainGameModeScreen() : ABackScreen("backToMenuButton") {}
};

class SecondGameModeScreen final : public ABackScreen<ISecondGameModeScreen> {
public:
    SecondGameModeScreen() : ABackScreen("backToMenuButton") {}
};

/// Shows the settings service's switches, and tells it of taps on them.
class SettingsScreen final : public ABackScreen<ISettingsScreen>, public Injectable<SettingsScreen> {
public:
    // Keeps an address, so the service must outlive the screen. Until this has run the pointer is
    // null.
    void Inject(ISettingsService& settingsService) { _settingsService = &settingsService; }
    Task<> Initialize() override;
    // The back button is private to ABackScreen, so this override can bind it only by calling the
    // base's Describe.
    void Describe(Fields& fields) override;

private:
    // The setter comes as a member pointer, so that one routine can serve any of the switches:
    // MusicEnabled() goes with &ISettingsService::SetMusicEnabled, for example. The setters share
    // one signature, so a mismatched pair would compile too.
    void Bind(Toggle& toggle, const ReadOnlyProperty<bool>& flag, void (ISettingsService::*set)(bool));

    ISettingsService* _settingsService = nullptr;
    Ref<Toggle> _musicToggle, _soundToggle, _vibrationToggle;
};

/// Leads to the other screens.
class IHomeScreen : public IScreen {
public:
    virtual Observable<> OnPlayRequested() const = 0;
    virtual Observable<> OnSettingsScreenRequested() const = 0;
    virtual Observable<> OnShopScreenRequested() const = 0;
    virtual Observable<> OnLevelScreenRequested() const = 0;
};

class HomeScreen final : public ABaseScreen<IHomeScreen> {
public:
    Observable<> OnPlayRequested() const override { return ClicksOf(_playButton); }
    Observable<> OnSettingsScreenRequested() const override { return ClicksOf(_settingsButton); }
    Observable<> OnShopScreenRequested() const override { return ClicksOf(_shopButton); }
    Observable<> OnLevelScreenRequested() const override { return ClicksOf(_levelsButton); }
    void Describe(Fields& fields) override;

private:
    Ref<Button> _playButton, _settingsButton, _shopButton, _levelsButton;
};

/// Offers another try.
class ILoseScreen : public IScreen {
public:
    virtual Observable<> OnRetryRequested() const = 0;
};

class LoseScreen final : public ABaseScreen<ILoseScreen> {
public:
    Observable<> OnRetryRequested() const override { return ClicksOf(_retryButton); }
    void Describe(Fields& fields) override { fields.Required("retryButton", _retryButton); }

private:
    Ref<Button> _retryButton;
};

/// Three numbers, which appear at the next Show, and the way on.
class IWinScreen : public IScreen {
public:
    virtual Observable<> OnNextLevelRequested() const = 0;
    virtual void SetCurrentCurrency(int currentCurrency) = 0;
    virtual void SetReward(int reward) = 0;
    virtual void SetLevel(int level) = 0;
};

class WinScreen final : public ABaseScreen<IWinScreen> {
public:
    Observable<> OnNextLevelRequested() const override { return ClicksOf(_nextLevelButton); }
    // The setters only store, and touch no text, so they may be called in any order. Of two calls
    // before a Show, with 10 and then 25, the 25 is what remains.
    void SetCurrentCurrency(int currentCurrency) override { _currentMoney = currentCurrency; }
    void SetReward(int reward) override { _reward = reward; }
    void SetLevel(int level) override { _level = level; }
    Task<> Show(bool instantly) override;
    void Describe(Fields& fields) override;

private:
    Ref<Text> _currentMoneyIndicator, _levelIndicator, _rewardIndicator;
    Ref<Button> _nextLevelButton;
    int _reward = 0, _currentMoney = 0, _level = 0;
};

} // namespace testmode
