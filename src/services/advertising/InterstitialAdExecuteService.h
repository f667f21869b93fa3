#pragma once

#include "services/advertising/AdExecuteServices.h"
#include "services/advertising/AdWrapper.h"

namespace services {

/// Spaces the interstitials out with a timer that starts at each waiting phase and starts over after any ad.
class InterstitialAdExecuteService final : public ANewSceneAdExecuteService {
public:
    /// Seconds of game time.
    static constexpr int kTimer = 50;

    InterstitialAdExecuteService(IGameStateModel& gameStateModel, const IAdWrapper& adWrapper,
                                 const IAdsForLevelChecker& adsForLevelChecker, ICooldownService& cooldownService,
                                 const IAdMediation& mediation);

    void Initialize() override;
    void Dispose() override;

    /// Shows one if the state and the level allow it and, unless it is ignored, the timer has run out.
    void ShowInterestialAd(bool ignoreTimer);

    void StartTimer();
    void PauseTimer() { _interstitialCooldown->Pause(); }
    void UnpauseTimer() { _interstitialCooldown->Unpause(); }
    /// Back to the full time, running or paused as it was.
    void ResetTimer();

private:
    void OnNewState(EGameState state) override;
    void OnTimerRanOut();
    void OnInterstitialDone();

    const IAdWrapper& _adWrapper;
    const IAdsForLevelChecker& _adsForLevelChecker;
    ICooldownService& _cooldownService;
    const IAdMediation& _mediation;
    std::shared_ptr<BaseCooldown> _interstitialCooldown;
    bool _timerReady = false;
    Subscription _shown; ///< Active until the interstitial that was shown last has closed.
};

} // namespace services
