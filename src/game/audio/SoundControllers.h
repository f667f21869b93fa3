#pragma once

#include "game/Enums.h"
#include "game/audio/AudioSourceExtension.h"

namespace game {

/// A voice: now and then it speaks a line of a list, never the same one twice running.
class ASoundControllerComponent : public Component {
public:
    void Describe(Fields& fields) override { _speaker.AddFields(fields); }

protected:
    const SoundSettings& Sounds() const { return _speaker.Sounds(); }
    void Speak(const SoundList& lines);

private:
    Speaker _speaker;
    int _prevRandomID = 0;
};

/// The heron's voice.
class HunterSoundControllerComponent final : public ASoundControllerComponent {
public:
    void PlayStart() { Speak(Sounds().HunterStartSpeechParts()); }
    void PlayCatch() { Speak(Sounds().HunterCatchSpeechParts()); }
    void PlaySeek() { Speak(Sounds().HunterSeekSpeechParts()); }
};

/// The voice of the player's character. Three of the six have one.
class PlayerSoundControllerComponent final : public ASoundControllerComponent {
public:
    void PlayOnKeyCollected(ECharacterType type);
    void PlayOnRescueSomeone(ECharacterType type);
    void PlayOnCoinCollected(ECharacterType type);

private:
    void SpeakAs(ECharacterType type, const SoundList& orvik, const SoundList& dovrin, const SoundList& zorbel);
};

} // namespace game
