#pragma once

#include "platform/ads/AdMediation.h"
#include "platform/preferences/Preferences.h"
#include "services/advertising/AdvertisementService.h"

namespace services {

/// Starts the ad network for a child or an adult once the player's age is known, and tells it nothing before that.
class MediationAdvertisementService final : public IAdvertisementService, public IInitializable, public IDisposable {
public:
    MediationAdvertisementService(IAdMediation& mediation, const IPreferences& preferences)
        : _mediation(mediation), _preferences(preferences) {}

    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

    const ReadOnlyProperty<bool>& Initialized() const override { return _initialized; }
    void ShowBanner() override;
    void HideBanner() override;
    AdvertisementStatus ShowInterstitial() override;
    /// A video that is closed early has no outcome of its own: the task ends with that of a later one.
    Task<AdvertisementStatus> ShowRewardedAsync(std::string tag) override;
    /// Always fails: InterstitialAdExecuteService decides when one is due.
    Task<AdvertisementStatus> ShowInterstitialIfNeededAsync() override { co_return AdvertisementStatus::Failed; }

private:
    void InitSdk(int age);
    void OnInitializationCompleted();
    void HookEvents();
    void ApplyBannerState();

    IAdMediation& _mediation;
    const IPreferences& _preferences;
    ReactiveProperty<bool> _initialized;
    bool _initializationInProcess = false;
    bool _showBanner = false;
    Subject<AdvertisementStatus> _rewardedAdsStatus;
    Bag _disposables;
};

} // namespace services
