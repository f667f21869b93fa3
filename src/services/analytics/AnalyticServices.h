#pragma once

#include "game/holders/LevelDataHolder.h"
#include "game/models/GameProcessModel.h"
#include "platform/ads/AdMediation.h"
#include "platform/analytics/Analytics.h"
#include "services/advertising/AdvertisementService.h"

namespace services {

/// Sends "start_level" when a match begins to be played.
class IAnalyticService {
public:
    virtual ~IAnalyticService() = default;
};

class AnalyticService final : public IAnalyticService, public IInitializable {
public:
    AnalyticService(IGameStateModel& gameStateModel, const ILevelDataHolder& levelDataHolder, IAnalytics& analytics)
        : _gameStateModel(gameStateModel), _levelDataHolder(levelDataHolder), _analytics(analytics) {}

    void Initialize() override;

private:
    void SendStartLevel(const char* gameMode);

    IGameStateModel& _gameStateModel;
    const ILevelDataHolder& _levelDataHolder;
    IAnalytics& _analytics;
    Bag _disposables;
};

/// An event that sends itself when its source speaks.
class IAnalyticEvent {
public:
    virtual ~IAnalyticEvent() = default;
};

/// Reports every ad impression that has a revenue, also one of 0.
class AdImpressionsAnalyticEvent final : public IAnalyticEvent {
public:
    AdImpressionsAnalyticEvent(const IAdMediation& mediation, IAnalytics& analytics)
        : _mediation(mediation), _analytics(analytics) {}

    void Initialize();
    void ImpressionSuccessEvent(const AdInfo& impression);

private:
    const IAdMediation& _mediation;
    IAnalytics& _analytics;
    Bag _disposables;
};

/// Switches on crash reports, and the reports of ad impressions once the ad network has started.
class AnalyticServise final : public IInitializable {
public:
    AnalyticServise(const IAdvertisementService& advertisementService, const IAdMediation& mediation,
                    IAnalytics& analytics)
        : _advertisementService(advertisementService), _analytics(analytics), _adImpressions(mediation, analytics) {}

    void Initialize() override;

private:
    Task<> StartAnalyticsAsync();

    const IAdvertisementService& _advertisementService;
    IAnalytics& _analytics;
    AdImpressionsAnalyticEvent _adImpressions;
    Bag _disposable;
};

} // namespace services
