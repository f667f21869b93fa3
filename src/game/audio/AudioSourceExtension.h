#pragma once

#include "game/settings/SoundSettings.h"

namespace game {

/// Plays the sounds of the catalogue.
struct AudioSourceExtension {
    /// Gives the source the sound's volume and pitch, and plays it over whatever else it is playing.
    static void PlayOneShot(AudioSource& audioSource, const SoundSettingData& data);
    /// The same, and logs an error if the source is in no mixer group, where the player could not mute it.
    static void SetSettingsAndPlayOneShot(AudioSource& audioSource, const SoundSettingData& data);
};

/// A component's source together with the catalogue that it plays from.
class Speaker {
public:
    /// Adds the fields `soundSettings` and `sourceKey` to the component's own.
    void AddFields(Fields& fields, std::string_view sourceKey = "audioSource");

    const SoundSettings& Sounds() const { return *_soundSettings; }
    /// Silent without a source.
    void Play(const SoundSettingData& data) const;
    void Mute() { _audioSource = nullptr; }

private:
    std::shared_ptr<const SoundSettings> _soundSettings;
    Ref<AudioSource> _audioSource;
};

} // namespace game
