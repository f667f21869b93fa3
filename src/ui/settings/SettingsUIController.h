/*
 * Declares the settings screen and a controller with two ways in. Start sets the mixer from the
 * saved switches without needing a view, while OnShow connects the widgets once the view is there.
 * The addresses of the store pages come with the view's data, so the controller asks the view for
 * one when its button is pressed.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/navigation/BaseViews.h"
#include "framework/navigation/UiScreenService.h"
#include "game/saves/SettingsState.h"
#include "game/settings/SoundSettings.h"
#include "platform/store/PageOpener.h"
#include "ui/Prelude.h"

namespace ui {

// Needed because the view's base class takes the controller as a template argument.
class SettingsUIController;

/// The store pages of the maker's other games.
struct OtherGamesSettings {
    // These names are also the keys that Describe asks for, and each must be present in the data.
    std::string kettleburr, mossvelt, brindlewick;
    void Describe(Fields& fields);
};

/// The sound switches, the language, and the maker's other games. It stays loaded for the whole run.
class SettingsUIView final : public ABaseScreen<SettingsUIController> {
public:
    Button& CloseButton() const { return *_closeButton; }
    Toggle& SoundsToggle() const { return *_soundsToggle; }
    Toggle& MusicToggle() const { return *_musicToggle; }
    Button& LocalizationButton() const { return *_localizationButton; }
    Text& LocalizationText() const { return *_localizationText; }
    Button& KettlemossButton() const { return *_kettlemossButton; }
    Button& MosswickButton() const { return *_mosswickButton; }
    Button& BrindlecupButton() const { return *_brindlecupButton; }
    // Read-only for callers; the view shares ownership of the settings through a pointer to const.
    const OtherGamesSettings& StorePages() const { return *_storePages; }

    void Describe(Fields& fields) override;

private:
    // Links each toggle with its pair of pictures, apart from what the controller does with the
    // toggles.
    void Awake() override;

    Ref<Button> _closeButton, _localizationButton, _brindlecupButton, _mosswickButton, _kettlemossButton;
    Ref<Toggle> _soundsToggle, _musicToggle;
    Ref<SceneObject> _soundsOnImage, _soundsOffImage, _musicOnImage, _musicOffImage;
    Ref<Text> _localizationText;
    std::shared_ptr<const OtherGamesSettings> _storePages;
};

/// Also applies the saved switches to the mixer at start-up, whether or not the screen is ever opened.
class SettingsUIController final : public AUIScreenController<SettingsUIView>, public IStartable {
public:
    // The controller keeps references to all four, so they must outlive it. The settings state is
    // not const because the toggles write to it.
    SettingsUIController(ISettingsState& settingsState, IUiScreenService& screenService,
                         const SoundSettings& soundSettings, platform::IPageOpener& pageOpener)
        : _settingsState(settingsState), _screenService(screenService), _soundSettings(soundSettings),
          _pageOpener(pageOpener) {}

    // Must not use View(), as the screen may not have been opened yet.
    void Start() override { ApplyToMixer(); }

private:
    void OnShow() override;
    void OnSoundsToggleChanged(bool state);
    void OnMusicToggleChanged(bool state);
    void OnLocalizationClick();
    void OnCloseClick();
    // The buttons and the page fields have different names, and these three methods are what pairs
    // them: Kettlemoss opens kettleburr, Mosswick opens mossvelt and Brindlecup opens brindlewick.
    void OpenStoreURLKettlemoss() { _pageOpener.OpenURL(View()->StorePages().kettleburr); }
    void OpenStoreURLMosswick() { _pageOpener.OpenURL(View()->StorePages().mossvelt); }
    void OpenStoreURLBrindlecup() { _pageOpener.OpenURL(View()->StorePages().brindlewick); }
    // Const because it changes the mixer and not the controller; the values come from the settings
    // state.
    void ApplyToMixer() const;

    ISettingsState& _settingsState;
    IUiScreenService& _screenService;
    const SoundSettings& _soundSettings;
    platform::IPageOpener& _pageOpener;
};

} // namespace ui
