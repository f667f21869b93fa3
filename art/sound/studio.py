"""What every sound shares: a MIDI score and its rendering, small synthesis helpers, levelling and export."""

import re
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

RATE = 44100
OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sounds"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PEAK_CEILING_DB = -3.0  # Leaves room for the encoder's overshoot.

# General MIDI programs and percussion keys.
CELESTA, GLOCKENSPIEL, MARIMBA, XYLOPHONE, NYLON_GUITAR, UPRIGHT_BASS = 8, 9, 12, 13, 24, 32
PIZZICATO, HARP, STRINGS, TRUMPET, TUBA, MUTED_TRUMPET = 45, 46, 48, 56, 58, 59
BASSOON, CLARINET, FLUTE, OCARINA, KALIMBA, STEEL_DRUM = 70, 71, 73, 79, 108, 114
DRUMS = None
KICK, RIM, CYMBAL, TAMBOURINE, BONGO, CONGA, SHAKER, WOOD_HIGH, WOOD_LOW, TRIANGLE = 36, 37, 49, 54, 60, 63, 70, 76, 77, 81


def pitch_class(name):
    return "C D EF G A B".index(name[0]) + name[1:].count("#") - name[1:].count("b")


def key_of(note):
    """The MIDI key of a note such as "Bb4"."""
    name, octave = re.fullmatch(r"([A-G][#b]?)(\d)", note).groups()
    return pitch_class(name) + 12 * (int(octave) + 1)


def read_notes(text):
    """Yields (start, length, key) from "C5 E5:2 r:4": lengths count eighths, and r is a rest with key None."""
    start = 0.0
    for word in text.split():
        note, _, length = word.partition(":")
        length = float(length or 1)
        yield start, length, None if note == "r" else key_of(note)
        start += length


class Score:
    """Notes timed in eighths. `swing` is the share of a beat that its first eighth takes."""

    TICKS_PER_BEAT = 480
    DRUM_CHANNEL = 9

    def __init__(self, beats_per_minute, swing=0.5):
        self.seconds_per_eighth = 30 / beats_per_minute
        self._swing = swing
        self._channels = {DRUMS: self.DRUM_CHANNEL}
        self._events = [(0, b"\xff\x51\x03" + round(60e6 / beats_per_minute).to_bytes(3, "big"))]
        self._touch = np.random.default_rng(1)

    def note(self, instrument, start, length, key, velocity):
        channel = self._channel(instrument)
        velocity = int(np.clip(velocity + self._touch.integers(-4, 5), 1, 127))
        self._events.append((self._tick(start), bytes([0x90 | channel, key, velocity])))
        self._events.append((self._tick(start + length), bytes([0x80 | channel, key, 0])))

    def play(self, instrument, text, velocity=100, start=0, transpose=0, hold=0.9):
        for offset, length, key in read_notes(text):
            if key is not None:
                accent = 0 if offset % 2 == 0 else -8
                self.note(instrument, start + offset, length * hold, key + transpose, velocity + accent)

    def render(self, seconds):
        """Stereo samples of exactly this length."""
        with tempfile.TemporaryDirectory() as folder:
            midi, wave = Path(folder, "score.mid"), Path(folder, "score.wav")
            midi.write_bytes(self._midi_file(seconds + 1))
            subprocess.run(["fluidsynth", "-niq", "-C0", "-g", "0.5", "-r", str(RATE), "-O", "s32", "-F", wave,
                            "-o", "synth.reverb.room-size=0.45", SOUND_FONT, midi], check=True)
            return wavfile.read(wave)[1][:round(seconds * RATE)] / 2**31

    def _channel(self, instrument):
        if instrument not in self._channels:
            channel = self._channels[instrument] = len(self._channels) - 1
            assert channel < self.DRUM_CHANNEL, "too many instruments"
            pan = 64 + (0, 0, -22, 22, -12, 12, -30, 30, 0)[channel]
            self._events += [(0, bytes([0xC0 | channel, instrument])), (0, bytes([0xB0 | channel, 10, pan])),
                             (0, bytes([0xB0 | channel, 91, 45]))]
        return self._channels[instrument]

    def _tick(self, eighths):
        beat, within = divmod(eighths, 2)
        return round((beat + np.interp(within, [0, 1, 2], [0, self._swing, 1])) * self.TICKS_PER_BEAT)

    def _midi_file(self, seconds):
        end = (self._tick(seconds / self.seconds_per_eighth), b"\xff\x2f\x00")
        track, now = b"", 0
        for tick, message in sorted(self._events + [end], key=lambda event: event[0]):
            wait = tick - now
            track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
            now = tick
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, self.TICKS_PER_BEAT, b"MTrk", len(track)) + track


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *values):
    """Passes through the values at even intervals."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / RATE


def struck(samples, decay, attack=0.002):
    """Rises within `attack` seconds, falls by e every `decay` seconds and ends in silence."""
    time = np.arange(len(samples)) / RATE
    return faded(samples * np.minimum(time / attack, 1) * np.exp(-time / decay), 0.01)


def noise(seconds, low, high):
    band = signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos")
    samples = signal.sosfilt(band, np.random.default_rng(low).standard_normal(round(seconds * RATE)))
    return samples / np.abs(samples).max()


def mix(*layers):
    """Adds up (start in seconds, samples) layers."""
    total = np.zeros(max(round(start * RATE) + len(samples) for start, samples in layers))
    for start, samples in layers:
        total[round(start * RATE):][:len(samples)] += samples
    return total


def faded(samples, out_seconds, in_seconds=0.001):
    time = np.arange(len(samples)) / RATE
    gain = np.minimum(time / in_seconds, 1) * np.minimum(time[::-1] / out_seconds, 1) ** 2
    return (samples.T * gain).T


def loudness_db(samples):
    """The level of the loudest 200 ms, which tracks what the ear hears in short sounds better than the peak."""
    power = np.square(samples).reshape(len(samples), -1).mean(axis=1)
    window = RATE // 5
    return 10 * np.log10(signal.fftconvolve(power, np.ones(window) / window).max())


def export(name, samples, level_db):
    """Writes assets/sounds/<name>.ogg at this loudness, or below it where the peak would pass the ceiling."""
    gain_db = min(level_db - loudness_db(samples), PEAK_CEILING_DB - 20 * np.log10(np.abs(samples).max()))
    samples = faded(samples * 10 ** (gain_db / 20), 0.01)
    lead_in = np.zeros((RATE // 200, *samples.shape[1:]))  # The encoder smears a sharp attack backwards.
    samples = np.concatenate([lead_in, samples])
    path = OUTPUT / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--quality=3", "--serial=1", "--raw", f"--raw-rate={RATE}",
                    f"--raw-chan={samples.ndim}", f"--output={path}", "-"],
                   input=np.round(samples * 32767).astype("<i2").tobytes(), check=True)
    print(f"{name}: {len(samples) / RATE:.2f} s, {loudness_db(samples):.1f} dB")
