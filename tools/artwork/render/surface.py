"""What a ray found, and how the surface there takes the light."""

from typing import NamedTuple

import numpy as np

from render.maths import mix
from render.solids import TILT


class Hit(NamedTuple):
    """Many samples of one solid at once."""
    x: np.ndarray
    y: np.ndarray
    z: np.ndarray
    normal: np.ndarray

    @property
    def window_y(self):
        return self.y - TILT * self.z


class Surface(NamedTuple):
    """Each field is one value, or one for every sample."""
    colour: np.ndarray
    metal: float = 0.0
    gloss: float = 0.04     # the share of light that a non-metal mirrors
    roughness: float = 0.3  # how far a highlight spreads along the grain
    brushing: float = 0.0   # how much further it spreads across the grain
    grain: float = 0.0      # the direction of the brush marks, in radians from the x axis
    glow: float = 0.0       # light given off

    def blended(self, other, amount):
        return Surface(*(mix(mine, theirs, amount) for mine, theirs in zip(self, other)))._replace(grain=self.grain)
