/*
 * Plays clips on a tree of scene objects, frame by frame. The Animators system holds the enabled
 * animators and calls Advance on each, which takes a transition, moves time on, drops what
 * finished fades have covered, writes the pose and then raises events. The first lookup of a state
 * binds every state's tracks to channels, one for each moved part of an object, shared by all
 * states. The playing list runs from the oldest state to the newest, and the last entry is the
 * current one. Entries point into the bound states, so those must stay put afterwards.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"

#include <cmath>

namespace engine {
namespace {

const DataTypes<Animator> kDataTypes;

Vector4 ReadChannel(const SceneObject& object, EChannel kind) {
    // Packs the value as a track's keys are packed, so that a rest value can be blended with a
    // sampled one.
    if (kind == EChannel::Rotation)
        return ToKey(object.LocalRotation());
    return {kind == EChannel::Position ? object.LocalPosition() : object.LocalScale(), 0};
}

void WriteChannel(SceneObject& object, EChannel kind, Vector4 value) {
    switch (kind) {
    case EChannel::Position:
        return object.SetLocalPosition(value);
    case EChannel::Rotation:
        return object.SetLocalRotation(ToRotation(value));
    case EChannel::Scale:
        return object.SetLocalScale(Vector3(value));
    }
}

bool Repeats(const AnimationClip& clip) {
    // A clip of no length can't repeat: its length is a divisor both when the pose is sampled and
    // when laps are counted.
    return clip.loops && clip.length > 0;
}

} // namespace

/// Advances the running animators, in the order they were enabled.
class Animators final : public System {
public:
    Animators() {
        OnPhase(EPhase::Animators, [this] {
            // An event's handler may switch animators on and off.
            for (Animator* animator : std::vector(running))
                if (animator->IsRunning())
                    RunLogged([animator] { animator->Advance(); });
        });
    }

    // Not owned: OnEnable adds an animator and OnDisable takes it out.
    std::vector<Animator*> running;
};

void Animator::Describe(Fields& fields) {
    fields("controller", _controller);
    fields("speed", _speed, limits::kFactor);
    fields("clock", _clock);
    fields.Internal(_clips);
}

void Animator::Validate() const {
    // Only the throw matters: ClipOf fails if a state names a clip that neither the controller nor
    // this animator has.
    if (_controller)
        for (const AnimatorController::State& state : _controller->states)
            ClipOf(state);
}

void Animator::OnEnable() {
    Use<Animators>().running.push_back(this);
    // An animator that is enabled again, or was told to play beforehand, keeps its state and time.
    // The first state exists because the controller's Validate demands one.
    if (_controller && _playing.empty())
        Play(_controller->states.front().name);
}

void Animator::OnDisable() {
    std::erase(Use<Animators>().running, this);
}

void Animator::Play(std::string_view state, float time) {
    // Replaces the whole list, ending any fade. A fade length of 0 gives full weight at once.
    _playing = {{&FindState(state), time, 0}};
}

void Animator::CrossFade(std::string_view state, float share) {
    const State& next = FindState(state);
    // A share of 0.25 from a clip of 2 seconds to one of 1 second fades for 0.25 seconds. With
    // nothing playing the length is 0, so the fade becomes a cut.
    const float leaving = _playing.empty() ? 0 : _playing.back().state->clip->length;
    _playing.push_back({&next, 0, share * std::min(leaving, next.clip->length)});
}

std::string_view Animator::CurrentState() const {
    return _playing.empty() ? std::string_view() : _playing.back().state->data.name;
}

Observable<std::string> Animator::OnEvent(std::string name) const {
    return _onEvent.Where([name = std::move(name)](const AnimationEvent& event) { return event.name == name; })
        .Select([](const AnimationEvent& event) { return event.argument; });
}

const AnimationClip& Animator::ClipOf(const AnimatorController::State& state) const {
    const std::string& name = state.clip.empty() ? state.name : state.clip;
    // The controller's clips come first, so they win over the animator's own of the same name.
    // Without a controller both entries are the same list.
    for (const Clips* clips : {_controller ? &_controller->clips : &_clips, &_clips})
        for (const auto& clip : *clips)
            if (clip && clip->name == name)
                return *clip;
    throw Error("{} has no clip called {}", Owner().Path(), name);
}

float& Animator::Parameter(const std::string& name, EParameter kind) const {
    // The kind must match too, so a trigger can't be read as a bool. Without a controller there
    // are no parameters, and every call throws.
    if (!_controller || !_controller->parameters.contains(name) || _controller->parameters.at(name) != kind)
        throw Error("The animator of {} has no {} called {}", Owner().Path(), EnumName(kind), name);
    // Creates the value as 0 on first use, which reads as false for a bool and unset for a
    // trigger.
    return _parameters[name];
}

const Animator::State& Animator::FindState(std::string_view name) {
    // Binding waits for the first lookup, so the clips must be set and the named objects must
    // exist by then.
    if (_states.empty())
        Bind();
    const auto state = std::ranges::find_if(_states, [name](const State& each) { return each.data.name == name; });
    if (state == _states.end())
        throw Error("The animator of {} has no state called {}", Owner().Path(), name);
    return *state;
}

void Animator::Bind() {
    if (_controller)
        for (const AnimatorController::State& state : _controller->states)
            AddState(state);
    else
        for (const auto& clip : _clips)
            AddState({.name = clip->name});
    // States bound early know nothing of channels added by later ones. If the first state uses 2
    // channels and the second adds 3, the first list grows from 2 to 5 with nulls, and ApplyPose
    // can index any state by any channel.
    for (State& state : _states)
        state.tracks.resize(_channels.size());
}

void Animator::AddState(const AnimatorController::State& data) {
    State& state = _states.emplace_back(State{data, &ClipOf(data)});
    for (const AnimationTrack& track : state.clip->tracks) {
        // A track without a target moves the animator's own object.
        SceneObject* object = track.target.empty() ? &Owner() : Owner().Find(track.target);
        if (!object)
            throw Error("Clip {} moves {}, which {} does not have", state.clip->name, track.target, Owner().Path());
        const std::size_t channel = ChannelOf(*object, track.channel);
        state.tracks.resize(_channels.size());
        // Points into the clip, which must therefore stay alive. If two tracks of a clip move the
        // same part of one object, the later one replaces the earlier.
        state.tracks[channel] = &track;
    }
}

std::size_t Animator::ChannelOf(SceneObject& object, EChannel kind) {
    for (std::size_t index = 0; index < _channels.size(); ++index)
        if (_channels[index].object.Get() == &object && _channels[index].kind == kind)
            return index;
    // The rest value is whatever the object has at this moment, while states are being bound and
    // before this animator has written to it.
    _channels.push_back({object, kind, ReadChannel(object, kind)});
    return _channels.size() - 1;
}

void Animator::Advance() {
    if (_playing.empty())
        return;
    if (_controller)
        TakeTransition();

    const float seconds = DeltaTime(_clock) * _speed;
    // Read after the transition, so that for a state just entered it is 0 and events at the very
    // start of its clip are raised.
    const float before = StateTime();
    for (Playback& playback : _playing) {
        const AnimatorController::State& data = playback.state->data;
        // With a state speed of 2 and a parameter of 1.5, 0.1 seconds move the clip by 0.3. The
        // fade below still advances by 0.1, since it ignores the state's pace.
        const float pace = data.speed * (data.speedParameter.empty() ? 1 : _parameters[data.speedParameter]);
        // A negative pace holds the clip still rather than running it backwards.
        playback.time += std::max(seconds * pace, 0.0f);
        playback.faded += seconds;
    }
    // Whatever lies under a finished fade no longer shows.
    for (std::size_t index = _playing.size() - 1; index > 0; --index) {
        // Searches from the newest down. If A, B and C are playing, B has fully faded in and C has
        // not, A is removed and B becomes the base.
        if (_playing[index].Weight() >= 1) {
            _playing.erase(_playing.begin(), _playing.begin() + static_cast<std::ptrdiff_t>(index));
            break;
        }
    }
    // The pose is written before events are raised, so a handler sees the objects where this frame
    // puts them.
    ApplyPose();
    RaiseEvents(*_playing.back().state->clip, before, StateTime());
}

void Animator::TakeTransition() {
    const Playback& current = _playing.back();
    const auto holds = [this](const AnimatorController::Condition& condition) {
        return condition.HoldsFor(_parameters[condition.parameter]);
    };
    for (const AnimatorController::Transition& transition : _controller->transitions) {
        // For a clip of 2 seconds and a fade of 0.15, this opens at 1.85. The time counts on
        // through loops, so it then stays open in later laps.
        const bool tooEarly = transition.atEnd && current.time < current.state->clip->length - transition.fade;
        if (tooEarly || !transition.Leaves(current.state->data.name) || !std::ranges::all_of(transition.when, holds))
            continue;
        // Triggers are cleared only once the transition is certain. One that fails another
        // condition leaves them set for a later frame.
        for (const AnimatorController::Condition& condition : transition.when)
            if (_controller->parameters.at(condition.parameter) == EParameter::Trigger)
                _parameters[condition.parameter] = 0;
        // The push may move the list that `current` refers into, so nothing may use it after this.
        _playing.push_back({&FindState(transition.to), 0, transition.fade});
        return;
    }
}

void Animator::ApplyPose() const {
    for (std::size_t index = 0; index < _channels.size(); ++index) {
        const Channel& channel = _channels[index];
        const auto sample = [&](const Playback& playback) {
            const AnimationClip& clip = *playback.state->clip;
            const AnimationTrack* track = playback.state->tracks[index];
            // A looping clip of 2 seconds at time 5 is sampled at 1. Where a clip has no track the
            // rest value stands in, so fading to it eases that part back to rest.
            return track ? track->Sample(Repeats(clip) ? std::fmod(playback.time, clip.length) : playback.time)
                         : channel.rest;
        };
        // The oldest entry is the base at full strength, whatever its own weight, and each newer
        // one is mixed over the result so far.
        Vector4 value = sample(_playing.front());
        for (const Playback& playback : std::span(_playing).subspan(1))
            value = Blend(channel.kind, value, sample(playback), playback.Weight());
        // An object that is gone is skipped, and the rest of the pose is still applied.
        if (channel.object)
            WriteChannel(*channel.object, channel.kind, value);
    }
}

void Animator::RaiseEvents(const AnimationClip& clip, float from, float to) const {
    const auto lapAt = [&clip](float time) { return Repeats(clip) ? static_cast<int>(time / clip.length) : 0; };
    // One step can span several laps. From 1.9 to 2.1 in a looping clip of 2 seconds, laps 0 and 1
    // are tried, and an event at 0 is raised once, at moment 2.
    for (int lap = lapAt(from); lap <= lapAt(to); ++lap) {
        for (const AnimationEvent& event : clip.events) {
            const float moment = static_cast<float>(lap) * clip.length + event.time;
            // The start counts and the end does not, so an event exactly on the border of two
            // frames belongs to the later one. A step of no time raises nothing.
            if (moment >= from && moment < to)
                _onEvent.EmitLogged(event);
        }
    }
}

} // namespace engine
