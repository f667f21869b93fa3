/*
 * Starts full-screen ads for the game and sets the time scale back to 1 once they are started,
 * closed, rewarded or given up. An interstitial only reports whether it could be started, while a
 * rewarded video goes through AwaitAdAnswer, whose subscription also serves as the mark that a
 * video is pending.
 */
#include "services/advertising/AdWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/advertising/AdAnswer.h"

namespace services {

EAdActionResult AdInterstitialWrapper::ShowInterstitial() {
    if (_advertisementService.ShowInterstitial() != AdvertisementStatus::Completed)
        return EAdActionResult::Failed;
    SetTimeScale(1);
    return EAdActionResult::Success;
}

void AdRewardedVideoWrapper::Initialize() {
    // These last until Dispose(), apart from any single wait, so an answer that comes after the
    // time-out still restores the time scale.
    for (const EAdEvent event : {EAdEvent::Closed, EAdEvent::Rewarded})
        _mediation.On(EAdFormat::Rewarded, event).Subscribe([] { SetTimeScale(1); }).AddTo(_disposables);
}

// The first answer for a video decides; those that follow find nobody waiting.
void AdRewardedVideoWrapper::ShowRewardedVideo(Callback onSuccess, Callback onFailed) {
    if (_answer.IsActive() || !IsAdAvailable()) {
        if (onFailed)
            onFailed();
        if (_onFailedShowRewardedAd)
            _onFailedShowRewardedAd();
        return;
    }
    const auto timedOut = [this, onFailed] {
        LogWarning("Ads_service rewarded video unanswered after {} s, counted as closed", _mediation.AnswerTimeout());
        SetTimeScale(1);
        if (onFailed)
            onFailed();
    };
    const AdAnswers answers{
        {EAdEvent::Rewarded, std::move(onSuccess)}, {EAdEvent::Closed, onFailed}, {EAdEvent::ShowFailed, onFailed}};
    // The wait is set up before the show, so an answer that arrives during the call itself is
    // heard.
    _answer = AwaitAdAnswer(_mediation, EAdFormat::Rewarded, answers, timedOut).AddTo(_disposables);
    _advertisementService.ShowRewardedAsync("tag?").Forget();
    SetTimeScale(1);
}

} // namespace services
