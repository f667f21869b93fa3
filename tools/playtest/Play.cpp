/*
 * Plays matches through the game's own screens and measures how they go. PlayUntil is the loop
 * behind Play and PlayMatch: each round it checks for a standstill, asks whether it is done,
 * clears one thing off the screen, and otherwise starts or plays the match for a few frames.
 * Meanwhile a Scorer listens to the game's state and frames and writes down the results, so the
 * loop need not notice the end of a match itself. Bench uses the same careful player but leaves
 * the screens alone and times the frames.
 */
#include "playtest/Play.h"

#include "engine/window/Screen.h"
#include "game/models/GameProcessModel.h"
#include "game/saves/ProfileState.h"
#include "playtest/Ads.h"
#include "playtest/CarefulPlayer.h"

namespace playtest {
namespace {

constexpr int kFramesBetweenLooks = 6;
// 36,000 frames in a single state of a match, not for the match as a whole.
constexpr int kLongestState = 10 * 60 * 60; // Frames.

/// The ways on towards the menu, in the order they are tried.
constexpr std::array kWaysOn{
    "NeutralAgeScreenManager.applyButton",
    "TutorialUIPopup.closePanel",
    "RateMyAppPopup.closeButton",
    "WinUIView.goToMenuButton",
    "FreeOfferUIView.acceptButton",
    "OfferUIView.closeButton",
    "RewardFromChestUIView.getRewardButton",
    "ScreenshotUIView.skipButton",
    "GameOverUIView.restartButton",
    "SettingsUIView.closeButton",
    "CustomozationMenuUIView.closeButton",
    "ChestsUIView.backToMenuButton",
    "DebugView.closeButton",
};

// Rests on the order of the enumerators: whatever is declared between Menu and Win counts as part
// of a match.
bool IsMatch(EGameState state) {
    return state > EGameState::Menu && state < EGameState::Win;
}

/// Follows the game's states and writes down each match as it ends.
class Scorer {
public:
    // _state is initialised from _world, so _world must be declared before it. The first value of
    // the subscription is skipped because _state already holds the current one. The handlers keep
    // this, so a Scorer must stay where it was built.
    explicit Scorer(Session& session) : _world(session), _state(_world.State()) {
        _world.Get<IGameStateModel>()
            .State()
            .Skip(1)
            .Subscribe([this](EGameState state) { Enter(state); })
            .AddTo(_following);
        session.OnFrame().Subscribe([this] { Count(); }).AddTo(_following);
    }

    const std::vector<MatchResult>& Results() const { return _results; }
    std::int64_t FramesInState() const { return FrameCount() - _enteredAt; }

private:
    // Moving between two states of a match changes nothing in the result; leaving them for good
    // files it. Any way out other than Win, also one back to the menu, counts as not won.
    void Enter(EGameState state) {
        if (IsMatch(_state) && !IsMatch(state)) {
            _match.segment = _world.Segment();
            _match.won = state == EGameState::Win;
            // Leaves a fresh result behind, so the next match starts from zero.
            _results.push_back(std::exchange(_match, {}));
        }
        _state = state;
        _enteredAt = FrameCount();
    }

    // Only the two playing states count, which keeps the countdown out of the seconds. The time
    // adds up, while the other values are overwritten each frame, so the last frame of play
    // decides them.
    void Count() {
        if (_state != EGameState::PlayingHideMode && _state != EGameState::PlayingSeekMode)
            return;
        const auto bots = _world.Bots();
        // Counts the bots that are at the given step or at one declared after it.
        const auto botsFrom = [&](EHidingBotBehaviourStep first) {
            return static_cast<int>(
                std::ranges::count_if(bots, [&](auto* bot) { return bot->Step().Value() >= first; }));
        };
        _match.mode = _world.IsSeeking() ? EMode::Seek : EMode::Hide;
        _match.seconds += DeltaTime();
        _match.keys = _world.Get<IProfileState>().KeysRecievedOnCurrentLevel().Value();
        _match.rescues = botsFrom(EHidingBotBehaviourStep::Saved);
        _match.cages = botsFrom(EHidingBotBehaviourStep::Captured);
    }

