"""Wordless speech: each animal's voice sings vowels along little pitch contours."""

from dataclasses import dataclass

import numpy as np

import studio as s

LEVEL_DB = -17
FORMANTS = {"a": (850, 1350), "e": (560, 2000), "i": (320, 2500), "o": (500, 880), "u": (330, 750)}


@dataclass
class Voice:
    hertz: float
    throat: float  # Scales the formants: small animals lie above 1.
    brightness: float  # 0 is a whistle, 1 a buzz.
    beat: float  # Seconds of a syllable of length 1.
    trill: tuple  # Hertz and semitones of the waver.
    rasp: float  # Depth of the growl, 0 to 1.
    lines: dict  # For each occasion, lines of "vowels:length:semitones" syllables.


VOICES = {
    # The otter chirps, quick and bubbly.
    "orvik": Voice(640, 1.35, 0.35, 0.10, (17, 0.6), 0, {
        "key": ["ua:1:0,3 ui:2.5:5,10,9", "i:1:4,7 i:1:4,7 ia:2:7,11", "o:1.5:2,0 uo:2.5:4,9,7"],
        "rescue": ["ia:1.5:2,5 u:3:9,10,4", "e:1:0,2 e:1:4,5 ie:3:7,12,10", "ue:1:5,7 a:1:2,4 ua:1:5,7 i:2:9,12"],
        "coin": ["ui:1.6:3,11", "i:.8:5,8 i:1:8,12", "ie:1.8:4,9,6"]}),
    # The duckling quacks through its nose.
    "dovrin": Voice(400, 1.5, 1.0, 0.12, (7, 0.2), 0.35, {
        "key": ["uae:1:3,4,0 uae:2:5,8,3", "ue:.8:2,0 ue:.8:4,2 uae:1.8:7,9,4", "uai:2.6:0,7,9"],
        "rescue": ["uae:2:7,9,5 ua:.8:5,3 ua:.8:4,2 ua:1:3,0", "ua:1:0,2 uae:3:5,10,10,5", "ue:1:4,2 ue:1:4,2 uai:2:5,11"],
        "coin": ["uae:1.3:4,6,1", "ue:.7:5,3 ue:.9:8,5", "uai:1.4:2,8"]}),
    # The hedgehog snuffles and chuckles.
    "zorbel": Voice(255, 1.1, 0.65, 0.115, (9, 0.4), 0.6, {
        "key": ["o:1:0,-1 uo:2.4:3,8,5", "e:.8:5,4 e:.8:3,2 e:.8:2,1 ue:1.6:4,8", "ua:1:0,2 a:2:7,8,3"],
        "rescue": ["u:1:0,2 oa:3:4,9,8,4", "o:.9:5,3 o:.9:5,3 uo:2.2:7,10,5", "ie:1.4:2,6 u:.8:2,1 ia:2:5,9"],
        "coin": ["uo:1.4:0,6", "e:.7:4,3 e:1:6,5", "iau:1.9:3,6,1"]}),
    # The heron honks, more pompous than frightening.
    "hunter": Voice(205, 1.0, 0.95, 0.19, (5.5, 0.35), 0.25, {
        "start": ["oa:1:0,4,3 oa:1:0,4,3 oau:2.4:4,9,9,5", "uo:1.3:7,7 uou:2.4:4,4,3", "a:.7:0,1 a:.7:4,5 oao:2.3:7,9,7"],
        "catch": ["a:.8:2,3 oa:2.4:9,12,7", "oa:.7:9,7 oa:.7:7,5 oa:.7:5,3 oao:1.6:7,10,5", "uo:1:0,3 oa:2.2:7,11,11,9"],
        "seek": ["uoa:2:0,-1,6", "o:.9:3,1 ou:1.9:0,-2,-5", "oa:.7:2,0 oe:1.4:0,7"]}),
}


def syllable(voice, text):
    vowels, length, contour = text.split(":")
    seconds = float(length) * voice.beat
    time = s.clock(seconds)
    semitones = s.curve(seconds, *map(float, contour.split(",")))
    semitones += voice.trill[1] * np.sin(2 * np.pi * voice.trill[0] * time)
    hertz = voice.hertz * 2 ** (semitones / 12)
    formants = [voice.throat * s.curve(seconds, *(FORMANTS[vowel][index] for vowel in vowels)) for index in (0, 1)]

    samples = np.zeros_like(time)
    for harmonic in range(1, int(7000 / hertz.max())):
        resonance = sum(1 / (1 + ((harmonic * hertz - formant) / (0.22 * formant)) ** 2) for formant in formants)
        samples += (0.08 + resonance) * harmonic ** (1.5 * voice.brightness - 1.9) * np.sin(harmonic * s.phase(hertz))
    samples *= 1 - voice.rasp * (0.5 + 0.5 * np.sin(s.phase(hertz / 4)))
    return s.faded(samples / np.abs(samples).max(), 0.4 * seconds, in_seconds=0.014)


def line(voice, text):
    gap = np.zeros_like(s.clock(0.22 * voice.beat))
    return np.concatenate([part for word in text.split() for part in (syllable(voice, word), gap)])


if __name__ == "__main__":
    for speaker, voice in VOICES.items():
        for occasion, lines in voice.lines.items():
            for number, text in enumerate(lines, 1):
                s.export(f"speech/{speaker}_{occasion}_{number}", line(voice, text), LEVEL_DB)
