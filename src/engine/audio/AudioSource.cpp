/*
 * Passes playing and stopping on to Audio, which knows the sounds by this component's address, so
 * the component keeps no playing state itself.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Limits.h"
#include "engine/audio/Audio.h"

namespace engine {
namespace {

const DataTypes<AudioSource> kDataTypes;

} // namespace

void AudioSource::Play() {
    // Comes first, so the old sounds end even when there is no clip to play.
    Stop();
    PlayOneShot(_clip);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip) {
    if (clip && IsRunning())
        Use<Audio>().Play(*this, std::move(clip));
}

void AudioSource::Stop() {
    Use<Audio>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Use<Audio>().IsPlaying(*this);
}

void AudioSource::Describe(Fields& fields) {
    fields("clip", _clip);
    fields("outputAudioMixerGroup", _outputAudioMixerGroup);
    fields("volume", _volume, limits::kFraction);
    fields("pitch", _pitch, limits::kFactor);
}

// The setters don't check these ranges, so Audio clamps the volume and keeps the pitch above 0
// when it updates a sound.
void AudioSource::Validate() const {
    Require(_volume >= 0 && _volume <= 1, "volume", "from 0 to 1");
    Require(_pitch > 0, "pitch", "more than 0");
}

} // namespace engine
