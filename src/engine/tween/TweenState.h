#pragma once

#include "engine/tween/Tween.h"

#include <optional>
#include <vector>

// The machinery behind Tween.
namespace engine::detail {

/// Whether a move along the timeline runs the timed steps and completion actions that it passes.
enum class ESteps { Run, Skip };

/// What tweens and sequences share: delay, loops, ease, target and the end of life.
class TweenState {
public:
    TweenState(double duration, EEase defaultEase) : ease(defaultEase), _duration(duration) {}
    virtual ~TweenState() = default;

    /// False from the moment the target is gone, although Finish may be yet to come.
    bool IsAlive() const { return !_finished && !HasLostTarget(); }
    bool IsFinished() const { return _finished; }
    void SetTarget(Object& target) { _target.emplace(&target); }
    bool HasTarget(const Object& target) const { return _target && _target->Get() == &target; }
    /// Seconds from the start of the delay to the end of the last pass; infinite for an endless tween.
    double Span() const;

    /// Plays one frame of a tween that is in no sequence.
    void Advance();
    /// Shows that moment of the span, which may lie behind the last one shown.
    void Seek(double time, ESteps steps);
    /// Gets ready for another pass from the start.
    virtual void Rewind() {}
    void RunCompletionAction() const;
    void Finish(bool complete);
    Task<> Finished();

    EEase ease;
    ELoop loop = ELoop::Restart;
    EClock clock = EClock::Scaled;
    int passes = 1;
    float delay = 0;
    bool isNested = false;
    std::function<void()> onComplete;

protected:
    /// Shows an eased share of one pass.
    virtual void Show(float progress, ESteps steps) = 0;
    virtual void FinishChildren() {}

    bool HasLostTarget() const { return _target && !*_target; }
    /// A timed step may kill the tween that runs it, which ends the move there.
    bool IsInterrupted(ESteps steps) const { return HasLostTarget() || (steps == ESteps::Run && _finished); }

    double _duration;

private:
    std::optional<Ref<Object>> _target;
    std::optional<TaskSource<>> _waiters;
    double _elapsed = 0;
    int _pass = 0;
    bool _begun = false;
    bool _finished = false;
};

/// A tween of one value.
class ValueState final : public TweenState {
public:
    ValueState(float seconds, std::function<tween::Apply()> begin);

private:
    void Show(float progress, ESteps steps) override;

    std::function<tween::Apply()> _begin;
    tween::Apply _apply;
};

/// A sequence. Its timed steps are empty sequences with a completion action.
class SequenceState final : public TweenState {
public:
    SequenceState() : TweenState(0, EEase::Linear) {}

    /// Moves the point that Join adds at to the end, makes room after it, and returns it.
    double Append(double seconds);
    double JoinTime() const { return _joinTime; }
    void Insert(double time, std::shared_ptr<TweenState> child);

private:
    struct Entry {
        std::shared_ptr<TweenState> child;
        double start;
        double end;
        bool isReached = false;
        bool isPassed = false;
    };

    void Show(float progress, ESteps steps) override;
    void Rewind() override { PlayBackTo(-1); }
    void FinishChildren() override;
    void PlayBackTo(double time);

    std::vector<Entry> _entries; // By start.
    double _joinTime = 0;
    double _position = -1;
};

} // namespace engine::detail
