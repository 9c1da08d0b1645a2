"""Generated programme material for training and for judging the result."""

import numpy as np

from reference import RATE_HZ
from signals import from_db, log_uniform, shaped_noise

CLIP_SAMPLES = 8192
PEAK_RANGE_DB = (-50, 6)

_SECONDS = np.arange(CLIP_SAMPLES) / RATE_HZ
_HIGHEST_HZ = 20000


def make_clips(rng, count):
    """Clips (clip, time) of every kind in turn, each with a peak of 1."""
    kinds = (_tone, _chord, _drums, _noise, _mix)
    return np.stack([_with_unit_peak(kinds[index % len(kinds)](rng)) for index in range(count)])


def partial(rng, frequency_hz, length=CLIP_SAMPLES):
    return np.sin(2 * np.pi * (frequency_hz * _SECONDS[:length] + rng.random()))


def _with_unit_peak(clip):
    return clip / np.abs(clip).max()


def _tone(rng):
    return partial(rng, log_uniform(rng, 15, _HIGHEST_HZ))


def _chord(rng):
    root_hz = log_uniform(rng, 35, 900)
    rolloff = rng.uniform(0.7, 2.5)
    clip = np.zeros(CLIP_SAMPLES)
    for semitones in rng.choice([0, 3, 4, 7, 10, 12, 16, 19], size=rng.integers(1, 5), replace=False):
        note_hz = root_hz * 2 ** (semitones / 12)
        for harmonic in range(1, min(24, int(_HIGHEST_HZ / note_hz)) + 1):
            clip += partial(rng, harmonic * note_hz) / harmonic**rolloff
    return clip * np.exp(-_SECONDS / log_uniform(rng, 0.1, 2))


def _noise(rng):
    """Anything from rumble to sizzle: a random tilt with random bumps, octave by octave."""
    octaves = np.arange(11)
    levels_db = rng.uniform(-7, 1) * octaves + rng.normal(0, 4, len(octaves))
    return shaped_noise(rng, CLIP_SAMPLES, RATE_HZ, dict(zip(20 * 2.0**octaves, levels_db)))


def _drums(rng):
    """Hits that blend a falling skin tone with a rattle, from kick drum to hi-hat."""
    clip = np.zeros(CLIP_SAMPLES)
    for start in [0, *rng.integers(CLIP_SAMPLES, size=3)]:
        pitch_hz = log_uniform(rng, 40, 250) * (1 + 2 * np.exp(-_SECONDS / 0.01))
        skin = np.sin(2 * np.pi * np.cumsum(pitch_hz) / RATE_HZ)
        hit = _with_unit_peak(skin + _noise(rng) * from_db(rng.uniform(-30, 15)))
        clip[start:] += (hit * np.exp(-_SECONDS / log_uniform(rng, 0.01, 0.1)))[: CLIP_SAMPLES - start]
    return clip


def _mix(rng):
    return sum(_with_unit_peak(kind(rng)) * from_db(rng.uniform(-20, 0)) for kind in (_tone, _chord, _drums, _noise))
