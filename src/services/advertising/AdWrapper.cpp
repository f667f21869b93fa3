#include "services/advertising/AdWrapper.h"

#include "engine/core/Time.h"

namespace services {

EAdActionResult AdInterstitialWrapper::ShowInterstitial() {
    if (_advertisementService.ShowInterstitial() != AdvertisementStatus::Completed)
        return EAdActionResult::Failed;
    SetTimeScale(1);
    return EAdActionResult::Success;
}

void AdRewardedVideoWrapper::Initialize() {
    const auto on = [this](EAdEvent event, auto handler) {
        _mediation.On(EAdFormat::Rewarded, event).Subscribe(handler).AddTo(_disposables);
    };
    on(EAdEvent::Closed, [] { SetTimeScale(1); });
    on(EAdEvent::Rewarded, [] { SetTimeScale(1); });

    on(EAdEvent::Rewarded, [this] { Answer(&Request::onSuccess); });
    on(EAdEvent::Closed, [this] { Answer(&Request::onFailed); });
    on(EAdEvent::ShowFailed, [this] { Answer(&Request::onFailed); });
}

void AdRewardedVideoWrapper::ShowRewardedVideo(Callback onSuccess, Callback onFailed) {
    if (_pending || !IsAdAvailable()) {
        if (onFailed)
            onFailed();
        if (_onFailedShowRewardedAd)
            _onFailedShowRewardedAd();
        return;
    }
    _pending = Request{std::move(onSuccess), std::move(onFailed)};
    _advertisementService.ShowRewardedAsync("tag?").Forget();
    SetTimeScale(1);
}

// The first event of a video decides; those that follow find nobody waiting.
void AdRewardedVideoWrapper::Answer(Callback Request::* callback) {
    if (const auto request = std::exchange(_pending, std::nullopt); request && *request.*callback)
        (*request.*callback)();
}

} // namespace services
