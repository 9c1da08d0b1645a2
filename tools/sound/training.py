"""Teaches the network the reference machine."""

import time

import numpy as np
import torch

import material
from learner import TRAINED_UNITS, Learner
from reels import LINE_UP_LANES, PROGRAMME_LANES, WINDOW_SAMPLES, WINDOWS_PER_REEL, make_reel
from signals import from_db
from soap import Soap

CLIP_COUNT = 3000
REELS = 135

PEAK_LEARNING_RATE = 0.025
WARM_UP_SHARE = 0.02
GRADIENT_NORM_LIMIT = 1.0

# Errors count against the window's own level, down to this one.
LEVEL_FLOOR_DB = -60

# Errors above this ratio count by their size rather than their square. Otherwise the few overloads, where an error
# hides in the distortion, would outvote the clean passages, where it would be heard.
ERROR_RATIO_KNEE = 1e-7

WRONG_HARMONICS_WEIGHT = 3.0

# Extra lanes start every window from a wild state and get silence. Charging for what is left in their cells rids the
# network of states that it could latch in, also those that no training signal happens to reach.
RECOVERY_LANES = 6
RECOVERY_CELL_DEVIATION = 3.0
RECOVERED_CELL_LIMIT = 0.5
RECOVERY_WEIGHT = 0.01

MATERIAL_LANES = PROGRAMME_LANES + LINE_UP_LANES


def train(rng):
    torch.manual_seed(rng.integers(2**32))
    clips = material.make_clips(rng, CLIP_COUNT)
    learner = Learner()
    parameters = [learner.gates, learner.dense]
    optimisers = [Soap(weights) for weights in parameters]
    learning_rates = iter(np.interp(np.linspace(0, 1, REELS * WINDOWS_PER_REEL), [0, WARM_UP_SHARE, 1],
                                    [0, PEAK_LEARNING_RATE, 0]))
    started = time.monotonic()

    for reel in range(1, REELS + 1):
        state = [torch.zeros(1, MATERIAL_LANES, TRAINED_UNITS)] * 2
        losses = []
        for samples, controls, targets in make_reel(rng, clips):
            outputs, state, recovered_cells = _run_with_recovery_lanes(learner, samples, controls, state)
            loss = _loss(samples, outputs - targets, targets, recovered_cells)
            loss.backward()
            torch.nn.utils.clip_grad_norm_(parameters, GRADIENT_NORM_LIMIT)
            learning_rate = next(learning_rates)
            for optimiser in optimisers:
                optimiser.step(learning_rate)
            losses.append(loss.item())
        print(f"reel {reel:3} of {REELS}: loss {np.mean(losses):.4f}, {time.monotonic() - started:.0f} s", flush=True)
    return learner.to_network()


def _run_with_recovery_lanes(learner, samples, controls, state):
    """Returns the material's outputs, its state to carry on from, and the cells of the recovery lanes."""
    silence = torch.zeros(WINDOW_SAMPLES, RECOVERY_LANES)
    wild_hidden = torch.empty(1, RECOVERY_LANES, TRAINED_UNITS).uniform_(-1, 1)
    wild_state = wild_hidden, RECOVERY_CELL_DEVIATION * torch.randn_like(wild_hidden)
    outputs, state = learner.run(torch.cat([samples, silence], dim=1),
                                 torch.cat([controls, torch.rand(RECOVERY_LANES).expand_as(silence)], dim=1),
                                 [torch.cat(parts, dim=1) for parts in zip(state, wild_state)])
    _, cells = state
    return outputs[:, :MATERIAL_LANES], [part[:, :MATERIAL_LANES].detach() for part in state], cells[:, MATERIAL_LANES:]


def _loss(samples, errors, targets, recovered_cells):
    line_up = np.s_[:, PROGRAMME_LANES:]
    wrong_harmonics = _without_fundamental(errors[line_up], samples[line_up])
    unrecovered = (recovered_cells.abs() - RECOVERED_CELL_LIMIT).relu().log1p().mean()
    return (_relative_size(errors, targets)
            + WRONG_HARMONICS_WEIGHT * _relative_size(wrong_harmonics, targets[line_up])
            + RECOVERY_WEIGHT * unrecovered)


def _relative_size(errors, targets):
    ratios = errors.square().mean(0) / (targets.square().mean(0) + from_db(LEVEL_FLOOR_DB) ** 2)
    return (ratios + ERROR_RATIO_KNEE).sqrt().mean()


def _without_fundamental(errors, tones):
    """Takes out what a change of the tone's gain or phase would explain, which is any mix of it and its delay."""
    basis = torch.linalg.qr(torch.stack([tones[1:].T, tones[:-1].T], dim=-1)).Q
    errors = errors[1:].T[..., None]
    return (errors - basis @ (basis.mT @ errors))[..., 0].T
