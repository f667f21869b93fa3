#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSource;

/// Owns the sound device and everything that is playing. Sound holds still while the loop rests.
class Audio final : public System {
public:
    Audio();

    /// The device is a silent one until a program calls `SetDevice(OpenSpeakers())`. Stops every sound.
    void SetDevice(std::unique_ptr<AudioDevice> device);

    /// The name of each clip as it starts, so that a test or a tool can follow what is heard.
    Observable<std::string> OnPlayed() const { return _onPlayed; }

private:
    friend class AudioSource;

    struct Sound {
        const AudioSource* source; // Stops its sounds before it goes.
        std::unique_ptr<Voice> voice;

        bool Update(float seconds) const;
    };

    void Play(const AudioSource& source, std::shared_ptr<const AudioClip> clip);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    void Update();

    std::unique_ptr<AudioDevice> _device = OpenSilentDevice();
    std::vector<Sound> _sounds;
    Subject<std::string> _onPlayed;
};

} // namespace engine
