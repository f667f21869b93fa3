#pragma once

#include "engine/render/Emitter.h"
#include "engine/render/Graphics.h"

namespace engine {

/// Sprays of particles that play together. They move and scale with its object, but keep upright in the world.
class ParticleEffect final : public GraphicsComponent<ParticleEffect> {
public:
    void Describe(Fields& fields) override;

    /// From the beginning, also if it was playing.
    void Play();
    /// No more particles are born; the living ones finish.
    void Stop();
    /// Played, not stopped, and not yet over.
    bool IsPlaying() const { return IsAlive() && !_stoppedAt; }
    /// Whether any particle may still show.
    bool IsAlive() const;
    const std::vector<Emitter>& Emitters() const { return _emitters; }

private:
    friend class Graphics;

    void OnEnable() override;
    void OnDisable() override;
    Emitter::Run CurrentRun() const;
    /// The particles as an eye with that rotation sees them; good until it is asked again.
    DrawQueue::WorldList Build(const Quaternion& eye);

    std::vector<Emitter> _emitters;
    bool _playOnEnable = false;
    bool _onTop = false;
    EClock _clock = EClock::Scaled;

    std::optional<double> _playedAt;
    std::optional<float> _stoppedAt; // Seconds into the run.
    std::uint64_t _seed = 0;
    DrawList _quads;
};

} // namespace engine