    World _world;
    EGameState _state;
    std::int64_t _enteredAt = FrameCount();
    MatchResult _match;
    std::vector<MatchResult> _results;
    // Declared last and so destroyed first, before the fields that the handlers use.
    Bag _following;
};

/// Taps the first of those that can be tapped, and says whether there was one.
bool TapAny(Session& session, std::span<const char* const> names) {
    // The order of the names decides, not that of the widgets. One list of widgets is enough to
    // rule out most names cheaply; CanTap builds the list anew at each call. The comparison is
    // exact, so names here are written without the underscore.
    const std::vector<NamedWidget> widgets = NamedWidgets();
    const auto ready = std::ranges::find_if(names, [&](const char* name) {
        return std::ranges::count(widgets, name, &NamedWidget::name) > 0 && session.CanTap(name);
    });
    if (ready != names.end())
        session.Tap(*ready);
    return ready != names.end();
}

void SitThroughAd(Session& session) {
    // Ends when the ad has gone by itself or when it is over and can be closed. The second look
    // below tells the two apart, since tapping a button that is gone would throw.
    session.Until("the ad to end",
                  [&] { return !FullScreenAd(session) || (IsAdOver(session) && session.CanTap("Ad.close")); });
    if (FullScreenAd(session))
        session.Tap("Ad.close");
}

/// Deals with whatever on the screen stands between the player and the game, and says whether there was anything.
bool MoveOn(Session& session) {
    if (FullScreenAd(session)) {
        SitThroughAd(session);
        return true;
    }
    // The button is visible but still disabled, so the drag comes first, over 30 frames from 55%
    // to 40% of the height: from 550 to 400 on a screen 1000 high. Once the button is enabled, a
    // later round taps it through kWaysOn.
    if (const auto apply = session.FindWidget("NeutralAgeScreenManager.applyButton"); apply && !apply->enabled) {
        const Vector2 screen = Use<Screen>().Size();
        session.Drag(screen * Vector2{0.5f, 0.55f}, screen * Vector2{0.5f, 0.4f}, 30);
        return true;
    }
    return TapAny(session, kWaysOn);
}

/// Plays on from wherever the game is, through every screen, bubble and ad, until `isDone` is told how many matches
/// have ended and agrees. It is asked before anything on the screen is touched.
std::vector<MatchResult> PlayUntil(Session& session, EMode mode, EStyle style,
                                   const std::function<bool(std::size_t played)>& isDone) {
    const World world(session);
    const Scorer scorer(session);
    CarefulPlayer player(session);
    while (true) {
        // Counted from the last change of state and tested before anything else, so a screen that
        // comes back after each tap cannot keep the loop going for ever.
        if (scorer.FramesInState() > (IsMatch(world.State()) ? kLongestState : Session::kPatience))
            throw Error("The game is stuck in {}, showing {}", EnumName(world.State()), session.ScreenName());
        if (isDone(scorer.Results().size()))
            return scorer.Results();
        // Looks again after each thing dealt with, because another may have been underneath.
        if (MoveOn(session))
            continue;
        if (world.State() == EGameState::Menu && session.CanTap("MenuView.playButton"))
            session.Tap("MenuView.playButton");
        // Does nothing when the choice is not on offer; the match then goes on in hide mode.
        if (mode == EMode::Seek)
            TapAny(session, std::array{"WaitingForChooseUIView.playAsAHunterButton"});

        // Up without a finger down just runs a frame, which is how the idle style waits. The state
        // is asked for each frame, as the match may end between two looks.
        for (int frame = 0; frame < kFramesBetweenLooks; ++frame)
            style == EStyle::Careful&& IsMatch(world.State()) ? player.Step() : session.Up();
    }
}

// Takes a copy to sort. Of four values the median is the third, and of 200 the p99 is the one at
// index 198, the second highest. With up to 100 values p99 is the highest itself.
BenchResult::Spread SpreadOf(std::vector<double> times) {
    std::ranges::sort(times);
    return times.empty() ? BenchResult::Spread{}
                         : BenchResult::Spread{times[times.size() / 2], times[times.size() * 99 / 100], times.back()};
}

} // namespace

std::vector<MatchResult> Play(Session& session, int matches, EMode mode, EStyle style) {
    return PlayUntil(session, mode, style, [&](std::size_t played) {
        // Going on to the menu is part of the condition, so zero matches just clear the way there.
        // The comparison is safe between signed and unsigned: a negative count is met at once
        // instead of turning into a huge one.
        return std::cmp_greater_equal(played, matches) && World(session).State() == EGameState::Menu &&
               session.CanTap("MenuView.playButton");
    });
}

MatchResult PlayMatch(Session& session, EMode mode, EStyle style) {
    return PlayUntil(session, mode, style,
                     [&](std::size_t played) {
                         const std::string screen = session.ScreenName();
                         // Asked before MoveOn, which would tap these screens away. At least one
                         // match must have ended, and that also guarantees that front has
                         // something to return.
                         return played > 0 && (screen == "WinUIView" || screen == "ScreenshotUIView");
                     })
        .front();
}

BenchResult Bench(Session& session, int frames) {
    BenchResult result;
    std::vector<double> logic, drawing;
    // Declared after the result and the lists, so it is destroyed before them; the handler refers
    // to all three.
    const Bag measuring;
    session.OnFrame()
        .Subscribe([&](double milliseconds) {
            logic.push_back(milliseconds);
            if (!session.Renders())
                return;
            // Step has stopped its clock before it calls this handler, so the drawing does not
            // count towards the logic. Without rendering the drawing times and counts stay zero.
            const RenderStats drawn = session.Draw();
            drawing.push_back(drawn.milliseconds);
            // Must come before the maximum is updated. With 120, 150 and 140 draws in turn, the
            // passes of the frame with 150 are kept.
            if (drawn.drawCalls > result.drawCalls)
                result.drawsByPass = drawn.drawsByPass;
            result.drawCalls = std::max(result.drawCalls, drawn.drawCalls);
            result.triangles = std::max(result.triangles, drawn.triangles);
        })
        .AddTo(measuring);

    std::optional<CarefulPlayer> player;
    if (session.TryResolve<IGameStateModel>())
        player.emplace(session);
    // The last frame is an Up, so no finger is left down when the measuring ends. Without a game
    // state or outside a match, the frames pass without touches.
    for (int frame = 0; frame < frames; ++frame)
        player&& IsMatch(World(session).State()) && frame + 1 < frames ? player->Step() : session.Up();

    result.logicMs = SpreadOf(logic);
    result.renderMs = SpreadOf(drawing);
    return result;
}

} // namespace playtest
