"""The tape machine that the network learns to imitate: a simulation, not a measured machine.

Signals are arrays (clip, time). Inside the machine, a field of about 1 is where the tape's knee lies.
"""

import numpy as np
from scipy.interpolate import CubicSpline
from scipy.signal import lfilter

from signals import from_db

RATE_HZ = 48000

# Small-signal gain against "Preamp input". The rest of the chain adds about 4 dB, and the presets pair 0.5 with full
# output but 0.6 with -8 dB and 0.8 with -10 dB: this curve brings all of them out near the level that went in.
GAIN_DB_AT_CONTROL = {0.0: -12.5, 0.2: -9.6, 0.4: -5.8, 0.5: -2.5, 0.6: 3.1, 0.8: 12.0, 1.0: 16.2}

# How hard a signal at unity gain drives the tape. Playback undoes it, so it sets the distortion, not the level.
FIELD_PER_UNIT = 2.3

# Record pre-emphasis: a shelf that rises from the 50 microsecond time constant. Playback applies its exact inverse.
EMPHASIS_ZERO_HZ = 3183
EMPHASIS_POLE_HZ = 14000

# The single-ended record amplifier has far more headroom than the tape, but works off centre: the second harmonic.
AMPLIFIER_HEADROOM = 9.0
AMPLIFIER_OFFSET = 0.15

# Hysteresis: the share of the field's movement that pinning holds back, the field that overcomes the pinning, and
# how soon the bias and the arrival of fresh tape wipe what is held.
PINNED_SHARE = 0.09
PINNING_FIELD = 1.6
MEMORY_SECONDS = 0.0007

# A playback head reads only changes of flux, so it passes none of the DC that lopsided saturation makes.
LOW_CUT_HZ = 8


def _pole(frequency_hz):
    return np.exp(-2 * np.pi * frequency_hz / RATE_HZ)


LOW_CUT_POLE = _pole(LOW_CUT_HZ)


def machine(samples, controls):
    """The whole machine. `controls` broadcasts against `samples`."""
    return lfilter([LOW_CUT_POLE, -LOW_CUT_POLE], [1, -LOW_CUT_POLE], machine_before_low_cut(samples, controls))


def machine_before_low_cut(samples, controls):
    zero, pole = (np.array([1, -p]) / (1 - p) for p in (_pole(EMPHASIS_ZERO_HZ), _pole(EMPHASIS_POLE_HZ)))
    field = _record_amplifier(lfilter(zero, pole, samples) * _record_gain(controls) * FIELD_PER_UNIT)
    return lfilter(pole, zero, _magnetise(field)) / (FIELD_PER_UNIT * (1 - PINNED_SHARE))


def _record_gain(controls):
    return from_db(CubicSpline(list(GAIN_DB_AT_CONTROL), list(GAIN_DB_AT_CONTROL.values()))(controls))


def _record_amplifier(signal):
    rest = np.tanh(AMPLIFIER_OFFSET)
    return AMPLIFIER_HEADROOM * (np.tanh(signal / AMPLIFIER_HEADROOM + AMPLIFIER_OFFSET) - rest) / (1 - rest**2)


def _anhysteretic(field):
    """Langevin's curve of magnetisation, scaled to a slope of 1 at rest and to start bending as tanh does."""
    scale = np.sqrt(5)
    at_rest = np.abs(field) < 1e-4  # Here the curve is straight, and its formula cancels to nothing.
    x = scale * np.where(at_rest, 1, field)
    return np.where(at_rest, field, (3 / scale) * (1 / np.tanh(x) - 1 / x))


def _magnetise(field):
    """Pinned particles resist every move of the field until they slip, so the way up differs from the way down."""
    retention = np.exp(-1 / (MEMORY_SECONDS * RATE_HZ))
    moves = np.diff(field, prepend=0)
    strains = np.empty_like(field)
    strain = 0
    for time in range(field.shape[1]):
        strain = strains[:, time] = PINNING_FIELD * np.tanh((retention * strain + moves[:, time]) / PINNING_FIELD)
    return _anhysteretic(field - PINNED_SHARE * strains)
