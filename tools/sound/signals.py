"""Small signal helpers shared by the training, the hiss and the measurements."""

import numpy as np


def from_db(decibels):
    return 10 ** (np.asarray(decibels) / 20)


def to_db(amplitude):
    """Exact silence reads as minus infinity."""
    with np.errstate(divide="ignore"):
        return 20 * np.log10(amplitude)


def rms(samples, axis=None):
    return np.sqrt(np.mean(np.square(samples), axis=axis))


def with_rms(samples, level_db):
    return samples * (from_db(level_db) / rms(samples))


def log_uniform(rng, low, high, size=None):
    return np.exp(rng.uniform(np.log(low), np.log(high), size))


def sine(frequency_hz, amplitude, seconds, rate_hz):
    return amplitude * np.sin(2 * np.pi * frequency_hz * np.arange(round(seconds * rate_hz)) / rate_hz)


def shaped_noise(rng, length, rate_hz, spectrum):
    """Gaussian noise of RMS 1 whose density runs straight, in octaves, between the points of {hertz: decibels}.

    It is shaped in one transform of its whole length, so its end runs into its beginning and it holds no DC.
    """
    frequencies_hz = np.fft.rfftfreq(length, 1 / rate_hz)[1:]
    gains = from_db(np.interp(np.log(frequencies_hz), np.log(list(spectrum)), list(spectrum.values())))
    bins = np.fft.rfft(rng.standard_normal(length)) * np.append(0, gains)
    return with_rms(np.fft.irfft(bins, length), 0)


def harmonic_amplitudes(samples, frequency_hz, rate_hz):
    """The fundamental first, then every harmonic below half the rate. The last axis must hold whole cycles."""
    length = samples.shape[-1]
    cycles = round(frequency_hz * length / rate_hz)
    return 2 * np.abs(np.fft.rfft(samples))[..., cycles:-1:cycles] / length


def total_harmonic_distortion(harmonics):
    return np.linalg.norm(harmonics[..., 1:], axis=-1) / harmonics[..., 0]
