#pragma once

#include "game/settings/SoundSettings.h"

namespace game {

/// Plays the music tracks one after another, endlessly, in an order shuffled once.
class MusicPlayerView final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    Ref<AudioSource> _audioSource;
    std::shared_ptr<const SoundSettings> _soundSettings;
    SoundList _playlist;
    std::size_t _playindTrackID = 0;
};

} // namespace game
