/*
 * Decides when an interstitial may appear, with a looping cooldown and a flag that says an ad is
 * due. When the cooldown runs out it is paused and the flag is set; a request then shows the ad,
 * and its close or time-out starts a full interval. Entering the waiting phase drops a due ad and
 * lets the count go on, and an earned reward starts the interval over.
 */
#include "services/advertising/InterstitialAdExecuteService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/advertising/AdAnswer.h"

namespace services {
namespace {

/// Carries the timer over a rebuild of the root scope.
struct TimerMemory final : System {
    // The first service begins with the full interval; a later one takes up what Dispose() stored,
    // for example 20 s left of 50.
    float leftTime = InterstitialAdExecuteService::kTimer;
};

} // namespace

InterstitialAdExecuteService::InterstitialAdExecuteService(IGameStateModel& gameStateModel, const IAdWrapper& adWrapper,
                                                           const IAdsForLevelChecker& adsForLevelChecker,
                                                           ICooldownService& cooldownService,
                                                           const IAdMediation& mediation)
    : ANewSceneAdExecuteService(gameStateModel), _adWrapper(adWrapper), _adsForLevelChecker(adsForLevelChecker),
      _cooldownService(cooldownService), _mediation(mediation),
      _interstitialCooldown(
          std::make_shared<BaseCooldown>(kTimer, Use<TimerMemory>().leftTime, /*loop=*/true, /*global=*/true)) {}

void InterstitialAdExecuteService::Initialize() {
    ANewSceneAdExecuteService::Initialize();
    _cooldownService.AddCooldown(_interstitialCooldown);
    PauseTimer();
    _interstitialCooldown->OnComplete().Subscribe([this] { OnTimerRanOut(); }).AddTo(_disposable);
    _mediation.On(EAdFormat::Rewarded, EAdEvent::Rewarded).Subscribe([this] { ResetTimer(); }).AddTo(_disposable);
}

void InterstitialAdExecuteService::Dispose() {
    ANewSceneAdExecuteService::Dispose();
    Use<TimerMemory>().leftTime = _interstitialCooldown->GetLeftTime();
    _cooldownService.RemoveCooldown(_interstitialCooldown);
}

void InterstitialAdExecuteService::ShowInterestialAd(bool ignoreTimer) {
    const EGameState state = _gameStateModel.State().Value();
    if (state == EGameState::WaitingForChoiceMode)
        UnpauseTimer();
    else if (state == EGameState::Menu)
        PauseTimer();

    // The order matters: the show comes last, so no ad is started unless the state, the level and
    // the timer agree. Ignoring the timer still leaves the first check in force, so the menu never
    // gets one.
    if (!_adsForLevelChecker.CheckInterstitial(state) || !(ignoreTimer || _timerReady) ||
        _adWrapper.GetAdInterstitialWrapper().ShowInterstitial() == EAdActionResult::Failed)
        return;
    // One that never answers has taken its turn all the same, and its late close starts nothing.
    const auto timedOut = [this] {
        LogWarning("Ads_service interstitial unanswered after {} s, counted as closed", _mediation.AnswerTimeout());
        OnInterstitialDone();
    };
    // A failed show only ends the wait. The timer is not reset, so an ad that was due stays due
    // for the next request.
    const AdAnswers answers{{EAdEvent::Closed, [this] { OnInterstitialDone(); }}, {EAdEvent::ShowFailed, {}}};
    _shown.Replace(AwaitAdAnswer(_mediation, EAdFormat::Interstitial, answers, timedOut).AddTo(_disposable));
}

// Keeps the time left as it is: a count paused at 20 s goes on from 20, not from 50.
void InterstitialAdExecuteService::StartTimer() {
    _timerReady = false;
    UnpauseTimer();
}

void InterstitialAdExecuteService::ResetTimer() {
    _timerReady = false;
    _interstitialCooldown->Reset();
}

void InterstitialAdExecuteService::OnNewState(EGameState state) {
    if (state == EGameState::WaitingForChoiceMode)
        StartTimer();
}

void InterstitialAdExecuteService::OnTimerRanOut() {
    // The cooldown loops, so it is stopped here to keep it from counting another round while the
    // ad is still due.
    PauseTimer();
    _timerReady = true;
}

void InterstitialAdExecuteService::OnInterstitialDone() {
    // A reset keeps a paused timer paused, and running out has paused it, so it has to be unpaused
    // as well.
    ResetTimer();
    UnpauseTimer();
}

} // namespace services
