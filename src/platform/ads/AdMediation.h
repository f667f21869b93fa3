#pragma once

#include "engine/reactive/Observable.h"

#include <optional>
#include <string>

namespace platform {

enum class EAdFormat { Banner, Interstitial, Rewarded };

/// What the network reports, always in a later frame than the call that caused it.
enum class EAdEvent {
    Ready, ///< A load has finished.
    LoadFailed,
    Opened,
    ShowSucceeded,
    ShowFailed, ///< Nothing else follows for that show.
    Clicked,
    Rewarded, ///< A rewarded video was watched to its end. It comes before Closed.
    Closed,
};

/// The ad that an event is about.
struct AdInfo {
    std::string adUnit;
    std::string adNetwork;
    std::string instanceName;
    std::string placement;
    std::string auctionId;
    std::optional<double> revenue; ///< In US dollars.
    std::string error; ///< Why a load or a show failed.
};

/// A group of players, as the network is told of it.
struct AdSegment {
    std::string name;
    int age = 0;

    bool operator==(const AdSegment&) const = default;
};

/// The gateway to whoever supplies the ads. The banner is of the standard size and lies at the bottom.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    /// From the network's own settings; empty if the game has none.
    virtual const std::string& AppKey() const = 0;
    /// From the network's own settings: the seconds of unscaled game time, which stands still while a full-screen ad
    /// is up, that the game waits for a full-screen ad to answer before it counts the ad as closed.
    virtual float AnswerTimeout() const = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void SetPluginVersion(const std::string& version) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetSegment(const AdSegment& segment) = 0;
    /// Logs whatever would keep ads from showing.
    virtual void ValidateIntegration() = 0;

    /// A full-screen format needs it only once: the next rewarded video loads as one shows, the next interstitial as
    /// one closes.
    virtual void Load(EAdFormat format) = 0;
    virtual bool IsReady(EAdFormat format) const = 0;
    /// The banner appears if it is loaded, and stays until it is hidden.
    virtual void Show(EAdFormat format) = 0;
    virtual void HideBanner() = 0;

    virtual engine::Observable<> OnInitialized() const = 0;
    virtual engine::Observable<AdInfo> On(EAdFormat format, EAdEvent event) const = 0;
    /// An ad of any format was seen.
    virtual engine::Observable<AdInfo> OnImpression() const = 0;
};

} // namespace platform
