/*
 * Turns game states and ad impressions into analytics events, and switches on crash reporting.
 * Each Initialize subscribes to a source and keeps the subscription in its own bag.
 * AnalyticServise starts the impression reports itself, once the ad service says that it is
 * initialized.
 */
#include "services/analytics/AnalyticServices.h"

#include "game/views/LevelView.h"

namespace services {

void AnalyticService::Initialize() {
    const auto onState = [this](EGameState state) {
        if (state == EGameState::PlayingSeekMode)
            SendStartLevel("seek");
        else if (state == EGameState::PlayingHideMode)
            SendStartLevel("hide");
    };
    _gameStateModel.State().Subscribe(onState).AddTo(_disposables);
}

void AnalyticService::SendStartLevel(const char* gameMode) {
    // The level's view must be in the holder before a playing state is raised, as its owner's name
    // is read here without a check.
    const std::string& levelName = _levelDataHolder.LevelSegmentInfo().View->Owner().Name();
    _analytics.LogEvent("start_level", {{"level_name", levelName}, {"game_mode", gameMode}});
}

void AdImpressionsAnalyticEvent::Initialize() {
    _mediation.OnImpression().Subscribe([this](const AdInfo& ad) { ImpressionSuccessEvent(ad); }).AddTo(_disposables);
}

void AdImpressionsAnalyticEvent::ImpressionSuccessEvent(const AdInfo& impression) {
    // Without a revenue there is no value to send, so the impression is dropped whole.
    if (!impression.revenue)
        return;
    using namespace ad_impression;
    _analytics.LogEvent(kEvent, {{kPlatform, "mediation"},
                                 {kUnitName, impression.adUnit},
                                 {kSource, impression.adNetwork},
                                 {kFormat, impression.instanceName},
                                 {kCurrency, "USD"},
                                 {kValue, *impression.revenue}});
}

void AnalyticServise::Initialize() {
    _advertisementService.Initialized()
        .Where(std::identity())
        .First()
        .Subscribe([this] { _adImpressions.Initialize(); })
        .AddTo(_disposable);
    // Not waited for, so Initialize can return while the dependency check is still running.
    StartAnalyticsAsync().Forget();
}

Task<> AnalyticServise::StartAnalyticsAsync() {
    co_await _analytics.CheckAndFixDependenciesAsync();
    // Set only after the dependency check has ended, because the analytics may not be ready before
    // that.
    _analytics.SetReportUncaughtExceptionsAsFatal(true);
}

} // namespace services
