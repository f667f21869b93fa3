/*
 * Decides by chance whether a voice speaks, and which line. The player's events pick a list by
 * character type and hand it to Speak.
 */
#include "game/audio/SoundControllers.h"

#include "engine/core/Random.h"

namespace game {

namespace {
const DataTypes<HunterSoundControllerComponent, PlayerSoundControllerComponent> kDataTypes;
}

void ASoundControllerComponent::Speak(const SoundList& lines) {
    // The roll is 0 to 100, so a chance of 100 always lets a non-empty list speak.
    if (lines.empty() || Random().Range(0, 101) > Sounds().ChanceToPlayAudio())
        return;
    const int count = static_cast<int>(lines.size());
    int line = Random().Range(0, count);
    // Draws again until the index differs from the last one spoken, which is remembered across all
    // lists of this voice. A single line is exempt, or the loop might never end.
    while (count > 1 && line == _prevRandomID)
        line = Random().Range(0, count);
    _prevRandomID = line;
    _speaker.Play(lines[line]);
}

void PlayerSoundControllerComponent::PlayOnKeyCollected(ECharacterType type) {
    SpeakAs(type, Sounds().OrvikKeySpeechParts(), Sounds().DovrixKeySpeechParts(), Sounds().BullyKeySpeechParts());
}

void PlayerSoundControllerComponent::PlayOnRescueSomeone(ECharacterType type) {
    SpeakAs(type, Sounds().OrvikRescueSpeechParts(), Sounds().DovrixRescueSpeechParts(),
            Sounds().BullyRescueSpeechParts());
}

void PlayerSoundControllerComponent::PlayOnCoinCollected(ECharacterType type) {
    SpeakAs(type, Sounds().OrvikCoinSpeechParts(), Sounds().DovrixCoinSpeechParts(), Sounds().BullyCoinSpeechParts());
}

void PlayerSoundControllerComponent::SpeakAs(ECharacterType type, const SoundList& orvik, const SoundList& dovrin,
                                             const SoundList& zorbel) {
    // Other types stay silent.
    if (type == ECharacterType::Orvik)
        Speak(orvik);
    else if (type == ECharacterType::Dovrin)
        Speak(dovrin);
    else if (type == ECharacterType::Zorbel)
        Speak(zorbel);
}

} // namespace game
