/*
 * Declares the screen of a lost match and its controller. The view offers two buttons and a sound,
 * while the controller decides when they act and changes the saved state. Restarting and skipping
 * share the same way out, through OnClickRestart.
 */
#pragma once

#include "engine/ui/Button.h"
#include "framework/navigation/BaseViews.h"
#include "framework/states/AppStateService.h"
#include "game/saves/CharactersState.h"
#include "game/saves/MoneyState.h"
#include "game/saves/ProfileState.h"
#include "game/saves/SettingsState.h"
#include "game/settings/SoundSettings.h"
#include "services/advertising/InterstitialAdExecuteService.h"
#include "ui/Prelude.h"

namespace ui {

// Needed by name for the view's base, ahead of its definition.
class GameOverUIController;

/// Ends a lost match.
class GameOverUIView final : public ABaseScreen<GameOverUIController> {
public:
    Button& RestartButton() const { return *_restartButton; }
    Button& SkipLevelByAds() const { return *_skipLevelByAds; }
    // Plays without asking whether sounds are on; the caller checks the setting.
    void PlayLooseSound(const SoundSettingData& data) const;

    void Describe(Fields& fields) override;

private:
    // Both are required fields, so the getters can dereference them without a check.
    Ref<Button> _restartButton, _skipLevelByAds;
    Ref<AudioSource> _audioSource;
};

/// Drops what the match had gathered, and offers another try or, for a video, the next segment.
class GameOverUIController final : public AUIScreenController<GameOverUIView> {
public:
    // The services are held by reference and must outlive the controller, also while a video is
    // pending, as its callbacks use them.
    GameOverUIController(IProfileState& profileState, IAdRewardedVideoWrapper& rewardedVideo, IMoneyState& moneyState,
                         const ISoundSettings& soundSettings, InterstitialAdExecuteService& interstitials,
                         ICharactersState& charactersState, IAppStateService& appStateService,
                         ISettingsState& settingsState)
        : _profileState(profileState), _rewardedVideo(rewardedVideo), _moneyState(moneyState),
          _soundSettings(soundSettings), _interstitials(interstitials), _charactersState(charactersState),
          _appStateService(appStateService), _settingsState(settingsState) {}

private:
    void OnShow() override;
    void OnClickRestart();
    void OnClickSkipForAds();
    // Runs only as the video's success callback, and ends by calling OnClickRestart.
    void SkipSegment();

    IProfileState& _profileState;
    IAdRewardedVideoWrapper& _rewardedVideo;
    IMoneyState& _moneyState;
    const ISoundSettings& _soundSettings;
    InterstitialAdExecuteService& _interstitials;
    ICharactersState& _charactersState;
    IAppStateService& _appStateService;
    ISettingsState& _settingsState;
    // False until OnShow sets it, and set again there at each show, so a returning screen accepts
    // presses.
    bool _takesPresses = false; // Not once it is leaving, nor while a video's outcome is pending.
};

} // namespace ui
