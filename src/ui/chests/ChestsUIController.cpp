#include "ui/chests/ChestsUIController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/tween/TransformTweens.h"
#include "framework/navigation/UiScreenService.h"
#include "game/audio/AudioSourceExtension.h"
#include "game/saves/ProfileState.h"
#include "game/saves/SettingsState.h"
#include "game/settings/ChestsSettings.h"
#include "ui/chests/RewardFromChestUIController.h"

namespace ui {

class MenuView;

namespace {

const DataTypes<ChestsUIView> kDataTypes;

constexpr const char* kOpenChest = "Open";
constexpr float kLidSeconds = 1; // Into the opening clip.
constexpr float kOpeningSeconds = 2;
constexpr float kGlowSeconds = 0.3f;

} // namespace

void ChestsUIView::Describe(Fields& fields) {
    fields.Required("effects", _effects);
    fields("openChestButton", _openChestButton);
    fields("backToMenuButton", _backToMenuButton);
    fields("backToMenuPanelButton", _backToMenuPanelButton);
    fields("keysInfoText", _keysInfoText);
    fields.Required("animatorChest", _animatorChest);
    fields.Required("treasure", _treasure);
    fields.Required("audioSource", _audioSource);
}

void ChestsUIView::InjectFrom(Container& container) {
    ABaseScreen::InjectFrom(container);
    _soundSettings = &container.Resolve<ISoundSettings>();
    _settingsState = &container.Resolve<ISettingsState>();
}

void ChestsUIView::OpenChest(std::function<void()> onOpen) {
    const auto onLidUp = [this, audible = _settingsState->SoundsEnabled().Value()] {
        _treasure->SetActive(true);
        if (audible)
            AudioSourceExtension::SetSettingsAndPlayOneShot(*_audioSource, _soundSettings->ChestOpeningSoundData());
    };
    const auto onOpened = [this, onOpen] {
        _animatorChest->SetSpeed(0);
        _effects->SetActive(false);
        if (onOpen)
            onOpen();
    };
    _animatorChest->SetTrigger(kOpenChest);
    Timer(kLidSeconds).Subscribe(onLidUp).AddTo(*this);
    Timer(kOpeningSeconds).Subscribe(onOpened).AddTo(*this);
}

void ChestsUIView::DOChestScale(float scaleTo) const {
    tween::Kill(*_effects);
    tween::Scale(*_effects, scaleTo, kGlowSeconds);
}

Task<> ChestsUIView::Hide(bool instantly) {
    DOChestScale(0);
    return ABaseScreen::Hide(instantly);
}

void ChestsUIController::OnShow() {
    ChestsUIView& view = *View();
    _committed = false;
    view.DOChestScale(1);
    for (const Button* back : {&view.BackToMenuButton(), &view.BackToMenuPanelButton()})
        back->OnClick().Subscribe([this] { OnBackToMenuClick(); }).AddTo(view);
    view.OpenChestButton().OnClick().Subscribe([this] { OnOpenChestClick(); }).AddTo(view);
    _profileState.KeysCount().Subscribe([this](int keys) { OnKeysCountChanged(keys); }).AddTo(view);
}

void ChestsUIController::OnKeysCountChanged(int keys) {
    const int cost = _chestsDatabase.KeysCountForOpeningChest();
    View()->OpenChestButton().SetInteractable(keys >= cost && !_committed);
    View()->KeysInfoText().SetText(fmt::format("{}/{}", keys, cost));
}

void ChestsUIController::OnOpenChestClick() {
    if (_profileState.TryDecreaseKeys(_chestsDatabase.KeysCountForOpeningChest()))
        OpenChestModel();
}

void ChestsUIController::OpenChestModel() {
    Commit();
    View()->OpenChest([this] {
        _rewardFromChestUIController.OpenChestAndShowRewardPanel(/*forceDropCostume=*/false,
                                                                 [this] { CloseChestModel(); });
    });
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
    _committed = true;
    for (Button* button : {&View()->OpenChestButton(), &View()->BackToMenuButton(), &View()->BackToMenuPanelButton()})
        button->SetInteractable(false);
}

} // namespace ui
