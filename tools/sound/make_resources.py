"""Writes the three sound resources into the folder named on the command line. Run it through `remake`."""

import json
import sys
from pathlib import Path

import numpy as np
import torch

import figures
import hiss
import training

# A seed for each product, so that changing one recipe leaves the other files as they are.
TRAINING_SEED = 1
JUDGING_SEED = 2
RECORDINGS = (("noisenew.wav", hiss.new_tape, 3), ("noiseold.wav", hiss.old_tape, 4))


def main(folder):
    # The matrices are too small to gain from threads, and one thread sums in the same order every time.
    torch.set_num_threads(1)
    torch.set_flush_denormal(True)
    folder.mkdir(parents=True, exist_ok=True)

    print("== Recording the hiss", flush=True)
    for name, record, seed in RECORDINGS:
        channels = record(np.random.default_rng(seed))
        hiss.write_recording(folder / name, channels)
        print(f"{name}: {hiss.describe(channels)}")

    print("== Training the preamp", flush=True)
    network = training.train(np.random.default_rng(TRAINING_SEED))
    (folder / "model_tape.json").write_text(json.dumps(network.to_document()) + "\n")

    print("== Measuring the preamp", flush=True)
    if not figures.report(network, np.random.default_rng(JUDGING_SEED)):
        sys.exit("The network misses a limit: do not ship it.")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
