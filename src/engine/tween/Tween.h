#pragma once

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine {

namespace detail {
class TweenState;
}

inline constexpr int kEndlessLoops = -1;

/// What a tween does after each pass: jump back to its start, or play back to it.
enum class ELoop { Restart, Yoyo };

/// A handle to a change over time, which plays by itself from the next tween step. Dropping the handle does not
/// stop it. Once it has completed, been killed or lost its target, the handle tests false and ignores every call.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    explicit operator bool() const { return Alive() != nullptr; }

    /// OutQuad unless set. A sequence is Linear unless set, and its ease bends the time that its tweens see.
    Tween SetEase(EEase ease) const;
    /// Each pass counts, also a yoyo's way back.
    Tween SetLoops(int passes, ELoop loop = ELoop::Restart) const;
    Tween SetDelay(float seconds) const;
    Tween SetClock(EClock clock) const;
    /// The tween dies with this object or component, and is found by tween::Kill.
    Tween SetTarget(Object& target) const;
    /// Replaces the completion action.
    Tween OnComplete(std::function<void()> action) const;

    /// With `complete` it first jumps to its end and runs its completion action, but none of the timed steps or
    /// inner completion actions of a sequence. An endless tween has no end and just stops.
    void Kill(bool complete = false) const;

    /// Finishes when the tween completes or is killed, after its completion action.
    Task<> Finished() const;
    auto operator co_await() const { return Finished().operator co_await(); }

protected:
    std::shared_ptr<detail::TweenState> Alive() const;

private:
    friend class TweenSequence;
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<detail::TweenState> _state;
};

/// A timeline of tweens and timed steps. It takes over the tweens put into it, whose loops and delays must be set by
/// then, and is itself built before it begins to play. What falls on the same moment runs in the order it was added.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// After everything added so far.
    TweenSequence Append(const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(std::function<void()> step) const;
    /// Starting together with what was appended last.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence Insert(float time, const Tween& tween) const;
    TweenSequence InsertCallback(float time, std::function<void()> step) const;
};

namespace tween {

/// Shows the state that belongs to an eased progress from 0 to 1.
using Apply = std::function<void(float progress)>;

/// The tween that all others are made from. `begin` runs when it starts to play, to read its starting values.
Tween Custom(float seconds, std::function<Apply()> begin);

/// Hands `set` the values between two numbers, vectors, colours or rotations. Give it a target if `set` has one.
template <class T, class Set>
Tween Value(T from, std::type_identity_t<T> to, float seconds, Set set) {
    return Custom(seconds, [=] { return [=](float progress) { set(Lerp(from, to, progress)); }; });
}

/// Takes a property of an object or component from wherever it then is: `To(bar, &Bar::Fill, &Bar::SetFill, 1.0f, 2)`.
template <class Target, class Get, class Set, class T>
Tween To(Target& target, Get get, Set set, T end, float seconds) {
    const auto begin = [&target, get, set, end] {
        return [&target, set, end, start = T(std::invoke(get, target))](float progress) {
            std::invoke(set, target, progress == 1 ? end : Lerp(start, end, progress));
        };
    };
    return Custom(seconds, begin).SetTarget(target);
}

/// For any component with `GetColor` and `SetColor`.
template <class Target>
Tween Tint(Target& target, Color color, float seconds) {
    return To(target, &Target::GetColor, &Target::SetColor, color, seconds);
}

/// For any component with `Alpha` and `SetAlpha`, or else `GetColor` and `SetColor`.
template <class Target>
Tween Fade(Target& target, float alpha, float seconds) {
    if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
        return To(target, &Target::Alpha, &Target::SetAlpha, alpha, seconds);
    } else {
        return To(
            target, [](Target& faded) { return faded.GetColor().a; },
            [](Target& faded, float value) { faded.SetColor(faded.GetColor().WithAlpha(value)); }, alpha, seconds);
    }
}

/// An empty sequence that dies with `target`.
TweenSequence Sequence(Object& target);
TweenSequence Sequence();

/// Kills the tweens and sequences with exactly this target, but not those inside another sequence.
void Kill(const Object& target, bool complete = false);

/// How many tweens and sequences are playing, not counting those inside a sequence.
int LiveCount();

} // namespace tween
} // namespace engine
