#pragma once

#include "platform/ads/AdMediation.h"
#include "services/advertising/AdvertisementService.h"

namespace services {

enum class EAdActionResult : std::int16_t { Failed, Success };

/// Shows an interstitial, if one is ready.
class IAdInterstitialWrapper {
public:
    virtual ~IAdInterstitialWrapper() = default;
    virtual EAdActionResult ShowInterstitial() = 0;
};

/// Shows a rewarded video and says whether the reward was earned.
class IAdRewardedVideoWrapper {
public:
    using Callback = std::function<void()>;

    virtual ~IAdRewardedVideoWrapper() = default;
    /// Exactly one of the two runs, and either may be empty. With no video ready, or another still unanswered,
    /// `onFailed` runs before this returns. A video that the network leaves unanswered for its time-out has failed,
    /// and what the network says of it later pays nothing.
    virtual void ShowRewardedVideo(Callback onSuccess, Callback onFailed) = 0;
    virtual bool IsAdAvailable() const = 0;
    /// Runs after `onFailed` when a video could not be started.
    virtual const Callback& OnFailedShowRewardedAd() const = 0;
    virtual void SetOnFailedShowRewardedAd(Callback callback) = 0;
};

/// Both wrappers in one.
class IAdWrapper {
public:
    virtual ~IAdWrapper() = default;
    virtual IAdInterstitialWrapper& GetAdInterstitialWrapper() const = 0;
    virtual IAdRewardedVideoWrapper& GetAdRewardedVideoWrapper() const = 0;
};

class AdInterstitialWrapper final : public IAdInterstitialWrapper {
public:
    explicit AdInterstitialWrapper(IAdvertisementService& advertisementService)
        : _advertisementService(advertisementService) {}

    EAdActionResult ShowInterstitial() override;

private:
    IAdvertisementService& _advertisementService;
};

class AdRewardedVideoWrapper final : public IAdRewardedVideoWrapper, public IInitializable, public IDisposable {
public:
    AdRewardedVideoWrapper(IAdvertisementService& advertisementService, IAdMediation& mediation)
        : _advertisementService(advertisementService), _mediation(mediation) {}

    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

    void ShowRewardedVideo(Callback onSuccess, Callback onFailed) override;
    bool IsAdAvailable() const override { return _mediation.IsReady(EAdFormat::Rewarded); }
    const Callback& OnFailedShowRewardedAd() const override { return _onFailedShowRewardedAd; }
    void SetOnFailedShowRewardedAd(Callback callback) override { _onFailedShowRewardedAd = std::move(callback); }

private:
    IAdvertisementService& _advertisementService;
    IAdMediation& _mediation;
    Callback _onFailedShowRewardedAd;
    Subscription _answer; ///< Active while a video is unanswered.
    Bag _disposables;
};

class AdWrapper final : public IAdWrapper {
public:
    AdWrapper(IAdInterstitialWrapper& interstitial, IAdRewardedVideoWrapper& rewardedVideo)
        : _interstitial(interstitial), _rewardedVideo(rewardedVideo) {}

    IAdInterstitialWrapper& GetAdInterstitialWrapper() const override { return _interstitial; }
    IAdRewardedVideoWrapper& GetAdRewardedVideoWrapper() const override { return _rewardedVideo; }

private:
    IAdInterstitialWrapper& _interstitial;
    IAdRewardedVideoWrapper& _rewardedVideo;
};

} // namespace services
