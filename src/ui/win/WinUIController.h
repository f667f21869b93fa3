#pragma once

#include "engine/tween/Tween.h"
#include "framework/navigation/PopupService.h"
#include "framework/states/AppStateService.h"
#include "game/flow/LevelTutorialChecker.h"
#include "game/holders/LevelDataHolder.h"
#include "game/models/GameProcessModel.h"
#include "game/saves/CharactersState.h"
#include "game/saves/MoneyState.h"
#include "game/saves/PopupState.h"
#include "game/saves/SettingsState.h"
#include "game/settings/HunterSettingsDatabase.h"
#include "game/settings/SoundSettings.h"
#include "services/advertising/InterstitialAdExecuteService.h"
#include "ui/win/OfferControllers.h"

namespace ui {

class WinUIController;

/// Celebrates a won match and shows what it pays.
class WinUIView final : public ABaseScreen<WinUIController> {
public:
    /// Null unless the layout has one. It has no action of its own: the menu button takes the reward.
    Button* TakeRewardButton() const { return _takeRewardButton.Get(); }
    Button& TakeX2RewardButton() const { return *_takeX2RewardButton; }
    Button& GoToMenuButton() const { return *_goToMenuButton; }
    void PlayWinSound(const SoundSettingData& data) const;
    /// Counts up to the sum from the one on display.
    void ShowReward(std::uint32_t coins);
    /// Puts a cheer in the place of the video's button.
    void ShowDoubled() const;

    void Describe(Fields& fields) override;

private:
    Ref<Button> _takeRewardButton, _takeX2RewardButton, _goToMenuButton;
    Ref<Text> _rewardText;
    Ref<AudioSource> _audioSource;
    Ref<SceneObject> _doubled;
    std::uint32_t _shownCoins = 0;
    Tween _count;
};

/// Pays the match out, and leads to the next one through whichever popup, offer and ad are due.
class WinUIController final : public AUIScreenController<WinUIView> {
public:
    WinUIController(InterstitialAdExecuteService& interstitials, const IHunterSettingsDatabase& hunterSettings,
                    const IGameStateModel& gameStateModel, RewardFromChestUIController& rewardFromChest,
                    IMoneyState& moneyState, OfferUIController& offer, FreeOfferUIController& freeOffer,
                    IProfileState& profileState, const ICustomizationDatabase& customizationDatabase,
                    IAdRewardedVideoWrapper& rewardedVideo, const ISoundSettings& soundSettings,
                    const ILevelDataHolder& levelDataHolder, IPopupState& popupState, ICharactersState& charactersState,
                    IAppStateService& appStateService, ISettingsState& settingsState, IPopupService& popupService,
                    const ILevelTutorialChecker& levelTutorialChecker)
        : _interstitials(interstitials), _hunterSettings(hunterSettings), _gameStateModel(gameStateModel),
          _rewardFromChest(rewardFromChest), _moneyState(moneyState), _offer(offer), _freeOffer(freeOffer),
          _profileState(profileState), _customizationDatabase(customizationDatabase), _rewardedVideo(rewardedVideo),
          _soundSettings(soundSettings), _levelDataHolder(levelDataHolder), _popupState(popupState),
          _charactersState(charactersState), _appStateService(appStateService), _settingsState(settingsState),
          _popupService(popupService), _levelTutorialChecker(levelTutorialChecker) {}

private:
    /// Runs before the victory is counted in the profile.
    void OnShow() override;
    void ShowPopupRateMyAppDelayed();
    void RaiseReward(std::uint32_t coins);

    void OnClickTakeX2RewardButton();
    Task<> OnClickGoToMenuButton();
    void DeactivateTakeButtons() const;
    void OnTakeReward();
    void OnAccept(const Ref<ChestsUIView>& chest);
    void OpenChest(const Ref<ChestsUIView>& chest);
    void GoToMenuScene();

    InterstitialAdExecuteService& _interstitials;
    const IHunterSettingsDatabase& _hunterSettings;
    const IGameStateModel& _gameStateModel;
    RewardFromChestUIController& _rewardFromChest;
    IMoneyState& _moneyState;
    OfferUIController& _offer;
    FreeOfferUIController& _freeOffer;
    IProfileState& _profileState;
    const ICustomizationDatabase& _customizationDatabase;
    IAdRewardedVideoWrapper& _rewardedVideo;
    const ISoundSettings& _soundSettings;
    const ILevelDataHolder& _levelDataHolder;
    IPopupState& _popupState;
    ICharactersState& _charactersState;
    IAppStateService& _appStateService;
    ISettingsState& _settingsState;
    IPopupService& _popupService;
    const ILevelTutorialChecker& _levelTutorialChecker;

    bool _needToShowIntersittial = true;
    bool _needToShowFreeOffer = false;
    bool _takesPresses = false; // Not once it is leaving, nor while a video's outcome is pending.
};

} // namespace ui
