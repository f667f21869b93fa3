/*
 * Closes a lost match: showing the screen clears what was gathered, and each button leads to the
 * level configuration state, directly or after a video. One flag guards both buttons, so a second
 * press cannot start another exit.
 */
#include "ui/gameover/GameOverUIController.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioSourceExtension.h"
#include "game/flow/AppStates.h"

namespace ui {
namespace {

const DataTypes<GameOverUIView> kDataTypes;

} // namespace

void GameOverUIView::Describe(Fields& fields) {
    fields.Required("restartButton", _restartButton);
    fields.Required("skipLevelByAds", _skipLevelByAds);
    fields.Required("audioSource", _audioSource);
}

void GameOverUIView::PlayLooseSound(const SoundSettingData& data) const {
    AudioSourceExtension::PlayOneShot(*_audioSource, data);
}

void GameOverUIController::OnShow() {
    // Read at each press, not at subscription, so clearing the flag blocks handlers that are
    // already wired.
    const auto takesPresses = [this] { return _takesPresses; };
    _takesPresses = true;
    View()->RestartButton().OnClick().Where(takesPresses).Subscribe([this] { OnClickRestart(); }).AddTo(View());
    View()->SkipLevelByAds().OnClick().Where(takesPresses).Subscribe([this] { OnClickSkipForAds(); }).AddTo(View());

    _charactersState.ResetCharacterOpeningSteps();
    _moneyState.MoneyCollectedOnLevel().SetValue(0);
    if (_settingsState.SoundsEnabled().Value())
        View()->PlayLooseSound(_soundSettings.LooseSoundData());
    View()->SkipLevelByAds().SetInteractable(_rewardedVideo.IsAdAvailable());
}

void GameOverUIController::OnClickRestart() {
    _takesPresses = false;
    _interstitials.ShowInterestialAd(false);
    _appStateService.GoToStateAsync<AppStateLevelConfiguration>().Forget();
}

void GameOverUIController::OnClickSkipForAds() {
    _takesPresses = false;
    View()->SkipLevelByAds().SetInteractable(false);
    _profileState.ResetKeysCollectedOnLevel();
    // Success leaves the flag cleared, since SkipSegment leaves the screen. Failure restores
    // presses, but the skip button stays disabled, so only restart responds.
    _rewardedVideo.ShowRewardedVideo([this] { SkipSegment(); }, [this] { _takesPresses = true; });
}

// Progress is saved before the restart, so the configuration state begins with it in place.
void GameOverUIController::SkipSegment() {
    _profileState.CompleteHideTutorial();
    _profileState.TryIncreaceLevel();
    _profileState.IncreaseVictoriesOnLevel();
    OnClickRestart();
}

} // namespace ui
