/*
 * Turns calls on tween handles into changes of shared states, and advances those states once in
 * each tween step. A handle holds its state weakly; the list here owns it until it finishes or a
 * sequence takes it over. Building a sequence comes down to moving its join point and inserting
 * children at a time. A tween put into a sequence is marked as nested, so the list passes over it,
 * then drops it, and the sequence drives it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

using detail::SequenceState;
using detail::TweenState;

/// Owns and plays the tweens that are in no sequence.
class Tweens final : public System {
public:
    Tweens() {
        OnPhase(EPhase::Tweens, [this] {
            ForEach([](TweenState& tween) { tween.Advance(); });
            // Removal waits until the walk is over, so that indexes do not shift under it. A
            // nested tween lives on through its sequence's own pointer.
            std::erase_if(_playing, [](const auto& tween) { return tween->isNested || tween->IsFinished(); });
        });
    }

    std::weak_ptr<TweenState> Add(std::shared_ptr<TweenState> tween) { return _playing.emplace_back(std::move(tween)); }

    /// Leaves out the tweens that `visit` itself starts.
    template <class Visit>
    void ForEach(Visit visit) {
        // NOLINTNEXTLINE(modernize-loop-convert): a tween that `visit` starts moves the list.
        for (std::size_t index = 0, count = _playing.size(); index < count; ++index) {
            // Looked up anew for each index, since an earlier visit may have nested this tween.
            if (!_playing[index]->isNested)
                visit(*_playing[index]);
        }
    }

private:
    std::vector<std::shared_ptr<TweenState>> _playing;
};

SequenceState& AsSequence(TweenState& state) {
    return dynamic_cast<SequenceState&>(state);
}

} // namespace

std::shared_ptr<TweenState> Tween::Alive() const {
    auto state = _state.lock();
    return state && state->IsAlive() ? state : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = Alive())
        change(*state);
    return *this;
}

Tween Tween::SetEase(EEase ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetLoops(int passes, ELoop loop) const {
    return With([&](TweenState& state) {
        // With zero passes there would be no last pass to show at the end, so it counts as one.
        // Any negative number is endless.
        state.passes = passes == 0 ? 1 : passes;
        state.loop = loop;
    });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetClock(EClock clock) const {
    return With([&](TweenState& state) { state.clock = clock; });
}

Tween Tween::SetTarget(Object& target) const {
    return With([&](TweenState& state) { state.SetTarget(target); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

void Tween::Kill(bool complete) const {
    With([&](TweenState& state) { state.Finish(complete); });
}

Task<> Tween::Finished() const {
    const auto state = Alive();
    return state ? state->Finished() : Task<>();
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
    // An interval of 0 moves the join point to the end without adding time. In a sequence of 2 s,
    // a tween of 1 s then starts at 2 and stretches it to 3; a later Join also starts at 2.
    return AppendInterval(0).Join(tween);
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    // The join point becomes the start of the interval, so a tween joined next runs alongside the
    // gap, not after it.
    With([&](TweenState& state) { AsSequence(state).Append(seconds); });
    return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> step) const {
    return Append(tween::Sequence().OnComplete(std::move(step)));
}

TweenSequence TweenSequence::InsertCallback(float time, std::function<void()> step) const {
    return Insert(time, tween::Sequence().OnComplete(std::move(step)));
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    const auto state = Alive();
    return Insert(state ? static_cast<float>(AsSequence(*state).JoinTime()) : 0, tween);
}

TweenSequence TweenSequence::Insert(float time, const Tween& tween) const {
    const auto state = Alive();
    // A tween meant for a dead sequence is killed, or it would play by itself from the list.
    if (!state)
        tween.Kill();
    else if (auto child = tween.Alive())
        AsSequence(*state).Insert(time, std::move(child));
    return *this;
}

namespace tween {

Tween Custom(float seconds, std::function<Apply()> begin) {
    return Tween(Use<Tweens>().Add(std::make_shared<detail::ValueState>(seconds, std::move(begin))));
}

TweenSequence Sequence() {
    return TweenSequence(Use<Tweens>().Add(std::make_shared<SequenceState>()));
}

TweenSequence Sequence(Object& target) {
    TweenSequence sequence = Sequence();
    sequence.SetTarget(target);
    return sequence;
}

void Kill(const Object& target, bool complete) {
    // Tweens that a completion action starts here are not visited, so they survive even with the
    // same target.
    Use<Tweens>().ForEach([&](TweenState& tween) {
        if (tween.HasTarget(target))
            tween.Finish(complete);
    });
}

int LiveCount() {
    int count = 0;
    // Finished tweens stay in the list until the next step, so each is tested.
    Use<Tweens>().ForEach([&](const TweenState& tween) { count += tween.IsAlive() ? 1 : 0; });
    return count;
}

} // namespace tween
} // namespace engine
