"""One function for each picture: it measures the built module and returns the figure."""

import matplotlib.pyplot as plt
import numpy as np
from scipy import signal

from signals import from_db, harmonic_amplitudes, rms, sine, to_db, total_harmonic_distortion

RATE_HZ = 48000
NOISE_SEED = 1
TONE_HZ = 1000
TONE_SECONDS = 0.3
MEASURED_SAMPLES = RATE_HZ // 10  # The settled end of a tone: whole cycles of any multiple of 10 Hz.
SPECTRUM_SAMPLES = 16384
AUDIBLE_HZ = (20, 20000)
FREQUENCY_TICKS = {20: "20", 50: "50", 100: "100", 200: "200", 500: "500", 1000: "1k", 2000: "2k", 5000: "5k",
                   10000: "10k", 20000: "20k"}

TAPE_SPEEDS = ("7 1/2", "3 3/4")
TAPE_AGES = ("New", "Old")

TRANSFER_TONE_HZ = 1010  # Its cycles fall on different samples, so that many laid together draw a smooth curve.
TRANSFER_CONTROLS = (0, 0.5, 0.6, 1)
COMPRESSION_FREQUENCIES_HZ = (100, 1000, 5000, 10000)
COMPRESSION_LEVELS_DB = np.arange(-36, 1, 2)

DISTORTION_AMPLITUDE = 0.22 / 1.23  # Reaches the network at 0.22, after the chain's fixed drive.
DISTORTION_CONTROLS = np.linspace(0, 1, 51)
SHOWN_HARMONICS = {"third": 3, "second": 2, "fifth": 5}

RESPONSE_NOISE_DB = -46
RESPONSE_SECONDS = 20

HISS_RATE_HZ = 44100  # The one rate at which the recordings play at their own speed.
HISS_SECONDS = 30
HISS_LEVEL_SAMPLES = HISS_RATE_HZ // 20

PITCH_TONE_HZ = 3150  # The usual tone of wow and flutter meters.
PITCH_TONE_AMPLITUDE = 0.05
PITCH_STEP_SAMPLES = RATE_HZ // 200
PITCH_MARGIN_SECONDS = 1
PITCH_SHOWN_SECONDS = {"Wow": 15, "Flutter": 1}
PITCH_AMOUNTS = (1.0, 0.7, 0.3)

SPECTROGRAM_SAMPLES = 4096
SPECTROGRAM_OVERLAP_SAMPLES = 3584
SPECTROGRAM_LOWEST_HZ = 60
SPECTROGRAM_RANGE_DB = (-110, -20)


def transfer(module):
    figure, (curves, compression) = plt.subplots(1, 2)

    tone = sine(TRANSFER_TONE_HZ, 1, TONE_SECONDS, RATE_HZ)
    settled = np.arange(-MEASURED_SAMPLES, 0)
    cycle = settled[np.argsort(settled * TRANSFER_TONE_HZ % RATE_HZ)]
    for control in TRANSFER_CONTROLS:
        curves.plot(tone[cycle], module.render(tone, RATE_HZ, {"Preamp input": control})[cycle], label=f"{control:g}")
    curves.set(title="One cycle of 1 kHz at full scale", xlabel="Input", ylabel="Output", xlim=(-1.05, 1.05))
    curves.legend(title="Preamp input")

    amplitudes = from_db(COMPRESSION_LEVELS_DB)
    for frequency_hz in COMPRESSION_FREQUENCIES_HZ:
        gains = [_tone_harmonics(module, frequency_hz, amplitude, {})[0] / amplitude for amplitude in amplitudes]
        compression.plot(COMPRESSION_LEVELS_DB, to_db(gains / gains[0]), label=f"{frequency_hz} Hz")
    compression.set(title="Loud highs saturate first (Preamp input 0.5)", xlabel="Input peak (dBFS)",
                    ylabel="Gain against a quiet tone's (dB)")
    compression.legend()
    return figure


def distortion(module):
    figure, (gain, shares) = plt.subplots(1, 2)
    harmonics = np.stack([_tone_harmonics(module, TONE_HZ, DISTORTION_AMPLITUDE, {"Preamp input": control})
                          for control in DISTORTION_CONTROLS])

    gain.plot(DISTORTION_CONTROLS, to_db(harmonics[:, 0] / DISTORTION_AMPLITUDE))
    gain.set(title="Gain of 1 kHz at −15 dBFS", xlabel="Preamp input", ylabel="Gain (dB)")

    shares.semilogy(DISTORTION_CONTROLS, 100 * total_harmonic_distortion(harmonics), label="total", linewidth=3)
    for name, number in SHOWN_HARMONICS.items():
        shares.semilogy(DISTORTION_CONTROLS, 100 * harmonics[:, number - 1] / harmonics[:, 0], label=name)
    shares.set(title="Its harmonics", xlabel="Preamp input", ylabel="Share of the fundamental (%)", ylim=(0.03, 30))
    shares.yaxis.set_major_formatter("{x:g}")
    shares.legend()
    return figure


