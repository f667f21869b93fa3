#include "services/advertising/InterstitialAdExecuteService.h"

#include "engine/core/Engine.h"

namespace services {
namespace {

/// Carries the timer over a rebuild of the root scope.
struct TimerMemory final : System {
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
    _mediation.On(EAdFormat::Interstitial, EAdEvent::Closed)
        .Subscribe([this] { OnInterstitialDone(); })
        .AddTo(_disposable);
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

    if (_adsForLevelChecker.CheckInterstitial(state) && (ignoreTimer || _timerReady))
        _adWrapper.GetAdInterstitialWrapper().ShowInterstitial();
}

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
    PauseTimer();
    _timerReady = true;
}

void InterstitialAdExecuteService::OnInterstitialDone() {
    ResetTimer();
    UnpauseTimer();
}

} // namespace services
