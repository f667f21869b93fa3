"""Three tunes of about a minute. Each ends on a last chord that rings out, so any one can follow any other."""

import re
from dataclasses import dataclass

import studio as s

LEVEL_DB = -19
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}


@dataclass
class Strain:
    """A melody and its chords, bar by bar. Two chords in a bar share it equally."""

    melody: str
    chords: str

    def bars(self):
        return zip(self.melody.split("|"), self.chords.split("|"), strict=True)


@dataclass
class Tune:
    """The patterns hold one character for each eighth of a bar: x plays, and in the bass 1, 3, 5 pick the note."""

    tempo: int
    swing: float
    bass: tuple
    strum: tuple
    drums: list
    form: list  # (strain, lead, the instrument that doubles it or None, the instrument of held chords or None)


def chord_keys(name, lowest):
    """The chord's notes, root first, each in the octave that starts at `lowest`."""
    root, shape = re.fullmatch(r"([A-G][#b]?)(m|7|)", name).groups()
    return [lowest + (s.pitch_class(root) + step - lowest) % 12 for step in CHORD_SHAPES[shape]]


def accompany(score, tune, start, chords, eighths):
    (bass, bass_pattern), (strum, strum_pattern) = tune.bass, tune.strum
    for eighth in eighths:
        chord = chords[eighth * len(chords) // len(bass_pattern)]
        if bass_pattern[eighth] != ".":
            degree = "135".index(bass_pattern[eighth]) if len(chords) == 1 else 0
            score.note(bass, start + eighth, 1.4, chord_keys(chord, 40)[degree], 88)
        if strum_pattern[eighth] == "x":
            for string, key in enumerate(sorted(chord_keys(chord, 57))):
                score.note(strum, start + eighth + string * 0.03, 0.8, key, 62)
        for drum, velocity, pattern in tune.drums:
            if pattern[eighth] == "x":
                score.note(s.DRUMS, start + eighth, 0.5, drum, velocity - 14 * (eighth % 2))


def render(tune):
    score = s.Score(tune.tempo, tune.swing)
    bar_length = len(tune.bass[1])
    bars = [(melody, chords.split(), band) for strain, *band in tune.form for melody, chords in strain.bars()]
    for number, (melody, chords, (lead, double, held)) in enumerate(bars):
        assert sum(length for _, length, _ in s.read_notes(melody)) == bar_length, f"wrong length: {melody}"
        start, is_last = number * bar_length, number == len(bars) - 1
        score.play(lead, melody, 96, start, transpose=-12 if lead == s.BASSOON else 0, hold=0.8)
        accompany(score, tune, start, chords, range(1 if is_last else bar_length))
        if double:
            score.play(double, melody, 58, start, transpose=12)
        if held and not is_last:
            share = bar_length / len(chords)
            for index, chord in enumerate(chords):
                for key in chord_keys(chord, 55):
                    score.note(held, start + index * share, share - 0.1, key, 44)
    return s.faded(score.render(len(bars) * bar_length * score.seconds_per_eighth), 0.5)


def reed_parade():
    march = Strain("C5 F5 F5 G5 A5:2 F5:2 | A5 G5 F5 E5 D5:2 r:2 | D5 F5 F5 G5 Bb5:2 A5 G5 | G5:2 E5 D5 C5:2 r:2 |"
                   "C5 F5 F5 G5 A5:2 C6:2 | D6 C6 A5 F5 D5:2 r D5 | G5 A5 Bb5 G5 E5 C5 D5 E5 | F5:2 F5:2 r:4",
                   "F | Dm | Bb | C | F | Dm | Gm C7 | F")
    stroll = Strain("D5:3 F5 Bb5:4 | A5 Bb5 A5 G5 F5:2 D5:2 | C5:3 F5 A5:4 | G5 A5 G5 F5 C5:4 |"
                    "B4:3 D5 G5:3 F5 | E5 F5 E5 D5 B4:2 G4:2 | C5 D5 E5 F5 G5:2 E5:2 | Bb5:2 G5:2 E5:2 r:2",
                    "Bb | Bb | F | F | G7 | G7 | C | C7")
    return Tune(120, 0.6, (s.TUBA, "1...5..."), (s.NYLON_GUITAR, "..x...xx"),
                [(s.KICK, 52, "x...x..."), (s.RIM, 56, "..x...x."), (s.SHAKER, 48, "x.xxx.xx")],
                [(march, s.CLARINET, None, None), (march, s.MARIMBA, s.GLOCKENSPIEL, None),
                 (stroll, s.FLUTE, None, s.STRINGS), (march, s.CLARINET, s.GLOCKENSPIEL, s.STRINGS)])


def tiptoe_waltz():
    sneak = Strain("A4:2 D5:2 F5:2 | A5 G#5 A5:2 r:2 | G5:2 E5:2 C#5:2 | A4:2 r:4 |"
                   "A4:2 C#5:2 E5:2 | G5 F#5 G5:2 r:2 | F5:2 E5 F5 D5:2 | A4:2 r:4 |"
                   "A4:2 D5:2 F5:2 | A5 G#5 A5:2 C6:2 | Bb5:2 G5:2 D5:2 | Bb5 A5 G5:2 r:2 |"
                   "A5:2 F5:2 D5:2 | E5 F5 G5:2 C#5:2 | D5:2 r:2 A4:2 | D5:2 r:4",
                   "Dm | Dm | A7 | A7 | A7 | A7 | Dm | Dm | Dm | D7 | Gm | Gm | Dm | A7 | Dm | Dm")
    twirl = Strain("C5:4 F5:2 | A5:4 G5 F5 | G5:4 E5:2 | C5:6 | Bb4:4 E5:2 | G5:4 A5 Bb5 | A5:4 F5:2 | C5:6 |"
                   "D5:4 F5:2 | Bb5:4 C6 D6 | C6:4 A5:2 | F5:6 | G5:2 Bb5:2 G5:2 | D5:2 E5:2 F5:2 |"
                   "E5:2 C#5:2 E5:2 | A5:2 r:4",
                   "F | F | C7 | C7 | C7 | C7 | F | F | Bb | Bb | F | Dm | Gm | Gm | A7 | A7")
    return Tune(150, 0.5, (s.UPRIGHT_BASS, "1....."), (s.PIZZICATO, "..x.x."),
                [(s.WOOD_LOW, 44, "..x..."), (s.WOOD_HIGH, 40, "....x.")],
                [(sneak, s.BASSOON, None, None), (twirl, s.FLUTE, None, s.STRINGS),
                 (sneak, s.CLARINET, s.CELESTA, None)])


def lantern_hop():
    hop = Strain("D5:3 G5:3 B5:2 | A5 G5 r E5 r G5 E5:2 | F#5:3 A5:3 D5:2 | B4 D5 r G5:3 r:2 |"
                 "D5:3 G5:3 B5:2 | C6 B5 r A5 r G5 E5:2 | D5 F#5 A5 C6 r A5 F#5:2 | G5:2 G5 r:5",
                 "G | C | D | G | G | C | D7 | G")
    drift = Strain("B5:2 G5 E5 r E5 G5 B5 | A5:2 F#5 D5:3 r:2 | G5:2 E5 C5 r C5 E5 G5 | B5:3 A5 G5:2 r:2 |"
                   "C6:2 A5 E5 r A5 B5 C6 | D6:2 B5 G5:3 r:2 | C#5 E5 G5 A5 r G5 E5:2 | F#5:2 A5:2 D5:2 r:2",
                   "Em | Bm | C | G | Am | G | A7 | D7")
    return Tune(128, 0.5, (s.UPRIGHT_BASS, "1..3..5."), (s.NYLON_GUITAR, "..xx.x.x"),
                [(s.KICK, 50, "x...x..."), (s.BONGO, 62, "...x..x."), (s.CONGA, 56, "..x....x"),
                 (s.SHAKER, 46, "xxxxxxxx")],
                [(hop, s.MARIMBA, None, None), (hop, s.STEEL_DRUM, None, None),
                 (drift, s.OCARINA, None, s.STRINGS), (hop, s.STEEL_DRUM, s.CELESTA, s.STRINGS)])


if __name__ == "__main__":
    for compose in (reed_parade, tiptoe_waltz, lantern_hop):
        s.export(f"music/{compose.__name__}", render(compose()), LEVEL_DB)