def response(module):
    figure, panels = plt.subplots(1, 2, sharey=True)
    noise = from_db(RESPONSE_NOISE_DB) * np.random.default_rng(NOISE_SEED).standard_normal(RESPONSE_SECONDS * RATE_HZ)
    frequencies_hz, input_db = _spectrum(noise, RATE_HZ)

    for age, panel in enumerate(panels):
        for speed, name in enumerate(TAPE_SPEEDS):
            _, output_db = _spectrum(module.render(noise, RATE_HZ, {"Equalizer": speed, "Tape age": age}), RATE_HZ)
            panel.plot(frequencies_hz, output_db - input_db, label=name)
        panel.set(title=f"{TAPE_AGES[age]} tape", ylim=(-18, 6), yticks=range(-18, 7, 3))
        _label_frequencies(panel)
        panel.legend(title="Equalizer", loc="lower left")
    panels[0].set(ylabel="Gain (dB)")
    return figure


def hiss(module):
    figure, (spectra, levels) = plt.subplots(1, 2)
    for age, name in enumerate(TAPE_AGES):
        output = module.render(np.zeros(HISS_SECONDS * HISS_RATE_HZ), HISS_RATE_HZ, {"Noise": 1, "Tape age": age})
        spectra.plot(*_spectrum(output, HISS_RATE_HZ), label=name, linewidth=1)
        levels_db = to_db(rms(output.reshape(-1, HISS_LEVEL_SAMPLES), axis=1))
        levels.plot(np.linspace(0, HISS_SECONDS, len(levels_db)), levels_db, linewidth=1)
    spectra.set(title="Hiss with Noise at 1", ylabel="Density (dBFS in 1 Hz)", ylim=(-120, -65))
    _label_frequencies(spectra)
    spectra.legend(title="Tape age")
    levels.set(title="Its level, 50 ms at a time", xlabel="Time (s)", ylabel="RMS (dBFS)")
    return figure


def wow_and_flutter(module):
    figure, panels = plt.subplots(2, 1, figsize=(10, 5.2))
    for panel, (parameter, seconds) in zip(panels, PITCH_SHOWN_SECONDS.items()):
        tone = sine(PITCH_TONE_HZ, PITCH_TONE_AMPLITUDE, seconds + 2 * PITCH_MARGIN_SECONDS, RATE_HZ)
        for amount in PITCH_AMOUNTS:
            times, cents = _pitch(module.render(tone, RATE_HZ, {parameter: amount}))
            panel.plot(times, cents, label=f"{amount:g}")
        panel.set(title=f"{parameter}: pitch of a 3150 Hz tone", xlabel="Time (s)", ylabel="Pitch (cents)")
        panel.legend(title=parameter, loc="upper left", bbox_to_anchor=(1, 1))
    return figure


def preset_spectrograms(module):
    rate_hz, dry = module.demo_clip()
    takes = {"dry": dry} | {preset: module.render_preset(dry, rate_hz, preset) for preset in module.presets()}
    figure, panels = plt.subplots(4, 2, figsize=(11, 12))

    for panel, (name, take) in zip(panels.flat, takes.items()):
        frequencies_hz, times, powers = signal.spectrogram(take[:, 0], rate_hz, "blackman", SPECTROGRAM_SAMPLES,
                                                           SPECTROGRAM_OVERLAP_SAMPLES, scaling="spectrum")
        panel.grid(False)
        mesh = panel.pcolormesh(times, frequencies_hz, to_db(np.sqrt(powers)).clip(*SPECTROGRAM_RANGE_DB),
                                clim=SPECTROGRAM_RANGE_DB, shading="gouraud")
        panel.set(title=f"{name} ({to_db(rms(take)):.1f} dBFS RMS)".replace("-", "−"), yscale="log")
        panel.set_yticks(list(FREQUENCY_TICKS), FREQUENCY_TICKS.values())
        panel.set(ylim=(SPECTROGRAM_LOWEST_HZ, AUDIBLE_HZ[1]), xlabel="Time (s)", ylabel="Frequency (Hz)")

    key = panels.flat[-1]
    key.axis("off")
    figure.colorbar(mesh, cax=key.inset_axes([0.1, 0.5, 0.8, 0.08]), orientation="horizontal", label="Level (dBFS)")
    return figure


def _tone_harmonics(module, frequency_hz, amplitude, changes):
    output = module.render(sine(frequency_hz, amplitude, TONE_SECONDS, RATE_HZ), RATE_HZ, changes)
    return harmonic_amplitudes(output[-MEASURED_SAMPLES:], frequency_hz, RATE_HZ)


def _spectrum(samples, rate_hz):
    frequencies_hz, density = signal.welch(samples, rate_hz, nperseg=SPECTRUM_SAMPLES)
    return frequencies_hz, to_db(np.sqrt(density))


def _pitch(tone):
    """Times and cents, without the margins, where the modulation starts up and the analysis runs out."""
    phases = np.unwrap(np.angle(signal.hilbert(tone)))
    margin = PITCH_MARGIN_SECONDS * RATE_HZ
    step_seconds = PITCH_STEP_SAMPLES / RATE_HZ
    frequencies_hz = np.diff(phases[margin:-margin:PITCH_STEP_SAMPLES]) / (2 * np.pi * step_seconds)
    return step_seconds * np.arange(len(frequencies_hz)), 1200 * np.log2(frequencies_hz / PITCH_TONE_HZ)


def _label_frequencies(panel):
    panel.set(xscale="log", xlim=AUDIBLE_HZ, xlabel="Frequency (Hz)")
    panel.set_xticks(list(FREQUENCY_TICKS), FREQUENCY_TICKS.values())
