#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <span>

namespace engine {

/// One clip being played. Dropping it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    /// Applies a linear gain and a pitch, and feeds the device. `seconds` have passed since the last call.
    /// False once the clip has ended.
    virtual bool Update(float gain, float pitch, float seconds) = 0;

    /// Holds still until the next Update.
    virtual void Pause() {}
};

/// Where sound goes. Only one device that really mixes may be open at a time, and it must outlive its voices.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// The voice sounds from its first Update on. Null when the device has no voice to spare.
    virtual std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip) = 0;
};

/// Mixes only when asked to, into memory, so that a test can hear the game.
class LoopbackDevice : public AudioDevice {
public:
    static constexpr int kSampleRate = 44100;

    /// Fills `samples` with the next stretch of the mix, left and right interleaved.
    virtual void Render(std::span<float> samples) = 0;
};

/// Makes no sound, but each voice lasts as long as it would.
std::unique_ptr<AudioDevice> OpenSilentDevice();

/// The system's sound output, or a silent device when there is none.
std::unique_ptr<AudioDevice> OpenSpeakers();

std::unique_ptr<LoopbackDevice> OpenLoopbackDevice();

} // namespace engine
