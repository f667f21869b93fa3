/*
 * Ties the sound settings to their data keys and checks that there is music to play. The mixer,
 * the track list and the single effects are required; the speech lists and the chance to speak are
 * optional.
 */
#include "game/settings/SoundSettings.h"

#include "engine/assets/Fields.h"
#include "game/settings/Limits.h"

namespace game {

void SoundSettingData::Describe(Fields& fields) {
    fields.Required("AudioClip", audioClip);
    fields("Volume", volume, NumberRange::AtLeast(0).UpTo(1));
    // A volume of 0 is allowed, so a sound can be muted, but a pitch has to be above 0.
    fields("Pitch", pitch, NumberRange::Above(0).UpTo(4));
}

void SoundSettings::Describe(Fields& fields) {
    fields.Required("audioMixer", _audioMixer);
    fields.Required("bGSoundsDatas", _music);
    fields.Required("stepSoundData", _step);
    fields.Required("winSoundData", _win);
    fields.Required("looseSoundData", _lose);
    fields.Required("keyPickUpSoundData", _key);
    fields.Required("coinPickUpSoundData", _coin);
    fields.Required("decoySoundData", _decoy);
    fields.Required("detectionCameraFlashSoundData", _flash);
    fields.Required("detectionCameraBlinkingSoundData", _blink);
    fields.Required("chestOpeningSoundData", _chest);
    fields.Required("puffSoundData", _puff);
    fields.Required("swipeSoundData", _swipe);
    fields("chanceToPlayAudio", _chanceToPlayAudio, limits::kPercent);
    fields("orvikKeySpeechParts", _orvik.key);
    fields("orvikRescueSpeechParts", _orvik.rescue);
    fields("orvikCoinSpeechParts", _orvik.coin);
    // The members go by other names than the keys: dovrix fills _dovrin and, below, bully fills
    // _zorbel.
    fields("dovrixKeySpeechParts", _dovrin.key);
    fields("dovrixRescueSpeechParts", _dovrin.rescue);
    fields("dovrixCoinSpeechParts", _dovrin.coin);
    fields("bullyKeySpeechParts", _zorbel.key);
    fields("bullyRescueSpeechParts", _zorbel.rescue);
    fields("bullyCoinSpeechParts", _zorbel.coin);
    fields("hunterStartSpeechParts", _hunterStart);
    fields("hunterCatchSpeechParts", _hunterCatch);
    fields("hunterSeekSpeechParts", _hunterSeek);
}

void SoundSettings::Validate() const {
    // Required above concerns the key; whether the list under it holds a track is checked here.
    Require(!_music.empty(), "bGSoundsDatas", "at least one track");
}

} // namespace game
