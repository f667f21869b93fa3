/*
 * Connects the settings screen to the saved settings, the audio mixer, the language and the store
 * pages. A toggle's change is first written to the settings state, and ApplyToMixer then reads
 * both switches back from there, so the state is the one source for the volumes. The on and off
 * pictures are handled apart from this, by the view itself in Awake. OnShow copies the saved
 * values into the toggles before it listens to them, so that opening the screen doesn't count as a
 * change by the player.
 */
#include "ui/settings/SettingsUIController.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioMixer.h"
#include "engine/localization/Localization.h"

namespace ui {

class MenuView;

namespace {

const DataTypes<SettingsUIView> kDataTypes;

// Shows one of two pictures according to the toggle, now and after each change. The lambda keeps
// its own copies of the Refs because it outlives this call.
void ShowWithSwitch(const Toggle& toggle, const Ref<SceneObject>& onImage, const Ref<SceneObject>& offImage) {
    const auto show = [onImage, offImage](bool isOn) {
        onImage->SetActive(isOn);
        offImage->SetActive(!isOn);
    };
    // The toggle may never change, so the pictures are also set once from its present value.
    show(toggle.IsOn());
    toggle.OnValueChanged().Subscribe(show);
}

// Zero decibels leaves the sound at its full level, so "on" means no change in volume, not
// silence.
float Decibels(const ReadOnlyProperty<bool>& isOn) {
    return isOn.Value() ? 0 : AudioMixer::kSilentDecibels;
}

} // namespace

void OtherGamesSettings::Describe(Fields& fields) {
    fields.Required("kettleburr", kettleburr);
    fields.Required("mossvelt", mossvelt);
    fields.Required("brindlewick", brindlewick);
}

void SettingsUIView::Describe(Fields& fields) {
    fields.Required("closeButton", _closeButton);
    fields.Required("soundsToggle", _soundsToggle);
    fields.Required("soundsOnImage", _soundsOnImage);
    fields.Required("soundsOffImage", _soundsOffImage);
    fields.Required("musicToggle", _musicToggle);
    fields.Required("musicOnImage", _musicOnImage);
    fields.Required("musicOffImage", _musicOffImage);
    fields.Required("localizationButton", _localizationButton);
    fields.Required("localizationText", _localizationText);
    fields.Required("brindlecupButton", _brindlecupButton);
    fields.Required("mosswickButton", _mosswickButton);
    fields.Required("kettlemossButton", _kettlemossButton);
    fields.Required("storePages", _storePages);
}

// The pictures depend on the toggles alone, so they need neither the controller nor the saved
// settings.
void SettingsUIView::Awake() {
    ShowWithSwitch(*_soundsToggle, _soundsOnImage, _soundsOffImage);
    ShowWithSwitch(*_musicToggle, _musicOnImage, _musicOffImage);
}

// Runs once a run.
void SettingsUIController::OnShow() {
    const SettingsUIView& view = *View();
    // Captures the view by reference, which is sound because the subscription is tied to that same
    // view.
    const auto showLanguage = [&view](const std::string& code) { view.LocalizationText().SetText(code); };
    Use<Localization>().Language().Subscribe(showLanguage).AddTo(view);
    // These two come before the change handlers below. The other way round, filling in the saved
    // values could write them back and set the mixer again.
    view.SoundsToggle().SetIsOn(_settingsState.SoundsEnabled().Value());
    view.MusicToggle().SetIsOn(_settingsState.MusicEnabled().Value());

    view.MusicToggle().OnValueChanged().Subscribe([this](bool state) { OnMusicToggleChanged(state); }).AddTo(view);
    view.SoundsToggle().OnValueChanged().Subscribe([this](bool state) { OnSoundsToggleChanged(state); }).AddTo(view);
    view.CloseButton().OnClick().Subscribe([this] { OnCloseClick(); }).AddTo(view);
    view.LocalizationButton().OnClick().Subscribe([this] { OnLocalizationClick(); }).AddTo(view);
    view.KettlemossButton().OnClick().Subscribe([this] { OpenStoreURLKettlemoss(); }).AddTo(view);
    view.BrindlecupButton().OnClick().Subscribe([this] { OpenStoreURLBrindlecup(); }).AddTo(view);
    view.MosswickButton().OnClick().Subscribe([this] { OpenStoreURLMosswick(); }).AddTo(view);
}

// The value must be stored before the mixer is updated, since ApplyToMixer takes no argument and
// reads the state.
void SettingsUIController::OnSoundsToggleChanged(bool state) {
    _settingsState.SoundsEnabled().SetValue(state);
    ApplyToMixer();
}

void SettingsUIController::OnMusicToggleChanged(bool state) {
    _settingsState.MusicEnabled().SetValue(state);
    ApplyToMixer();
}

void SettingsUIController::OnLocalizationClick() {
    Localization& localization = Use<Localization>();
    // Switches between two languages. "ru" becomes "en", and every other code, not just "en",
    // becomes "ru".
    localization.SetLanguage(localization.Language().Value() == "ru" ? "en" : "ru");
}

void SettingsUIController::OnCloseClick() {
    _screenService.ShowScreen<MenuView>().Forget();
}

// Both volumes are set on each call, even if one switch changed. With sounds off and music on,
// SoundsVolume gets the silent level and MusicVolume gets 0. The view isn't used, so this also
// works before the screen exists.
void SettingsUIController::ApplyToMixer() const {
    _soundSettings.GetAudioMixer().SetFloat("SoundsVolume", Decibels(_settingsState.SoundsEnabled()));
    _soundSettings.GetAudioMixer().SetFloat("MusicVolume", Decibels(_settingsState.MusicEnabled()));
}

} // namespace ui
