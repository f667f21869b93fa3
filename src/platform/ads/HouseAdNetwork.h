#pragma once

#include "engine/di/EntryPoints.h"
#include "engine/reactive/Bag.h"
#include "engine/reactive/Subject.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/HouseAdSettings.h"
#include "platform/store/PageOpener.h"

#include <deque>
#include <map>

namespace platform {

/// The ways in which a real network lets a game down.
enum class EAdFault {
    None,
    NothingReady,
    FailsToShow,
    Stalls, ///< It shows and answers nothing until the fault is lifted.
};

/// Advertises the maker's other games, from a settings file and without a connection. A full-screen ad holds the game
/// still until the player closes it.
class HouseAdNetwork final : public IAdMediation, public engine::IDisposable {
public:
    HouseAdNetwork(const HouseAdSettings& settings, IPageOpener& pageOpener);
    void Dispose() override;

    const std::string& AppKey() const override { return _settings.appKey; }
    float AnswerTimeout() const override { return _settings.answerTimeout; }
    void Init(const std::string& appKey) override;
    void SetPluginVersion(const std::string& version) override { _pluginVersion = version; }
    void SetMetaData(const std::string& key, const std::string& value) override { _metaData.emplace_back(key, value); }
    void SetSegment(const AdSegment& segment) override { _segment = segment; }
    void ValidateIntegration() override;

    void Load(EAdFormat format) override;
    bool IsReady(EAdFormat format) const override;
    void Show(EAdFormat format) override;
    void HideBanner() override;

    engine::Observable<> OnInitialized() const override { return _onInitialized; }
    engine::Observable<AdInfo> On(EAdFormat format, EAdEvent event) const override { return _events[{format, event}]; }
    engine::Observable<AdInfo> OnImpression() const override { return _onImpression; }

    /// The full-screen ad that is up, if any.
    std::optional<EAdFormat> Showing() const { return _spot ? std::optional(_spot->format) : std::nullopt; }
    bool IsBannerShowing() const { return static_cast<bool>(_banner); }
    /// Whether closing the ad that is up would pay its reward.
    bool IsRewardEarned() const;

    /// Every key and value that it was given, in order.
    const std::vector<std::pair<std::string, std::string>>& MetaData() const { return _metaData; }
    const std::optional<AdSegment>& Segment() const { return _segment; }

    void SetFault(EAdFault fault) { _fault = fault; }

private:
    /// A creative that has won a place, and what is reported about it.
    struct Fill {
        const AdCreative* creative;
        AdInfo info;
    };
    /// The full-screen ad that is up.
    struct Spot {
        EAdFormat format;
        AdInfo info;
        engine::Ref<Ad> view;
        double openedAt;
        engine::Subscription rest;
    };
    struct Deferred {
        std::int64_t frame;
        std::function<void()> action;
    };

    void RunFrame();
    void Later(std::function<void()> action);
    void Report(EAdFormat format, EAdEvent event, AdInfo info);

    Fill NextFill(EAdFormat format);
    void Present(AdCard& card, EAdFormat format, const Fill& fill);
    void ShowBanner();
    void Open(EAdFormat format, const Fill& fill);
    Ad::Progress SpotProgress() const;
    void Close();

    const HouseAdSettings& _settings;
    IPageOpener& _pageOpener;
    EAdFault _fault = EAdFault::None;
    bool _initialized = false;
    std::string _pluginVersion;
    std::vector<std::pair<std::string, std::string>> _metaData;
    std::optional<AdSegment> _segment;

    std::map<EAdFormat, std::size_t> _fillCounts;
    std::map<EAdFormat, Fill> _loaded;
    std::optional<Spot> _spot;
    engine::Ref<AdBanner> _banner;

    std::deque<Deferred> _deferred;
    engine::Subject<> _onInitialized;
    mutable std::map<std::pair<EAdFormat, EAdEvent>, engine::Subject<AdInfo>> _events; // Made when first asked for.
    engine::Subject<AdInfo> _onImpression;
    engine::Bag _frames;
};

} // namespace platform
