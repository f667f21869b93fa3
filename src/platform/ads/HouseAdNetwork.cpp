/*
 * Acts as an ad network that draws on local creatives. Load puts a Fill into _loaded, Show raises
 * a view for it, and a full-screen ad then lives in _spot until Close. Events go through Report
 * and Later into one queue, which RunFrame works off in a later frame, so a caller is never
 * answered from inside its own call. Init has to take effect before a Load is accepted.
 */
#include "platform/ads/HouseAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace platform {

using namespace engine;

namespace {

template <class View>
Ref<View> Raise(const Ref<View>& original) {
    return Instantiate(original, &Use<Scenes>().Persistent().Root());
}

/// Takes it off the screen now, rather than at the end of the frame.
void Dismiss(const Ref<AdCard>& view) {
    if (!view)
        return;
    view->Owner().SetActive(false);
    view->Owner().Destroy();
}

} // namespace

HouseAdNetwork::HouseAdNetwork(const HouseAdSettings& settings, IPageOpener& pageOpener)
    : _settings(settings), _pageOpener(pageOpener) {
    Engine::Current().OnPhase(EPhase::Host).Subscribe([this] { RunFrame(); }).AddTo(_frames);
}

void HouseAdNetwork::Dispose() {
    // With this gone nothing works off the queue, so the events that Close still reports below are
    // not delivered.
    _frames.Dispose();
    HideBanner();
    Close();
}

void HouseAdNetwork::Init(const std::string& appKey) {
    Later([this, appKey] {
        LogInfo("House ads started for {}, plugin {}", appKey, _pluginVersion);
        _initialized = true;
        _onInitialized.EmitLogged();
    });
}

void HouseAdNetwork::ValidateIntegration() {
    for (const AdCreative& creative : _settings.creatives)
        if (!creative.storeURL.starts_with("https://"))
            LogWarning("House ads: the page of {} is not an https address", creative.name);
}

void HouseAdNetwork::Load(EAdFormat format) {
    // Init sets the flag from the queue, so a Load in the same frame as Init is refused.
    if (!_initialized) {
        LogError("House ads: a load was asked for before the network had started");
        return;
    }
    Later([this, format] {
        // A rewarded spot is never asked for again, so it waits out a shortage instead.
        if (_fault == EAdFault::NothingReady && format != EAdFormat::Rewarded)
            return Report(format, EAdEvent::LoadFailed, {.error = "no fill"});
        // A second load replaces a fill that was not shown, and the replaced one has still used up
        // its turn.
        const Fill& fill = _loaded.insert_or_assign(format, NextFill(format)).first->second;
        Report(format, EAdEvent::Ready, fill.info);
    });
}

bool HouseAdNetwork::IsReady(EAdFormat format) const {
    // A fill that is already loaded stays in the map through a shortage and counts as ready again
    // once the fault is lifted.
    return _loaded.contains(format) && _fault != EAdFault::NothingReady;
}

void HouseAdNetwork::Show(EAdFormat format) {
    if (format == EAdFormat::Banner)
        return ShowBanner();
    if (!IsReady(format))
        return Report(format, EAdEvent::ShowFailed, {.error = "nothing is loaded"});

    // Taking the fill out of the map makes the format unready until its next load, even if the
    // show then fails. The banner's fill stays in, so it can be hidden and shown again without a
    // load.
    const Fill fill = _loaded.extract(format).mapped();
    if (_fault == EAdFault::Stalls)
        Later([this, format, fill] { Open(format, fill); });
    else
        Open(format, fill);
    if (format == EAdFormat::Rewarded)
        Load(format);
}

void HouseAdNetwork::HideBanner() {
    Dismiss(std::exchange(_banner, {}).Get());
}

bool HouseAdNetwork::IsRewardEarned() const {
    // Showing is asked first because SpotProgress reads _spot and needs an ad to be up.
    return Showing() == EAdFormat::Rewarded && SpotProgress().secondsLeft <= 0;
}

void HouseAdNetwork::RunFrame() {
    if (_spot)
        _spot->view->ShowProgress(SpotProgress());
    // Entries stand in order of frame, so checking the front is enough. Whatever an action adds
    // carries the present frame number and waits for a later one, which also lets the loop end.
    // During a stall the queue is kept, in order.
    while (_fault != EAdFault::Stalls && !_deferred.empty() && _deferred.front().frame < FrameCount()) {
        const auto action = std::move(_deferred.front().action);
        _deferred.pop_front();
        action();
    }
}

