/*
 * Keeps the list of playing sounds, each a voice paired with the address of the source that
 * started it. Play adds to the list, Stop removes by source, and the Host phase updates or pauses
 * the rest.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f; // At 0 a sound would never end.

} // namespace

Audio::Audio() {
    OnPhase(EPhase::Host, [this] { Update(); });
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    // Voices must go before the device that made them.
    _sounds.clear();
    _device = std::move(device);
}

bool Audio::Sound::Update(float seconds) const {
    const float gain = Clamp01(source->Volume()) * source->OutputAudioMixerGroup().Gain();
    return voice->Update(gain, std::max(source->Pitch(), kLowestPitch), seconds);
}

void Audio::Play(const AudioSource& source, std::shared_ptr<const AudioClip> clip) {
    if (auto voice = _device->Play(clip)) {
        _sounds.push_back({&source, std::move(voice)});
        // A voice sounds from its first update, so this starts it at once, at the right gain and
        // pitch.
        _sounds.back().Update(0);
        _onPlayed.EmitLogged(clip->Name());
    }
}

void Audio::Stop(const AudioSource& source) {
    std::erase_if(_sounds, [&](const Sound& sound) { return sound.source == &source; });
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::find(_sounds, &source, &Sound::source) != _sounds.end();
}

void Audio::Update() {
    if (Engine::Current().IsResting()) {
        for (const Sound& sound : _sounds)
            sound.voice->Pause();
    } else {
        // False means the clip has ended; erasing the sound drops its voice.
        std::erase_if(_sounds, [](const Sound& sound) { return !sound.Update(UnscaledDeltaTime()); });
    }
}

} // namespace engine
