"""Soft shadows, worked out from each solid's outline instead of by firing rays."""

import math

import numpy as np

from render.maths import length, smoothstep

SHADOW_FALL = (0.36, 0.58)      # how far a shadow moves right and down for each point of height
PENUMBRA = 0.34                 # half the width of its edge for each point of height
SHARPEST_PENUMBRA = 0.25
SLICE_HEIGHT = 0.7
MOST_SLICES = 24
REACH = 1.7                     # a solid darkens what lies within this many times its height
LOWEST_GROUND = -8.0


def reach_of(solid):
    """The part of the window that a solid can show in or darken."""
    return solid.window_bounds.grown(REACH * (solid.top - LOWEST_GROUND))


def light_reaching(solids, owner, x, y, z):
    """How much of the key light, and how much of the room's light, reaches each sample."""
    key, room = np.ones_like(x), np.ones_like(x)
    for number, solid in enumerate(solids):
        rise, bounds = solid.top - z, solid.bounds
        reach = REACH * rise
        near = np.flatnonzero((rise > 0.05) & (owner != number) & (x > bounds.x - reach) & (x < bounds.right + reach)
                              & (y > bounds.y - reach) & (y < bounds.bottom + reach))
        if near.size:
            key[near] *= 1 - _cast_shadow(solid, x[near], y[near], z[near])
            room[near] *= 1 - _hidden_sky(solid, x[near], y[near], z[near])
    return key, room


def _cast_shadow(solid, x, y, z):
    """The darkest of the shadows of the solid's slices."""
    slices = min(math.ceil((solid.top - solid.base) / SLICE_HEIGHT), MOST_SLICES)
    lowest, highest = np.maximum(solid.base - z, 0), solid.top - z
    shadow = np.zeros_like(x)
    for number in range(1, slices + 1):
        rise = lowest + (highest - lowest) * (number / slices)
        distance = solid.section(x - SHADOW_FALL[0] * rise, y - SHADOW_FALL[1] * rise, z + rise)
        shadow = np.maximum(shadow, smoothstep(1, -1, distance / (PENUMBRA * rise + SHARPEST_PENUMBRA)))
    return shadow


def _hidden_sky(solid, x, y, z):
    """The share of the sky that a long wall or overhang would hide, less for a small solid."""
    gap, rise = np.maximum(solid.base - z, 0), solid.top - z
    distance = solid.section(x, y, z + gap)
    hidden = 0.5 - 0.5 * distance / length(distance, np.where(distance > 0, rise, gap + 0.01))
    size = max(solid.bounds.width, solid.bounds.height)
    return hidden * smoothstep(1, 0.3, distance / (REACH * rise)) * size / (size + 2 * np.maximum(distance, 0) + gap)
