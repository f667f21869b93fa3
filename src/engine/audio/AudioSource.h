#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Plays clips, equally loud wherever it stands and whatever the time scale. Its volume, pitch and group apply to
/// everything it is playing. It plays nothing while switched off, and falls silent when switched off or destroyed.
class AudioSource final : public Component {
public:
    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    /// 2 plays an octave higher in half the time.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    const AudioMixerGroup& OutputAudioMixerGroup() const { return _outputAudioMixerGroup; }
    void SetOutputAudioMixerGroup(AudioMixerGroup group) { _outputAudioMixerGroup = std::move(group); }

    /// Stops whatever it is playing and plays its clip from the start.
    void Play();
    /// Plays a clip over whatever else it is playing; with null, nothing.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip);
    void Stop();
    bool IsPlaying() const;

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    void OnDisable() override { Stop(); }

    std::shared_ptr<const AudioClip> _clip;
    AudioMixerGroup _outputAudioMixerGroup;
    float _volume = 1;
    float _pitch = 1;
};

} // namespace engine
