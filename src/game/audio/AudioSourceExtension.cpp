/*
 * Plays a catalogue sound on a source; Speaker goes through the variant that also checks the mixer
 * group.
 */
#include "game/audio/AudioSourceExtension.h"

#include "engine/assets/Fields.h"

namespace game {

void AudioSourceExtension::PlayOneShot(AudioSource& audioSource, const SoundSettingData& data) {
    // Both settings stay on the source after the sound, so each call sets them anew.
    audioSource.SetVolume(data.volume);
    audioSource.SetPitch(data.pitch);
    audioSource.PlayOneShot(data.audioClip);
}

void AudioSourceExtension::SetSettingsAndPlayOneShot(AudioSource& audioSource, const SoundSettingData& data) {
    PlayOneShot(audioSource, data);
    if (!audioSource.OutputAudioMixerGroup())
        LogError("audioSource.outputAudioMixerGroup == null on {}", audioSource.Owner().Name());
}

void Speaker::AddFields(Fields& fields, std::string_view sourceKey) {
    fields.Required("soundSettings", _soundSettings);
    fields(sourceKey, _audioSource);
}

void Speaker::Play(const SoundSettingData& data) const {
    // Mute works by clearing the source, after which calls end here.
    if (_audioSource)
        AudioSourceExtension::SetSettingsAndPlayOneShot(*_audioSource, data);
}

} // namespace game
