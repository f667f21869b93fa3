/*
 * Brings the ad network up once an age is known, then passes show and load requests on to it. The
 * age leads to InitSdk(), and the network's own signal leads to OnInitializationCompleted(), which
 * hooks the events, loads every format and only then reports the service as initialized. The
 * banner follows a remembered wish, so it may be asked for at any time. The result of a rewarded
 * video travels from the event handlers to the waiting task through _rewardedAdsStatus.
 */
#include "services/advertising/MediationAdvertisementService.h"

#include "engine/async/Wait.h"
#include "engine/core/Enum.h"
#include "services/advertising/AudienceFlags.h"
#include "services/age/NeutralAgeScreenManager.h"

namespace services {

void MediationAdvertisementService::Initialize() {
    if (const auto age = NeutralAgeScreenManager::TryGetUserAge(_preferences))
        InitSdk(*age);
    else
        NeutralAgeScreenManager::OnApplyUserAge()
            .Subscribe([this](int chosen) { InitSdk(chosen); })
            .AddTo(_disposables);
}

void MediationAdvertisementService::InitSdk(int age) {
    if (_initialized.Value())
        throw Error("Already initialized");
    // The exchange reads the old flag and sets it in one step: the first call sees false and goes
    // on, while a second one before completion sees true and throws. After completion the check
    // above takes over.
    if (std::exchange(_initializationInProcess, true))
        throw Error("Initialization in process");

    if (const std::string& appKey = _mediation.AppKey(); appKey.empty()) {
        LogWarning("MediationInitializer Cannot init without AppKey");
    } else {
        _mediation.Init(appKey);
        _mediation.SetPluginVersion("1.0.0");
    }

    // The limit is inclusive: 13 counts as a child and 14 as an adult. Flags and filter are
    // written for both, the segment for children only.
    const EAudience audience = AudienceOf(age);
    WriteAudienceFlags(_mediation, audience);
    WriteContentFilter(_mediation, audience);
    if (audience == EAudience::Children)
        SetChildrenSegment(_mediation);

    _mediation.ValidateIntegration();
    _mediation.OnInitialized().Subscribe([this] { OnInitializationCompleted(); }).AddTo(_disposables);
}

void MediationAdvertisementService::OnInitializationCompleted() {
    _initializationInProcess = false;
    LogWarning("Ads_service Initialized");
    // Handlers go in before the loads, so that the first Ready events are not missed.
    HookEvents();
    for (const EAdFormat format : {EAdFormat::Interstitial, EAdFormat::Rewarded, EAdFormat::Banner})
        _mediation.Load(format);
    // Set last, so whoever reacts to it finds the handlers in place and the loads already
    // requested.
    _initialized.SetValue(true);
}

void MediationAdvertisementService::HookEvents() {
    using enum EAdFormat;
    const auto on = [this](EAdFormat format, EAdEvent event, auto handler) {
        _mediation.On(format, event).Subscribe(handler).AddTo(_disposables);
    };
    // Logs one field of the ad, picked by a pointer to member: the network's name for most events,
    // the error for a failed load. The inner handler copies what it needs because it outlives this
    // method.
    const auto logInterstitial = [&on](EAdEvent event, const char* what, std::string AdInfo::* detail) {
        on(Interstitial, event, [=](const AdInfo& ad) { LogInfo("Ads_service {} {}", what, ad.*detail); });
    };
    logInterstitial(EAdEvent::Ready, "ad ready", &AdInfo::adNetwork);
    logInterstitial(EAdEvent::LoadFailed, "ad load failed", &AdInfo::error);
    logInterstitial(EAdEvent::Opened, "ad opened", &AdInfo::adNetwork);
    logInterstitial(EAdEvent::Clicked, "ad clicked", &AdInfo::adNetwork);
    logInterstitial(EAdEvent::ShowSucceeded, "interstitial show", &AdInfo::adNetwork);
    logInterstitial(EAdEvent::Closed, "interstitial closed", &AdInfo::adNetwork);
    on(Interstitial, EAdEvent::ShowFailed,
       [](const AdInfo& ad) { LogInfo("Ads_service interstitial show failed{} {}", ad.error, ad.auctionId); });

    on(Rewarded, EAdEvent::Rewarded, [this](const AdInfo& ad) {
        LogInfo("Ads_service rewarded {}", ad.placement);
        _rewardedAdsStatus.Emit(AdvertisementStatus::Completed);
    });
    on(Rewarded, EAdEvent::ShowFailed, [this](const AdInfo& ad) {
        LogInfo("Ads_service rewarded failed {}", ad.error);
        _rewardedAdsStatus.Emit(AdvertisementStatus::Failed);
    });

    // Carries out a wish made before the banner was loaded, in either direction.
    on(Banner, EAdEvent::Ready, [this] { ApplyBannerState(); });
}

// Before initialization only the wish is kept; the banner's Ready event applies it later.
void MediationAdvertisementService::ShowBanner() {
    _showBanner = true;
    if (_initialized.Value())
        ApplyBannerState();
}

void MediationAdvertisementService::HideBanner() {
    _showBanner = false;
    if (!_initialized.Value())
        return;
    ApplyBannerState();
    // When this one is ready, its event calls ApplyBannerState() again, which finds the wish still
    // false and keeps the banner hidden.
    _mediation.Load(EAdFormat::Banner); // A fresh one for the next show.
}

void MediationAdvertisementService::ApplyBannerState() {
    if (_showBanner)
        _mediation.Show(EAdFormat::Banner);
    else
        _mediation.HideBanner();
}

AdvertisementStatus MediationAdvertisementService::ShowInterstitial() {
    const bool isReady = _mediation.IsReady(EAdFormat::Interstitial);
    LogInfo("Ads service interstitial show attempt, isReady: {}", isReady ? "True" : "False");
    if (isReady) {
        _mediation.Show(EAdFormat::Interstitial);
        return AdvertisementStatus::Completed;
    }
    // Prepares an ad for a later attempt. Before initialization nothing is asked for, as
    // completion makes the first load itself.
    if (_initialized.Value())
        _mediation.Load(EAdFormat::Interstitial);
    return AdvertisementStatus::Failed;
}

Task<AdvertisementStatus> MediationAdvertisementService::ShowRewardedAsync(std::string tag) {
    LogInfo("Ads_service reward show started {}", tag);
    if (!_mediation.IsReady(EAdFormat::Rewarded)) {
        LogInfo("Ads service reward show finished - not loaded");
        co_return AdvertisementStatus::NotLoaded;
    }
    // Taken before the show, so that an outcome emitted during the call is not lost.
    const Task<AdvertisementStatus> outcome = FirstValue(_rewardedAdsStatus);
    _mediation.Show(EAdFormat::Rewarded);
    const AdvertisementStatus status = co_await outcome;
    LogInfo("Ads_service reward show finished - {}", EnumName(status));
    co_return status;
}

} // namespace services
