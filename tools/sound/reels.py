"""Splices the material into reels: parallel lanes of short takes, which training plays through without a reset."""

import numpy as np
import torch

import material
import reference
from signals import from_db, log_uniform

WINDOW_SAMPLES = 96  # How far back the gradient reaches: about three times the hysteresis's memory.
WINDOWS_PER_REEL = 250
WINDOWS_PER_TAKE = (3, 10)

PROGRAMME_LANES = 52

# Plain tones at working level, as a machine is lined up with. Nothing shows a wrong harmonic as they do.
LINE_UP_LANES = 10
LINE_UP_RANGE_HZ = (500, 2000)
LINE_UP_RANGE_DB = (-17, -10)

# Most music peaks in this range, and here the machine does its work, so it gets takes of its own.
WORKING_RANGE_DB = (-20, 6)
OVERLOAD_RANGE_DB = (6, 15)
SILENT_RANGE_DB = (-200, -200)
SHARE_OF_TAKES = {material.PEAK_RANGE_DB: 0.46, WORKING_RANGE_DB: 0.46, OVERLOAD_RANGE_DB: 0.04, SILENT_RANGE_DB: 0.04}

# The ends of the control's range have neighbours on one side only to learn from, so draws overshoot and are clipped.
CONTROL_OVERSHOOT = 0.05


def make_reel(rng, clips):
    """Windows of (samples, controls, targets), each (time, lane): the programme lanes, then the line-up lanes."""
    def programme_take(length):
        peak = from_db(rng.uniform(*rng.choice(list(SHARE_OF_TAKES), p=list(SHARE_OF_TAKES.values()))))
        offset = rng.integers(material.CLIP_SAMPLES - length)
        return peak * rng.choice([-1, 1]) * rng.choice(clips)[offset : offset + length]

    def line_up_take(length):
        tone = material.partial(rng, log_uniform(rng, *LINE_UP_RANGE_HZ), length)
        return from_db(rng.uniform(*LINE_UP_RANGE_DB)) * tone

    sources = PROGRAMME_LANES * [programme_take] + LINE_UP_LANES * [line_up_take]
    samples, controls = np.stack([_splice_lane(rng, make_take) for make_take in sources], axis=1)
    tracks = samples, controls, reference.machine_before_low_cut(samples, controls)
    return zip(*(torch.tensor(track.T, dtype=torch.float32).contiguous().split(WINDOW_SAMPLES) for track in tracks))


def _splice_lane(rng, make_take):
    lane = np.zeros((2, WINDOWS_PER_REEL * WINDOW_SAMPLES))
    start = 0
    while start < lane.shape[1]:
        samples, controls = lane[:, start : start + WINDOW_SAMPLES * rng.integers(*WINDOWS_PER_TAKE)]
        samples[:] = make_take(len(samples))
        controls[:] = np.clip(rng.uniform(-CONTROL_OVERSHOOT, 1 + CONTROL_OVERSHOOT), 0, 1)
        start += len(samples)
    return lane
