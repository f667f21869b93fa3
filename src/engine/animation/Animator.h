#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Plays clips on the objects below its own, which are ordinary parents: what is put under a bone moves with it.
/// Without a controller every clip is a state, and nothing plays until it is asked to. An unknown name throws.
class Animator final : public Component {
public:
    using Clips = std::vector<std::shared_ptr<const AnimationClip>>;

    void Describe(Fields& fields) override;
    void Validate() const override;
    /// Before it first plays.
    void SetClips(Clips clips) { _clips = std::move(clips); }

    float GetFloat(const std::string& name) const { return Parameter(name, EParameter::Float); }
    void SetFloat(const std::string& name, float value) { Parameter(name, EParameter::Float) = value; }
    bool GetBool(const std::string& name) const { return Parameter(name, EParameter::Bool) != 0; }
    void SetBool(const std::string& name, bool value) { Parameter(name, EParameter::Bool) = value ? 1 : 0; }
    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { Parameter(name, EParameter::Trigger) = 1; }

    /// Cuts to a state, that many seconds into its clip.
    void Play(std::string_view state, float time = 0);
    /// Fades to the start of a state over a share of its clip or of the one it leaves, whichever is shorter.
    void CrossFade(std::string_view state, float share);

    /// The state that is playing or being faded to; empty if there is none.
    std::string_view CurrentState() const;
    /// Seconds into that state's clip; it counts on through loops.
    float StateTime() const { return _playing.empty() ? 0 : _playing.back().time; }
    float ClipLength(std::string_view state) { return FindState(state).clip->length; }

    /// Multiplies all time; 0 holds the pose.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// The argument of each event of that name that the current state's clip passes.
    Observable<std::string> OnEvent(std::string name) const;

private:
    friend class Animators;

    /// One part of one object's transform that some clip moves.
    struct Channel {
        Ref<SceneObject> object;
        EChannel kind;
        Vector4 rest;
    };
    struct State {
        AnimatorController::State data;
        const AnimationClip* clip;
        std::vector<const AnimationTrack*> tracks; // By channel; null where this clip leaves it at rest.
    };
    struct Playback {
        const State* state;
        float time;
        float fadeLength;
        float faded = 0;

        float Weight() const { return faded < fadeLength ? faded / fadeLength : 1; }
    };

    void OnEnable() override;
    void OnDisable() override;

    const AnimationClip& ClipOf(const AnimatorController::State& state) const;
    float& Parameter(const std::string& name, EParameter kind) const;
    const State& FindState(std::string_view name);
    void Bind();
    void AddState(const AnimatorController::State& data);
    std::size_t ChannelOf(SceneObject& object, EChannel kind);

    void Advance();
    void TakeTransition();
    void ApplyPose() const;
    void RaiseEvents(const AnimationClip& clip, float from, float to) const;

    std::shared_ptr<const AnimatorController> _controller;
    Clips _clips;
    float _speed = 1;
    EClock _clock = EClock::Scaled;

    mutable std::map<std::string, float> _parameters; // Each appears when it is first used.
    std::vector<Channel> _channels;
    std::vector<State> _states;
    std::vector<Playback> _playing; // Each fades in over those before it.
    Subject<AnimationEvent> _onEvent;
};

} // namespace engine
