#!/usr/bin/python3 -B
"""Writes tests/model/lstm_fixture.json: PyTorch's own answer, against which the C++ network is tested."""

import json
from pathlib import Path

import torch

from model_document import PreampNetwork

FIXTURE_PATH = Path(__file__).resolve().parents[2] / "tests/model/lstm_fixture.json"
SEED = 1
CONDITIONING = 0.37
SAMPLE_COUNT = 256
INPUT_PEAK = 2.0

# Large input weights drive the gates into saturation. Small recurrent weights keep the network contracting, so that
# rounding differences between two implementations die away instead of growing.
WEIGHT_BOUNDS = {
    "rec.weight_ih_l0": 2.5,
    "rec.weight_hh_l0": 0.35,
    "rec.bias_ih_l0": 0.6,
    "rec.bias_hh_l0": 0.6,
    "lin.weight": 0.5,
    "lin.bias": 0.2,
}


@torch.no_grad()
def main():
    torch.manual_seed(SEED)
    network = PreampNetwork()
    for name, weights in network.named_parameters():
        weights.uniform_(-WEIGHT_BOUNDS[name], WEIGHT_BOUNDS[name])

    samples = torch.empty(1, SAMPLE_COUNT).uniform_(-1, 1) * torch.linspace(0, INPUT_PEAK, SAMPLE_COUNT)
    expected = network(samples, torch.tensor([CONDITIONING]))

    run = {"conditioning": CONDITIONING, "input": samples[0].tolist(), "expected": expected[0].tolist()}
    FIXTURE_PATH.write_text(json.dumps(network.to_document() | run) + "\n")
    print(f"Wrote {FIXTURE_PATH}")


if __name__ == "__main__":
    main()
