"""Measures a built module and draws the pictures of docs/sound.md. Run it through `plot`."""

import io
import sys
import tempfile
from pathlib import Path

import matplotlib.pyplot as plt
import numpy as np
from PIL import Image

import plots
from built_module import BuiltModule
from signals import rms, shaped_noise, to_db, with_rms

PICTURES = {
    "transfer.png": plots.transfer,
    "distortion.png": plots.distortion,
    "response.png": plots.response,
    "hiss.png": plots.hiss,
    "wow-flutter.png": plots.wow_and_flutter,
    "presets.png": plots.preset_spectrograms,
}

PINK_SPECTRUM = {19: -100, 20: 0, 20000: -30, 20100: -100}
PINK_LEVEL_DB = -18
PINK_SECONDS = 10
PINK_RATES_HZ = (44100, 48000, 96000)


def print_preset_levels(module):
    print(f"== Pink noise at {PINK_LEVEL_DB} dBFS RMS: out against in, in dB, at {PINK_RATES_HZ} Hz", flush=True)
    rng = np.random.default_rng(plots.NOISE_SEED)
    noises = {rate_hz: with_rms(shaped_noise(rng, PINK_SECONDS * rate_hz, rate_hz, PINK_SPECTRUM), PINK_LEVEL_DB)
              for rate_hz in PINK_RATES_HZ}
    for preset in module.presets():
        levels_db = [to_db(rms(module.render_preset(noise, rate_hz, preset))) for rate_hz, noise in noises.items()]
        print(f"{preset:16}", *(f"{level_db - PINK_LEVEL_DB:+6.1f}" for level_db in levels_db), flush=True)


def save_with_palette(figure, path):
    """A palette makes the file a third of the size, and no plot needs more colours."""
    full_colour = io.BytesIO()
    figure.savefig(full_colour, format="png")
    Image.open(full_colour).convert("RGB").quantize(method=Image.Quantize.MAXCOVERAGE).save(path, optimize=True)


def main(module_path, host_path, folder):
    folder.mkdir(parents=True, exist_ok=True)
    plt.switch_backend("agg")
    plt.style.use(Path(__file__).with_name("plots.mplstyle"))

    with tempfile.TemporaryDirectory() as scratch:
        module = BuiltModule(module_path, host_path, Path(scratch))
        print_preset_levels(module)
        for name, draw in PICTURES.items():
            print(f"== Drawing {name}", flush=True)
            save_with_palette(draw(module), folder / name)


if __name__ == "__main__":
    main(*(Path(argument).resolve() for argument in sys.argv[1:]))
