"""The two looping recordings of blank tape.

Every ingredient is periodic in the recording's length, so the loop point is a sample like any other.
"""

import wave

import numpy as np

from signals import from_db, log_uniform, rms, shaped_noise, to_db, with_rms

RATE_HZ = 44100
SAMPLE_BYTES = 3

NEW_FRAMES = 1_615_163
NEW_LEVEL_DB = -50
OLD_FRAMES = 2_293_200
OLD_LEVEL_DB = -45

# Densities as {hertz: decibels}. The rise in the bass is the playback amplifier's; the lift in the treble is the
# oxide's grain, up to where the head's gap no longer resolves it.
NEW_SPECTRUM = {5: -30, 25: 2, 50: 5, 100: 3.5, 300: 0, 900: -1.5, 2500: -0.5, 5000: 1.2, 8000: 1.5, 12000: 0,
                16000: -3.5, 19000: -9, 22050: -20}
OLD_BODY_SPECTRUM = {5: -30, 30: 2, 80: 6, 200: 5, 600: 2, 1500: -1, 3000: -7, 8000: -24, 22050: -60}
OLD_TREBLE_SPECTRUM = {200: -40, 1000: -9, 2500: -1, 4000: 0, 6500: -3, 10000: -10, 15000: -20, 22050: -38}
RUMBLE_SPECTRUM = {8: -50, 22: -6, 32: 0, 50: -2, 90: -14, 250: -45, 1000: -100}
DRIFT_SPECTRUM = {0.03: -20, 0.12: 0, 0.5: -2, 1.5: -16, 6: -60, 30: -140}
GRAIN_SPECTRUM = {1: -30, 8: 0, 45: 0, 150: -18, 1000: -80}

# Old tape's ingredients, in decibels against its body.
TREBLE_DB = -2
RUMBLE_DB = -7
CRACKLE_DB = -19

# How far old tape's level moves (standard deviations). Poor contact with the head costs the treble most.
BODY_DRIFT_DB = 0.5
TREBLE_DRIFT_DB = 1.1
GRAIN_DB = 1.1

# A warped reel brushes its flange once a turn.
REEL_TURNS = 31
REEL_SWISH_SHARE = 0.6

CRACKLES_PER_SECOND = 7
CRACKLE_SPREAD_DB = 18
CRACKLE_RING_HZ = (900, 5000)
CRACKLE_DECAY_SECONDS = (0.0001, 0.0005)
CRACKLE_SAMPLES = 256

LOOP_LEVEL_SECONDS = 0.25


def new_tape(rng):
    return with_rms(_stereo_noise(rng, NEW_FRAMES, NEW_SPECTRUM), NEW_LEVEL_DB)


def old_tape(rng):
    # Both tracks lie on one tape, so they drift together while their noise stays independent.
    swish = np.sin(2 * np.pi * REEL_TURNS * np.arange(OLD_FRAMES) / OLD_FRAMES)
    drift = with_rms(shaped_noise(rng, OLD_FRAMES, RATE_HZ, DRIFT_SPECTRUM) + REEL_SWISH_SHARE * swish, 0)
    drift = _cut_where_steady(drift)

    body = _stereo_noise(rng, OLD_FRAMES, OLD_BODY_SPECTRUM) * from_db(BODY_DRIFT_DB * drift)
    treble = _stereo_noise(rng, OLD_FRAMES, OLD_TREBLE_SPECTRUM) * from_db(TREBLE_DB + TREBLE_DRIFT_DB * drift)
    grain = from_db(GRAIN_DB * _stereo_noise(rng, OLD_FRAMES, GRAIN_SPECTRUM))
    rumble = _stereo_noise(rng, OLD_FRAMES, RUMBLE_SPECTRUM) * from_db(RUMBLE_DB)
    crackle = with_rms(np.stack([_crackle(rng), _crackle(rng)]), CRACKLE_DB)

    tape = (body + treble) * grain + rumble + crackle
    return with_rms(tape - tape.mean(axis=1, keepdims=True), OLD_LEVEL_DB)


def write_recording(path, channels):
    """Writes (channel, time) as 24-bit PCM."""
    words = np.round(channels.T * 2 ** (8 * SAMPLE_BYTES - 1)).astype("<i4", order="C")
    with wave.open(str(path), "wb") as file:
        file.setnchannels(len(channels))
        file.setsampwidth(SAMPLE_BYTES)
        file.setframerate(RATE_HZ)
        file.writeframes(words.view(np.uint8).reshape(-1, 4)[:, :SAMPLE_BYTES].tobytes())


def describe(channels):
    span = round(LOOP_LEVEL_SECONDS * RATE_HZ)
    level_step_db = to_db(rms(channels[:, :span]) / rms(channels[:, -span:]))
    sample_step = np.abs(channels[:, 0] - channels[:, -1]).max() / rms(np.diff(channels))
    return (f"{channels.shape[1]} frames, RMS {to_db(rms(channels)):.2f} dBFS, "
            f"peak {to_db(np.abs(channels).max()):.1f} dBFS, correlation {np.corrcoef(channels)[0, 1]:+.4f}, "
            f"DC {np.abs(channels.mean(axis=1)).max():.0e}; over the loop point {level_step_db:+.2f} dB "
            f"and {sample_step:.1f} times the usual step between samples")


def _stereo_noise(rng, frames, spectrum):
    return np.stack([shaped_noise(rng, frames, RATE_HZ, spectrum) for _ in range(2)])


def _cut_where_steady(drift):
    """Turns the loop so that it joins where the drift moves least."""
    span = round(LOOP_LEVEL_SECONDS * RATE_HZ)
    movement = sum(np.abs(np.roll(drift, shift) - drift) for shift in (-span, -span // 2, span // 2, span))
    return np.roll(drift, -np.argmin(movement))


def _crackle(rng):
    """Specks of dust and shed oxide: short rings at random times, most of them buried in the hiss."""
    track = np.zeros(OLD_FRAMES)
    offsets = np.arange(CRACKLE_SAMPLES)
    seconds = offsets / RATE_HZ
    for start in rng.integers(OLD_FRAMES, size=CRACKLES_PER_SECOND * OLD_FRAMES // RATE_HZ):
        ring = np.sin(2 * np.pi * log_uniform(rng, *CRACKLE_RING_HZ) * seconds)
        decay = np.exp(-seconds / log_uniform(rng, *CRACKLE_DECAY_SECONDS))
        height = rng.choice([-1, 1]) * from_db(CRACKLE_SPREAD_DB * rng.random() ** 3)
        track[(start + offsets) % OLD_FRAMES] += height * ring * decay
    return track