void HouseAdNetwork::Later(std::function<void()> action) {
    _deferred.push_back({FrameCount(), std::move(action)});
}

void HouseAdNetwork::Report(EAdFormat format, EAdEvent event, AdInfo info) {
    Later([this, format, event, info = std::move(info)] { _events[{format, event}].EmitLogged(info); });
}

// Each format takes the creatives in turn, and no two formats start with the same.
HouseAdNetwork::Fill HouseAdNetwork::NextFill(EAdFormat format) {
    const std::size_t number = _fillCounts[format]++;
    // With three creatives, interstitials start at 1 and go on to 2, 0 and 1 again. The settings
    // must hold at least one, or this would divide by zero.
    const AdCreative& creative =
        _settings.creatives[(number + static_cast<std::size_t>(format)) % _settings.creatives.size()];
    const std::string formatName(EnumName(format));
    // The fill points into the settings' list, which therefore has to stay unchanged while a fill
    // is loaded or on show.
    return {&creative,
            {.adUnit = creative.name,
             .adNetwork = "house",
             .instanceName = formatName,
             .placement = "Default" + formatName,
             .auctionId = fmt::format("{}-{}", formatName, number),
             .revenue = 0}};
}

void HouseAdNetwork::Present(AdCard& card, EAdFormat format, const Fill& fill) {
    card.Present(*fill.creative);
    const auto visit = [this, format, fill] {
        Report(format, EAdEvent::Clicked, fill.info);
        _pageOpener.OpenURL(fill.creative->storeURL);
    };
    card.OnVisit().First().Subscribe(visit).AddTo(card); // Each ad opens its page once, however often it is tapped.
    Later([this, info = fill.info] { _onImpression.EmitLogged(info); });
}

void HouseAdNetwork::ShowBanner() {
    // Unlike a full-screen format, a banner that isn't ready reports no ShowFailed.
    if (_banner || !IsReady(EAdFormat::Banner))
        return;
    _banner = Raise(_settings.bannerView);
    Present(*_banner, EAdFormat::Banner, _loaded.at(EAdFormat::Banner));
}

void HouseAdNetwork::Open(EAdFormat format, const Fill& fill) {
    if (_spot || _fault == EAdFault::FailsToShow) {
        AdInfo info = fill.info;
        info.error = _spot ? "another ad is up" : "the ad could not be played";
        return Report(format, EAdEvent::ShowFailed, info);
    }
    const Ref<Ad> view = Raise(_settings.fullScreenView);
    // Set before the first ShowProgress, which works from _spot. Rest holds the game still until
    // Close disposes of it.
    _spot = Spot{format, fill.info, view, Now(EClock::Real), Engine::Current().Rest()};
    view->ShowProgress(SpotProgress());
    view->OnClose().Subscribe([this] { Close(); }).AddTo(view);
    Report(format, EAdEvent::Opened, fill.info);
    Report(format, EAdEvent::ShowSucceeded, fill.info);
    // Comes after the two reports, so that the impression follows them in the queue.
    Present(*view, format, fill);
}

Ad::Progress HouseAdNetwork::SpotProgress() const {
    const bool rewards = _spot->format == EAdFormat::Rewarded;
    const AdTiming& timing = rewards ? _settings.rewarded : _settings.interstitial;
    // Measured on the real clock, as the game is held still while the ad is up.
    const auto elapsed = static_cast<float>(Now(EClock::Real) - _spot->openedAt);
    // For a length of 30 and a closableAfter of 5, after 12 s there are 18 s left and the share is
    // 0.6. The ad can be closed by then, but a rewarded one would not pay yet.
    const float secondsLeft = std::max(timing.length - elapsed, 0.0f);
    return {secondsLeft, secondsLeft / timing.length, elapsed >= timing.closableAfter, rewards};
}

// The reward waits for the close, so that the game is moving again when it hears of it. The next interstitial is
// loaded at once, so that one is ready whenever the game next wants one.
void HouseAdNetwork::Close() {
    if (!_spot)
        return;
    const EAdFormat format = _spot->format;
    // Has to be asked while _spot is still set, and reported ahead of Closed, as listeners are
    // promised that order.
    if (IsRewardEarned())
        Report(format, EAdEvent::Rewarded, _spot->info);
    Report(format, EAdEvent::Closed, _spot->info);
    Dismiss(_spot->view.Get());
    _spot->rest.Dispose();
    _spot.reset();
    if (format == EAdFormat::Interstitial)
        Load(format);
}

} // namespace platform
