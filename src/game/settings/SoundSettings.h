/*
 * Holds the clips, volumes and pitches that the game plays, along with the mixer and the chance
 * that a line is spoken. Describe fills the private members, Validate then checks the music, and
 * the getters hand out references to those same members. Code that goes through ISoundSettings
 * sees sounds alone; the step sound, the chance and the mixer need the concrete class. Nothing is
 * picked or played here: a list is returned whole.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Prelude.h"

namespace game {

/// One sound, as it is to be played.
struct SoundSettingData {
    // Null until Describe has filled it. It is shared, so several settings can hold the same clip.
    std::shared_ptr<const AudioClip> audioClip;
    // 1 is also the top of the range that Describe allows, so the data can only make a clip
    // quieter.
    float volume = 1;
    float pitch = 1;

    void Describe(Fields& fields);
};

using SoundList = std::vector<SoundSettingData>;

/// Every sound of the game.
class ISoundSettings {
public:
    virtual ~ISoundSettings() = default;
    // The references returned by this interface last only as long as the settings object, so
    // whoever may outlive it has to copy.
    virtual const SoundList& BGSoundsDatas() const = 0;
    virtual const SoundSettingData& WinSoundData() const = 0;
    virtual const SoundSettingData& LooseSoundData() const = 0;
    virtual const SoundSettingData& KeyPickUpSoundData() const = 0;
    virtual const SoundSettingData& DecoySoundData() const = 0;
    virtual const SoundSettingData& DetectionCameraFlashSoundData() const = 0;
    virtual const SoundSettingData& ChestOpeningSoundData() const = 0;
    virtual const SoundSettingData& PuffSoundData() const = 0;
    virtual const SoundSettingData& DetectionCameraBlinkingoundData() const = 0;
    virtual const SoundSettingData& CoinPickUpSoundData() const = 0;
    // May be empty, as may the other speech lists, since Describe does not require them; check
    // before taking a line from one.
    virtual const SoundList& OrvikKeySpeechParts() const = 0;
    virtual const SoundList& OrvikRescueSpeechParts() const = 0;
    virtual const SoundList& OrvikCoinSpeechParts() const = 0;
    virtual const SoundList& DovrixKeySpeechParts() const = 0;
    virtual const SoundList& DovrixRescueSpeechParts() const = 0;
    virtual const SoundList& DovrixCoinSpeechParts() const = 0;
    virtual const SoundList& HunterStartSpeechParts() const = 0;
    virtual const SoundList& HunterCatchSpeechParts() const = 0;
    virtual const SoundList& HunterSeekSpeechParts() const = 0;
    virtual const SoundList& BullyKeySpeechParts() const = 0;
    virtual const SoundList& BullyRescueSpeechParts() const = 0;
    virtual const SoundList& BullyCoinSpeechParts() const = 0;
    virtual const SoundSettingData& SwipeSoundData() const = 0;
};

// The _orvik, _dovrin and _zorbel voices serve the Orvik, Dovrix and Bully getters, in that order.
class SoundSettings final : public ISoundSettings {
public:
    const SoundList& BGSoundsDatas() const override { return _music; }
    const SoundSettingData& WinSoundData() const override { return _win; }
    const SoundSettingData& LooseSoundData() const override { return _lose; }
    const SoundSettingData& KeyPickUpSoundData() const override { return _key; }
    const SoundSettingData& DecoySoundData() const override { return _decoy; }
    const SoundSettingData& DetectionCameraFlashSoundData() const override { return _flash; }
    const SoundSettingData& ChestOpeningSoundData() const override { return _chest; }
    const SoundSettingData& PuffSoundData() const override { return _puff; }
    const SoundSettingData& DetectionCameraBlinkingoundData() const override { return _blink; }
    const SoundSettingData& CoinPickUpSoundData() const override { return _coin; }
    const SoundList& OrvikKeySpeechParts() const override { return _orvik.key; }
    const SoundList& OrvikRescueSpeechParts() const override { return _orvik.rescue; }
    const SoundList& OrvikCoinSpeechParts() const override { return _orvik.coin; }
    const SoundList& DovrixKeySpeechParts() const override { return _dovrin.key; }
    const SoundList& DovrixRescueSpeechParts() const override { return _dovrin.rescue; }
    const SoundList& DovrixCoinSpeechParts() const override { return _dovrin.coin; }
    const SoundList& HunterStartSpeechParts() const override { return _hunterStart; }
    const SoundList& HunterCatchSpeechParts() const override { return _hunterCatch; }
    const SoundList& HunterSeekSpeechParts() const override { return _hunterSeek; }
    const SoundList& BullyKeySpeechParts() const override { return _zorbel.key; }
    const SoundList& BullyRescueSpeechParts() const override { return _zorbel.rescue; }
    const SoundList& BullyCoinSpeechParts() const override { return _zorbel.coin; }
    const SoundSettingData& SwipeSoundData() const override { return _swipe; }

    const SoundSettingData& StepSoundData() const { return _step; }
    /// Percent: how often a line is spoken when there is cause for one.
    int ChanceToPlayAudio() const { return _chanceToPlayAudio; }
    // Call it only after Describe, because the mixer is null until then and is dereferenced here.
    // The method is const, yet the mixer it hands out can be changed.
    AudioMixer& GetAudioMixer() const { return *_audioMixer; }

    void Describe(Fields& fields);
    // Call it once Describe has filled the members: before that the music list is empty and the
    // check fails.
    void Validate() const;

private:
    // The lines of one character, kept apart by occasion: a key, a rescue or a coin.
    struct Voice {
        SoundList key, rescue, coin;
    };

    // Shared ownership keeps the mixer alive for as long as these settings are, whoever else holds
    // it.
    std::shared_ptr<AudioMixer> _audioMixer;
    SoundList _music;
    SoundSettingData _step, _win, _lose, _key, _coin, _decoy, _flash, _blink, _chest, _puff, _swipe;
    // Starts at the top of the 0 to 100 that Describe allows, so the data can only lower it.
    int _chanceToPlayAudio = 100;
    Voice _orvik, _dovrin, _zorbel;
    SoundList _hunterStart, _hunterCatch, _hunterSeek;
};

} // namespace game
