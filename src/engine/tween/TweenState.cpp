/*
 * Maps elapsed time to a pass and an eased share of it, and shows that as one value or as a moment
 * on a timeline of child tweens. Advance drives a tween of its own with Seek and ends it with
 * Finish. A sequence's Show instead calls Seek on its children, with times counted from their
 * starts, so their own clocks play no part there. Unless killed through a handle, children finish
 * only along with the sequence.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

namespace engine::detail {
namespace {

/// Seconds by which a moment may be early and still count as reached, so that rounding never costs a frame.
constexpr double kTolerance = 1e-5;

} // namespace

double TweenState::Span() const {
    return passes < 0 ? std::numeric_limits<double>::infinity() : delay + _duration * passes;
}

void TweenState::Advance() {
    // A lost target ends the tween here without its completion action, but still releases its
    // waiters.
    if (!IsAlive())
        return Finish(false);
    _elapsed += DeltaTime(clock);
    try {
        // Timed steps that fall in the last frame run here, because the seek inside Finish skips
        // them.
        Seek(_elapsed, ESteps::Run);
    } catch (...) {
        LogException(std::current_exception());
        return Finish(false);
    }
    if (_elapsed + kTolerance >= Span())
        Finish(true);
}

void TweenState::Seek(double time, ESteps steps) {
    // Nothing is shown before the delay is over, so starting values are read only then. Once
    // begun, an earlier time shows the start, which playing back relies on.
    if (IsInterrupted(steps) || (!_begun && time < delay))
        return;
    _begun = true;
    if (_duration <= 0)
        return Show(time < delay ? 0 : 1, steps);

    // The end shows the last pass in full, not the start of one more. With 3 passes of 2 s after a
    // delay of 1 s, time 4 gives 1.5 played, which is pass 1 at 0.5; time 7 gives 3 played, held
    // to pass 2 at 1.
    const bool isAtEnd = time + kTolerance >= Span();
    const double played = isAtEnd ? passes : std::max(time - delay, 0.0) / _duration;
    const int pass = isAtEnd ? passes - 1 : static_cast<int>(played);
    const auto show = [&](double share) {
        const bool isWayBack = loop == ELoop::Yoyo && _pass % 2 == 1;
        Show(Ease(ease, static_cast<float>(isWayBack ? 1 - share : share)), steps);
    };
    // Each pass left behind in a long frame is shown to its end, so that its timed steps still
    // run.
    while (_pass < pass) {
        show(1);
        if (IsInterrupted(steps))
            return;
        ++_pass;
        if (loop == ELoop::Restart)
            Rewind();
    }
    // Lowers the pass when time has gone back.
    _pass = pass;
    show(played - pass);
}

void TweenState::RunCompletionAction() const {
    if (onComplete && !HasLostTarget())
        RunLogged(std::function(onComplete)); // A copy, since the action may replace itself.
}

void TweenState::Finish(bool complete) {
    // Set first, so that a Kill from the completion action does nothing. The seek below still
    // works, as only a Run seek stops at a finished tween.
    if (std::exchange(_finished, true))
        return;
    if (complete && passes >= 0) {
        RunLogged([this] { Seek(Span(), ESteps::Skip); });
        RunCompletionAction();
    }
    FinishChildren();
    if (_waiters)
        _waiters->SetResult();
}

Task<> TweenState::Finished() {
    return (_waiters ? *_waiters : _waiters.emplace()).GetTask();
}

ValueState::ValueState(float seconds, std::function<tween::Apply()> begin)
    : TweenState(std::max(seconds, 0.0f), EEase::OutQuad), _begin(std::move(begin)) {}

void ValueState::Show(float progress, ESteps /*steps*/) {
    // Read once, so later passes start from the same values.
    if (!_apply)
        _apply = _begin();
    _apply(progress);
}

double SequenceState::Append(double seconds) {
    _joinTime = _duration;
    _duration += seconds;
    return _joinTime;
}

void SequenceState::Insert(double time, std::shared_ptr<TweenState> child) {
    // Show walks the entries while steps run, and an insertion would move them.
    if (_position >= 0)
        throw Error("A sequence cannot be added to once it plays");
    if (child->passes < 0 || child->isNested || child.get() == this)
        throw Error("A tween in a sequence must have an end and be in no other");
    child->isNested = true;
    const double end = time + child->Span();
    _duration = std::max(_duration, end);
    _entries.insert(std::ranges::upper_bound(_entries, time + kTolerance, {}, &Entry::start),
                    {std::move(child), time, end});
}

void SequenceState::Show(float progress, ESteps steps) {
    const double time = Clamp01(progress) * _duration;
    if (time < _position)
        return PlayBackTo(time);

    _position = time;
    for (Entry& entry : _entries) {
        if (entry.start > time + kTolerance || IsInterrupted(steps))
            break;
        if (entry.isPassed || !entry.child->IsAlive())
            continue;
        entry.isReached = true;
        // A time past its span lands the child on its end. A frame from 1.9 to 2.1 s thus
        // completes a tween of 0 to 2 s before the next one reads its start.
        entry.child->Seek(std::max(time - entry.start, 0.0), steps);
        entry.isPassed = entry.isPassed || entry.end <= time + kTolerance;
        if (entry.isPassed && steps == ESteps::Run && !IsInterrupted(steps))
            entry.child->RunCompletionAction();
    }
}

void SequenceState::PlayBackTo(double time) {
    // Rewind passes -1, so that even a step at 0, which also ends at 0, is undone and runs again
    // in the next pass.
    _position = std::max(time, 0.0);
    // Latest first, so that where several tweens changed the same value, the earliest one's start
    // is what remains.
    for (Entry& entry : std::views::reverse(_entries)) {
        if (!entry.isReached || entry.end <= time || !entry.child->IsAlive())
            continue;
        entry.child->Seek(time - entry.start, ESteps::Skip);
        entry.isReached = entry.start <= time;
        entry.isPassed = false;
        if (!entry.isReached)
            entry.child->Rewind();
    }
}

void SequenceState::FinishChildren() {
    for (const Entry& entry : _entries)
        entry.child->Finish(false);
}

} // namespace engine::detail
