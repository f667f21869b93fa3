/*
 * Runs the chest screen, from the tap that pays with keys to the return from the reward. The
 * controller takes the keys and has the reward granted at once, so the animation only shows what
 * is already decided. The view plays the opening on timers and then calls back, upon which the
 * controller shows the reward screen, whose closing leads to this screen again. `_committed` links
 * the taps with the key counter: it is cleared on each show and set as soon as the visit's outcome
 * is fixed.
 */
#include "ui/chests/ChestsUIController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "framework/navigation/UiScreenService.h"
#include "game/audio/AudioSourceExtension.h"
#include "game/saves/ProfileState.h"
#include "game/saves/SettingsState.h"
#include "game/settings/ChestsSettings.h"
#include "game/settings/CustomizationDatabase.h"
#include "ui/chests/RewardFromChestUIController.h"

namespace ui {

class MenuView;

namespace {

const DataTypes<ChestsUIView> kDataTypes;

constexpr const char* kOpenChest = "Open";
constexpr float kLidSeconds = 1; // Into the opening clip.
constexpr float kOpeningSeconds = 2;
constexpr float kGlowSeconds = 0.3f;
constexpr float kHatRiseSeconds = 0.5f;

} // namespace

void ChestsUIView::Describe(Fields& fields) {
    fields.Required("effects", _effects);
    // The buttons and the counter are not required, since a chest inside an offer has none. Their
    // accessors dereference them, so only a screen that has them may use those.
    fields("openChestButton", _openChestButton);
    fields("backToMenuButton", _backToMenuButton);
    fields("backToMenuPanelButton", _backToMenuPanelButton);
    fields("keysInfoText", _keysInfoText);
    fields.Required("animatorChest", _animatorChest);
    fields.Required("treasure", _treasure);
    fields.Required("hatPrize", _hatPrize);
    fields.Required("hatSeat", _hatSeat);
    fields.Required("pieceMaterial", _pieceMaterial);
    fields("hatScale", _hatScale, engine::limits::kScale);
    fields.Required("audioSource", _audioSource);
}

void ChestsUIView::InjectFrom(Container& container) {
    ABaseScreen::InjectFrom(container);
    _soundSettings = &container.Resolve<ISoundSettings>();
    _settingsState = &container.Resolve<ISettingsState>();
}

void ChestsUIView::OpenChest(const ChestReward& prize, std::function<void()> onOpen) {
    // Coins have no item, and an item may have no hat; either way the chest opens on the treasure
    // alone.
    const bool hat = prize.item && !prize.item->costumeData.hatObject.empty();
    // Judged by the costume after its step, so the chest that completes a hat already shows it in
    // its own colours.
    if (hat)
        PlaceHat(prize.item->costumeData.hatObject, prize.updated.IsOpened());
    // The sound setting is read when the opening starts, so a change before the lid is up does not
    // affect this chest.
    const auto onLidUp = [this, hat, audible = _settingsState->SoundsEnabled().Value()] {
        _treasure->SetActive(true);
        if (hat)
            tween::Scale(*_hatSeat, 1, kHatRiseSeconds).SetEase(EEase::OutBack);
        if (audible)
            AudioSourceExtension::SetSettingsAndPlayOneShot(*_audioSource, _soundSettings->ChestOpeningSoundData());
    };
    // The glow stays until the reward screen cuts in, so that no frame between them stands bare.
    const auto onOpened = [this, onOpen] {
        // Holds the chest in the pose it has reached, while the reward screen takes over.
        _animatorChest->SetSpeed(0);
        if (onOpen)
            onOpen();
    };
    _animatorChest->SetTrigger(kOpenChest);
    // Both timers count from the trigger. The lid is up at 1 second, the hat has risen by 1.5, and
    // `onOpen` runs at 2, so the hat stands finished for half a second. Tying them to the view
    // stops them from using it after it is gone.
    Timer(kLidSeconds).Subscribe(onLidUp).AddTo(*this);
    Timer(kOpeningSeconds).Subscribe(onOpened).AddTo(*this);
}

// The hat sits on a cushion over the coins, in the plain purple of a locked character until its last piece is in.
void ChestsUIView::PlaceHat(const std::string& hatObject, bool whole) const {
    _hatPrize->SetActive(true);
    const Ref<SceneObject> hat = Instantiate(LoadTemplate(hatObject), _hatSeat.Get());
    hat->SetLocalPosition(kZero);
    hat->SetLocalScale(Vector3(_hatScale));
    hat->SetLayerOfTree(_hatSeat->Layer());
    if (!whole)
        for (MeshRenderer* renderer : hat->GetComponentsInChildren<MeshRenderer>())
            renderer->SetMaterial(*_pieceMaterial);
    // The seat is shrunk, not the hat, so the hat keeps its own scale. With `_hatScale` at 0.5 it
    // is invisible until the seat grows back to 1, and then stands at half size.
    _hatSeat->SetLocalScale(kZero);
}

void ChestsUIView::DOChestScale(float scaleTo) const {
    // A show and a hide can come less than 0.3 seconds apart; without this, the old tween would
    // pull the scale against the new one.
    tween::Kill(*_effects);
    tween::Scale(*_effects, scaleTo, kGlowSeconds);
}

Task<> ChestsUIView::Hide(bool instantly) {
    DOChestScale(0);
    return ABaseScreen::Hide(instantly);
}

void ChestsUIController::OnShow() {
    ChestsUIView& view = *View();
    // Cleared before the key count is subscribed to, because OnKeysCountChanged reads it. Left set
    // from the last visit, it would keep the open button off.
    _committed = false;
    view.DOChestScale(1);
    for (const Button* back : {&view.BackToMenuButton(), &view.BackToMenuPanelButton()})
        back->OnClick().Subscribe([this] { OnBackToMenuClick(); }).AddTo(view);
    view.OpenChestButton().OnClick().Subscribe([this] { OnOpenChestClick(); }).AddTo(view);
    _profileState.KeysCount().Subscribe([this](int keys) { OnKeysCountChanged(keys); }).AddTo(view);
}

void ChestsUIController::OnKeysCountChanged(int keys) {
    const int cost = _chestsDatabase.KeysCountForOpeningChest();
    // At a cost of 3, 2 keys show as "2/3" and leave the button off. With 7 keys, 4 are left after
    // a chest, which is enough for another, so it takes the flag to stop a later key change from
    // turning the button on during the opening.
    View()->OpenChestButton().SetInteractable(keys >= cost && !_committed);
    View()->KeysInfoText().SetText(fmt::format("{}/{}", keys, cost));
}

// The reward is given in the frame that takes the keys, so that one write at its end saves both.
void ChestsUIController::OnOpenChestClick() {
    // Checking and paying are one step, so with too few keys nothing is granted and the screen
    // stays usable.
    if (_profileState.TryDecreaseKeys(_chestsDatabase.KeysCountForOpeningChest()))
        OpenChestModel(_rewardFromChestUIController.Grant(/*forceDropCostume=*/false));
}

void ChestsUIController::OpenChestModel(const ChestReward& reward) {
    Commit();
    View()->OpenChest(
        reward, [this, reward] { _rewardFromChestUIController.ShowReward(reward, [this] { CloseChestModel(); }); });
}

void ChestsUIController::CloseChestModel() {
    _uiScreenService.ShowScreen<ChestsUIView>().Forget();
}

void ChestsUIController::OnBackToMenuClick() {
    Commit();
    _uiScreenService.ShowScreen<MenuView>().Forget();
}

// An opening ends with its view, so opening and leaving together would take the keys and give nothing.
void ChestsUIController::Commit() {
    // Both parts are needed: switching the buttons off stops further taps, and the flag stops
    // OnKeysCountChanged from switching the open button on again.
    _committed = true;
    for (Button* button : {&View()->OpenChestButton(), &View()->BackToMenuButton(), &View()->BackToMenuPanelButton()})
        button->SetInteractable(false);
}

} // namespace ui
