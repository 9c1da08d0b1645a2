"""The built plug-in, driven through the project's own command-line host."""

import subprocess
import warnings

import numpy as np
from scipy.io import wavfile

# Leaves only the drive, the preamp and the equalizer at work.
PLAIN_SETTINGS = {"Output": 1, "Preamp input": 0.5, "Wow": 0, "Flutter": 0, "Noise": 0, "Equalizer": 0, "Tape age": 0,
                  "Dry/Wet": 1}

# The module's first blocks carry hiss at full gain and a fade-in, and its random wander starts from zero.
LEAD_IN_SECONDS = 0.5


class BuiltModule:
    def __init__(self, module, host, scratch_folder):
        self.module = module
        self.host = host
        self.input_path = scratch_folder / "in.wav"
        self.output_path = scratch_folder / "out.wav"

    def presets(self):
        return self._run_host("presets").splitlines()

    def demo_clip(self):
        """The rate and the samples (time, channel)."""
        self._run_host("clip", self.output_path)
        return self._read_output()

    def render(self, samples, rate_hz, changes):
        """Renders (time) or (time, channel) with the plain settings and {parameter name: normalised value}."""
        options = [word for name, value in (PLAIN_SETTINGS | changes).items() for word in ("--set", f"{name}={value}")]
        return self._render(samples, rate_hz, options)

    def render_preset(self, samples, rate_hz, preset):
        return self._render(samples, rate_hz, ["--preset", preset])

    def _render(self, samples, rate_hz, options):
        lead_in = np.zeros((round(LEAD_IN_SECONDS * rate_hz), *samples.shape[1:]))
        wavfile.write(self.input_path, rate_hz, np.concatenate([lead_in, samples]).astype(np.float32))
        self._run_host("render", self.module, self.input_path, self.output_path, *options)
        return self._read_output()[1][len(lead_in) :]

    def _run_host(self, *arguments):
        return subprocess.run([self.host, *arguments], check=True, stdout=subprocess.PIPE, text=True).stdout

    def _read_output(self):
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", wavfile.WavFileWarning)  # The host's files hold chunks that SciPy skips.
            rate_hz, samples = wavfile.read(self.output_path)
        return rate_hz, samples.astype(float)
