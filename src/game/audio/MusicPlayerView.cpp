/*
 * Shuffles the background tracks in Awake, then polls the source in Update and starts the next
 * track once it has stopped.
 */
#include "game/audio/MusicPlayerView.h"

#include "engine/assets/Fields.h"
#include "framework/utilities/ListExtensions.h"

namespace game {

namespace {
const DataTypes<MusicPlayerView> kDataTypes;
}

void MusicPlayerView::Describe(Fields& fields) {
    fields.Required("audioSource", _audioSource);
    fields.Required("soundSettings", _soundSettings);
}

void MusicPlayerView::Awake() {
    _playlist = _soundSettings->BGSoundsDatas();
    ListExtensions::Shuffle(_playlist);
}

void MusicPlayerView::Update() {
    if (_audioSource->IsPlaying())
        return;
    // The index advances before playing, so three tracks run 1, 2, 0, 1. The playlist must not be
    // empty, since its size is the divisor.
    _playindTrackID = (_playindTrackID + 1) % _playlist.size();
    const SoundSettingData& track = _playlist[_playindTrackID];
    _audioSource->SetVolume(track.volume);
    _audioSource->SetPitch(track.pitch);
    _audioSource->SetClip(track.audioClip);
    _audioSource->Play();
}

} // namespace game
