/*
 * Drives the win screen from its opening to the way out. OnShow does the bookkeeping of the
 * victory and starts the reward's count. From there a video may double the reward, and the menu
 * button pays it and picks the route: the free offer, the offer for a video, or straight on. The
 * routes lead to GoToMenuScene, which shows an interstitial if one is still due and changes the
 * state. What is due, and whether presses count, is kept in flags that the callbacks share.
 */
#include "ui/win/WinUIController.h"

#include "engine/assets/Fields.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/AudioSourceExtension.h"
#include "game/flow/AppStates.h"
#include "ui/chests/RewardFromChestUIController.h"

namespace ui {

class RateMyAppPopup;

namespace {

// Seconds.
constexpr float kCountTime = 0.9f, kRatePopupDelay = 1, kMenuButtonDelay = 3;

const DataTypes<WinUIView> kDataTypes;

} // namespace

void WinUIView::Describe(Fields& fields) {
    fields("takeRewardButton", _takeRewardButton);
    fields.Required("takeX2RewardButton", _takeX2RewardButton);
    fields.Required("goToMenuButton", _goToMenuButton);
    fields.Required("rewardText", _rewardText);
    fields.Required("audioSource", _audioSource);
    fields.Required("doubled", _doubled);
}

void WinUIView::PlayWinSound(const SoundSettingData& data) const {
    AudioSourceExtension::PlayOneShot(*_audioSource, data);
}

void WinUIView::ShowReward(std::uint32_t coins) {
    const auto show = [this](double value) {
        // Kept up to date at each step of the count, so that a new sum arriving halfway carries on
        // from the number on display instead of jumping.
        _shownCoins = static_cast<std::uint32_t>(std::llround(value));
        _rewardText->SetText(_shownCoins);
    };
    const auto bounce = [this] { tween::PunchScale(_rewardText->Owner(), 0.25f, 0.3f); };
    show(_shownCoins);
    // Two counts running at once would both write to the text, so the old one goes first.
    _count.Kill();
    _count = tween::Value<double>(_shownCoins, coins, kCountTime, show).SetTarget(*this).OnComplete(bounce);
}

void WinUIView::ShowDoubled() const {
    _takeX2RewardButton->Owner().SetActive(false);
    _doubled->SetActive(true);
}

void WinUIController::OnShow() {
    const WinUIView& view = *View();
    const auto takesPresses = [this] { return _takesPresses; };
    view.GoToMenuButton()
        .OnClick()
        .Where(takesPresses)
        .Subscribe([this] { OnClickGoToMenuButton().Forget(); })
        .AddTo(view);
    view.TakeX2RewardButton()
        .OnClick()
        .Where(takesPresses)
        .Subscribe([this] { OnClickTakeX2RewardButton(); })
        .AddTo(view);
    _takesPresses = true;
    // Asked before the victory moves the profile on: the tutorial's own win stays free of ads.
    _needToShowIntersittial = !_levelTutorialChecker.IsLevelTutorial();

    const bool isFirstWin = !_profileState.IsHideTutorialComplete();
    if (isFirstWin)
        _profileState.CompleteHideTutorial();
    if (isFirstWin || _popupState.IsShouldShowPopup().Value()) {
        ShowPopupRateMyAppDelayed();
        _popupState.OnPopupShowed();
    }
    // NeedShow compares with the victories before this one, so it has to be asked ahead of
    // TryIncreaceLevel; the answer is kept for the menu button.
    _needToShowFreeOffer = _freeOffer.NeedShow();
    _profileState.TryIncreaceLevel();

    const bool asHunter = _gameStateModel.IsHunterMode();
    RaiseReward(asHunter ? _hunterSettings.WinRewardForHunterMode() : _levelDataHolder.LevelSegmentInfo().RewardWin);

    view.GoToMenuButton().Owner().SetActive(false);
    // The timer is tied to the view, because its callback holds a reference to it.
    Timer(kMenuButtonDelay).Subscribe([&view] { view.GoToMenuButton().Owner().SetActive(true); }).AddTo(view);
    view.TakeX2RewardButton().SetInteractable(_rewardedVideo.IsAdAvailable());
    if (_settingsState.SoundsEnabled().Value())
        view.PlayWinSound(_soundSettings.WinSoundData());
}

void WinUIController::ShowPopupRateMyAppDelayed() {
    Timer(kRatePopupDelay).Subscribe([this] { _popupService.ShowPopup<RateMyAppPopup>().Forget(); }).AddTo(View());
}

void WinUIController::RaiseReward(std::uint32_t coins) {
    _moneyState.AddToReward(coins);
    View()->ShowReward(_moneyState.MoneyCollectedOnLevel().Value());
}

void WinUIController::OnClickTakeX2RewardButton() {
    // Asking for the video is enough to drop the interstitial, whichever way the video ends.
    _needToShowIntersittial = false;
    _takesPresses = false;
    DeactivateTakeButtons();
    const auto onSuccess = [this] {
        _takesPresses = true;
        // Adding the collected sum to itself doubles it: 120 becomes 240, and the text counts on
        // from 120.
        RaiseReward(_moneyState.MoneyCollectedOnLevel().Value());
        View()->ShowDoubled();
    };
    // After a video that failed, the menu button answers again, while the take buttons stay
    // switched off.
    _rewardedVideo.ShowRewardedVideo(onSuccess, [this] { _takesPresses = true; });
}

Task<> WinUIController::OnClickGoToMenuButton() {
    // Set before anything is awaited, so that a second press can't pay or navigate again.
    _takesPresses = false;
    _charactersState.IncreaceCharacterOpeningSteps();
    OnTakeReward();

    const int wins = _profileState.CurrentLevelsCompletedWithSegments().Value();
    const auto onClose = [this] { GoToMenuScene(); };
    // The free offer takes precedence. Otherwise, with an offer every 3 levels, counts of 3, 6 and
    // 9 bring one up, provided that a video is ready; without one the player goes straight on.
    if (_needToShowFreeOffer)
        co_await _freeOffer.ShowOffer([this](const Ref<ChestsUIView>& chest) { OpenChest(chest); }, onClose);
    else if (wins % _customizationDatabase.ShowOfferEveryNLevel() == 0 && _rewardedVideo.IsAdAvailable())
        co_await _offer.ShowOffer([this](const Ref<ChestsUIView>& chest) { OnAccept(chest); }, onClose);
    else
        GoToMenuScene();
}

void WinUIController::DeactivateTakeButtons() const {
    View()->TakeX2RewardButton().SetInteractable(false);
    if (Button* take = View()->TakeRewardButton())
        take->SetInteractable(false);
}

void WinUIController::OnTakeReward() {
    DeactivateTakeButtons();
    _moneyState.Add(_moneyState.MoneyCollectedOnLevel().Value());
    // Emptied once it is paid, so that the same sum can't be added twice.
    _moneyState.MoneyCollectedOnLevel().SetValue(0);
}

void WinUIController::OnAccept(const Ref<ChestsUIView>& chest) {
    const auto onSuccess = [this, chest] {
        // Here the interstitial is dropped only for a video that succeeded; otherwise
        // GoToMenuScene still shows it if it was due.
        _needToShowIntersittial = false;
        OpenChest(chest);
    };
    _rewardedVideo.ShowRewardedVideo(onSuccess, [this] { GoToMenuScene(); });
}

// Given before the opening plays, so that quitting during it loses nothing.
void WinUIController::OpenChest(const Ref<ChestsUIView>& chest) {
    const ChestReward reward = _rewardFromChest.Grant(/*forceDropCostume=*/true);
    chest->OpenChest(reward, [this, reward] { _rewardFromChest.ShowReward(reward, [this] { GoToMenuScene(); }); });
}

void WinUIController::GoToMenuScene() {
    if (_needToShowIntersittial)
        _interstitials.ShowInterestialAd(true);
    _appStateService.GoToStateAsync<AppStateLevelConfiguration>().Forget();
}

} // namespace ui
