"""The eleven effects. Their body lies above 250 Hz, below which a phone's speaker gives nothing."""

import numpy as np

import studio as s


def played(seconds, tempo, *parts):
    """A mono jingle from (instrument, notes, velocity) parts, with its peak at 1."""
    score = s.Score(tempo)
    for instrument, notes, velocity in parts:
        score.play(instrument, notes, velocity)
    samples = s.faded(score.render(seconds).mean(axis=1), seconds / 3)
    return samples / np.abs(samples).max()


def glide(seconds, *hertz):
    return np.sin(s.phase(s.curve(seconds, *hertz)))


def step():
    return s.mix((0, s.struck(glide(0.1, 430, 260, 220), 0.022)), (0, 0.35 * s.struck(s.noise(0.06, 700, 2600), 0.012)))


def win():
    return played(2.8, 200,
                  (s.TRUMPET, "G4 C5 E5 G5:2 A5 F5 B5 C6:5", 100), (s.GLOCKENSPIEL, "r:8 C6:.5 E6:.5 G6:.5 C7:4", 90),
                  (s.MARIMBA, "E4 G4 C5 E5:2 F5 D5 G5 E5:5", 100), (s.TUBA, "C3:3 E3:2 F3:2 G3 C3:5", 90))


def lose():
    return played(2.3, 130, (s.CLARINET, "A4 G#4 r:.5 F#4 F4 r:.5 D4:2.5", 100),
                  (s.BASSOON, "F3 E3 r:.5 D3 C#3 r:.5 D3:2.5", 90), (s.PIZZICATO, "r:7.5 D3", 110))


def key():
    return played(1.2, 400, (s.CELESTA, "D5 F#5 A5 D6 E6 F#6:5", 110), (s.GLOCKENSPIEL, "r:5 A6:5", 70))


def coin():
    def chime(hertz):
        return s.struck(glide(0.4, hertz, hertz) + 0.3 * glide(0.4, hertz * 2.76, hertz * 2.76), 0.07)

    return s.mix((0, 0.6 * chime(1397)), (0.045, 0.7 * chime(1760)), (0.09, chime(2349)))


def decoy():
    """A trodden squeaky toy, and the clatter of it tumbling."""
    def squeak(seconds, *hertz):
        return s.struck(np.tanh(2.5 * glide(seconds, *hertz)), seconds, attack=0.02)

    knocks = [(0.36 + start, s.struck(glide(0.12, hertz, hertz) + s.noise(0.12, hertz, 3 * hertz), 0.02) * gain)
              for start, hertz, gain in ((0, 620, 0.9), (0.12, 810, 0.7), (0.21, 700, 0.5), (0.27, 930, 0.35))]
    return s.mix((0, squeak(0.15, 800, 1350, 1450)), (0.17, squeak(0.22, 1500, 1250, 760)), *knocks)


def flash():
    """The shutter opens and shuts, and the lamp charges again."""
    return s.mix((0, s.struck(s.noise(0.08, 1500, 7000), 0.014)), (0, 0.6 * s.struck(glide(0.08, 900, 300), 0.02)),
                 (0.085, s.struck(s.noise(0.14, 800, 4500), 0.03)),
                 (0.14, 0.09 * s.struck(glide(0.55, 1400, 3000, 3800), 0.25, attack=0.08)))


def blink():
    """Three pips, in time with the warning light."""
    pip = s.struck(glide(0.11, 1175, 1175) + 0.25 * glide(0.11, 2350, 2350), 0.09, attack=0.006)
    return s.mix((0, pip), (0.2, pip), (0.4, pip))


def chest():
    """The chest rattles for half a second, then the lid opens on a harp."""
    rattle = [(0.08 * index, 0.6 * s.struck(s.noise(0.08, 300 + 90 * (index % 3), 1300), 0.018)) for index in range(6)]
    shimmer = played(1.7, 480, (s.HARP, "C4 E4 G4 A4 C5 E5 G5 A5 C6:10", 110), (s.GLOCKENSPIEL, "r:8 C6:2 G6:2 E7:8", 80))
    return s.mix(*rattle, (0.5, shimmer))


def puff():
    return s.mix((0, 0.7 * s.struck(glide(0.12, 260, 620, 900), 0.035)),
                 (0.01, s.struck(s.noise(0.45, 350, 1700), 0.09, attack=0.015)),
                 (0.03, 0.2 * s.struck(s.noise(0.4, 2500, 6000), 0.1, attack=0.04)))


def swipe():
    """A whoosh: three bands of air, each higher and later."""
    return s.mix(*[(0.05 * index, s.noise(0.2, low, 2 * low) * np.hanning(len(s.clock(0.2))) ** 2)
                   for index, low in enumerate((500, 1000, 2000))])


# Steps repeat all the time and stay well under the music; jingles and alarms stand above it.
LEVELS_DB = {step: -29, win: -13, lose: -14, key: -15, coin: -19, decoy: -14, flash: -17, blink: -18, chest: -14,
             puff: -20, swipe: -22}


if __name__ == "__main__":
    for make, level_db in LEVELS_DB.items():
        s.export(f"effects/{make.__name__}", make(), level_db)
