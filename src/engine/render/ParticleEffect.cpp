/*
 * Plays particles as a function of time: Play notes a start and a seed, and Build works the quads
 * out afresh from them for each eye. Stop only records how far into the run births end.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/assets/Fields.h"

namespace engine {
namespace {

const DataTypes<ParticleEffect> kDataTypes;

/// Seeds for effects, apart from the game's own generator so that no puff of smoke changes a match.
struct EffectSeeds final : System {
    RandomGenerator generator{Engine::Current().Options().seed};
};

} // namespace

void ParticleEffect::Describe(Fields& fields) {
    fields("emitters", _emitters);
    fields("playOnEnable", _playOnEnable);
    fields("onTop", _onTop);
    fields("clock", _clock);
}

void ParticleEffect::Play() {
    _playedAt = Now(_clock);
    _stoppedAt.reset();
    _seed = Use<EffectSeeds>().generator.Next();
}

void ParticleEffect::Stop() {
    // A second Stop changes nothing, so the time of the first one holds.
    if (IsPlaying())
        _stoppedAt = CurrentRun().time;
}

bool ParticleEffect::IsAlive() const {
    if (!_playedAt)
        return false;
    const Emitter::Run run = CurrentRun();
    return std::ranges::any_of(_emitters, [&](const Emitter& emitter) { return run.time < emitter.End(run); });
}

void ParticleEffect::OnEnable() {
    GraphicsComponent::OnEnable();
    if (_playOnEnable)
        Play();
}

void ParticleEffect::OnDisable() {
    GraphicsComponent::OnDisable();
    // Forgets the run, so an effect that is enabled again shows nothing until it is played.
    _playedAt.reset();
}

Emitter::Run ParticleEffect::CurrentRun() const {
    // Subtracts as doubles and narrows afterwards, so a run stays smooth however high the clock
    // has counted.
    Emitter::Run run{.time = static_cast<float>(Now(_clock) - _playedAt.value_or(0)), .seed = _seed};
    run.stoppedAt = _stoppedAt.value_or(run.stoppedAt);
    return run;
}

DrawQueue::WorldList ParticleEffect::Build(const Quaternion& eye) {
    _quads.Clear();
    Emitter::Run run = CurrentRun();
    for (const Emitter& emitter : _emitters) {
        emitter.AddQuads(run, eye, _quads);
        // Gives the next emitter a seed of its own, yet the same one at each Build of this run.
        run.seed = RandomGenerator(run.seed).Next();
    }
    const SceneObject& self = Owner();
    return {&_quads, {ComposeMatrix(self.Position(), kNoRotation, self.WorldScale()), self.Layer(), _onTop}};
}

} // namespace engine
