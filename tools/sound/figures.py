"""Measures a trained network against the limits that a shipped one must keep."""

import numpy as np
import torch

import material
import reference
from reference import RATE_HZ
from signals import from_db, harmonic_amplitudes, rms, sine, to_db, total_harmonic_distortion

EVERY_CONTROL = np.linspace(0, 1, 101)  # "Preamp input" moves in hundredths.
SETTLING_SECONDS = 0.2
MEASURED_SECONDS = 0.1  # Holds whole cycles of any multiple of 10 Hz.

JUDGED_CLIPS = 1000
MEAN_ERROR_LIMIT = 0.002

TONE_HZ = 1000
TONE_AMPLITUDE = 0.22
DISTORTION_LIMITS = {0.0: (0, 0.005), 0.5: (0.005, 0.03), 0.8: (0.04, 1), 1.0: (0.08, 1)}

RESPONSE_RATES_HZ = (44100, 48000, 96000)
RESPONSE_FREQUENCIES_HZ = (TONE_HZ, 40, 60, 100, 200, 400, 2000, 4000, 6000, 8000, 10000, 12000)
RESPONSE_AMPLITUDE = 0.02
RESPONSE_CONTROL = 0.5
RESPONSE_LIMIT_DB = 3

QUIET_LIMIT_DB = -90
BURST_LEVEL_DB = 12
BURST_SECONDS = 0.25
BURST_PEAK_LIMIT_DB = 18
RECOVERY_SECONDS = 0.5
RECOVERY_RATE_HZ = 44100  # The usual rate that leaves the network the fewest samples to recover in.

# Bounds the memory that PyTorch takes for a run.
CLIPS_AT_ONCE = 32


def report(network, rng):
    """Prints every figure and tells whether all of them hold."""
    all_hold = True
    for rows in (_accuracy(network, rng), _tone(network), _response(network), _silence(network), _bursts(network, rng)):
        for holds, text in rows:
            print("ok  " if holds else "MISS", text, flush=True)
            all_hold &= bool(holds)
    return all_hold


@torch.no_grad()
def _run(network, samples, controls):
    """Either one clip or one control value may stand for all."""
    samples, controls = (torch.tensor(part, dtype=torch.float32).split(CLIPS_AT_ONCE)
                         for part in np.broadcast_arrays(samples, np.reshape(controls, (-1, 1))))
    return torch.cat([network(clips, values[:, 0]) for clips, values in zip(samples, controls)]).double().numpy()


def _settled_tones(network, frequencies_hz, amplitude, controls, rate_hz):
    tones = [sine(frequency, amplitude, SETTLING_SECONDS + MEASURED_SECONDS, rate_hz) for frequency in frequencies_hz]
    return _run(network, np.stack(tones), controls)[:, -round(MEASURED_SECONDS * rate_hz) :]


def _accuracy(network, rng):
    peaks = from_db(rng.uniform(*material.PEAK_RANGE_DB, (JUDGED_CLIPS, 1)))
    clips = peaks * material.make_clips(rng, JUDGED_CLIPS)
    controls = rng.choice(EVERY_CONTROL, (JUDGED_CLIPS, 1))
    targets = reference.machine(clips, controls)
    ratios = (rms(_run(network, clips, controls) - targets, axis=1) / rms(targets, axis=1)) ** 2
    yield ratios.mean() <= MEAN_ERROR_LIMIT, (f"error-to-signal ratio on fresh material: mean {ratios.mean():.4%}, "
                                              f"median {np.median(ratios):.4%}, worst {ratios.max():.2%}")


def _tone(network):
    tones = _settled_tones(network, [TONE_HZ], TONE_AMPLITUDE, EVERY_CONTROL, RATE_HZ)
    harmonics = harmonic_amplitudes(tones, TONE_HZ, RATE_HZ)
    gains_db = to_db(harmonics[:, 0] / TONE_AMPLITUDE)
    distortions = total_harmonic_distortion(harmonics)

    for name, values in (("gain", gains_db), ("distortion", distortions)):
        rises = np.diff(values) > 0
        yield rises.all(), f"{name} rises at {rises.sum()} of the control's {len(rises)} steps"
    for control, (least, most) in DISTORTION_LIMITS.items():
        at = np.abs(EVERY_CONTROL - control).argmin()
        second, third = harmonics[at, 1:3] / harmonics[at, 0]
        yield least <= distortions[at] < most, (f"control {control}: gain {gains_db[at]:+.1f} dB, distortion "
                                                f"{distortions[at]:.2%} (second {second:.2%}, third {third:.2%})")


def _response(network):
    for rate_hz in RESPONSE_RATES_HZ:
        levels = rms(_settled_tones(network, RESPONSE_FREQUENCIES_HZ, RESPONSE_AMPLITUDE, RESPONSE_CONTROL, rate_hz), 1)
        response_db = to_db(levels / levels[0])
        yield (np.abs(response_db).max() <= RESPONSE_LIMIT_DB,
               f"response at {rate_hz} Hz: {response_db.min():+.2f} to {response_db.max():+.2f} dB")


def _silence(network):
    peak_db = to_db(np.abs(_run(network, np.zeros(RATE_HZ), EVERY_CONTROL)).max())
    yield peak_db < QUIET_LIMIT_DB, f"silence from reset: peak {peak_db:.0f} dBFS"


def _bursts(network, rng):
    length = round(BURST_SECONDS * RECOVERY_RATE_HZ)
    recovery = round(RECOVERY_SECONDS * RECOVERY_RATE_HZ)
    bursts = {"tone": sine(TONE_HZ, 1, BURST_SECONDS, RECOVERY_RATE_HZ), "noise": rng.uniform(-1, 1, length),
              "DC": np.ones(length)}
    for name, burst in bursts.items():
        output = np.abs(_run(network, np.pad(from_db(BURST_LEVEL_DB) * burst, (0, 2 * recovery)), EVERY_CONTROL))
        peak_db, later_db = to_db(output.max()), to_db(output[:, -recovery:].max())
        yield (peak_db < BURST_PEAK_LIMIT_DB and later_db < QUIET_LIMIT_DB,
               f"burst of {name}: peak {peak_db:+.1f} dBFS, {later_db:.0f} dBFS half a second later")
