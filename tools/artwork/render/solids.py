"""Solids that stand on the face. Height z is in points above the panels, towards the viewer."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from layout import Rect
from render.maths import mix
from render.shapes import circle, rounded_corner, stroke

# The camera looks from a little below: what is one point higher appears this much further up the window.
TILT = 0.3


@dataclass(frozen=True)
class Solid:
    distance: Callable      # of (x, y, z)
    section: Callable       # of (x, y, z): the distance to the outline that casts the shadow at that height
    bounds: Rect
    base: float
    top: float
    material: Callable      # from a Hit to a Surface
    visible: bool = True    # an invisible solid still casts its shadow

    @property
    def window_bounds(self):
        return Rect.between(self.bounds.x, self.bounds.y - TILT * self.top,
                            self.bounds.right, self.bounds.bottom - TILT * self.base)


def standing_under(point, height):
    """Where to put something so that its face at this height appears at a point of the window."""
    return point[0], point[1] + TILT * height


def prism(shape, heights, material, rounding=0.0, chamfer=0.0, relief=None, shadow=None):
    """A shape raised from heights[0] to heights[1], its upper edge rounded or chamfered.

    relief(x, y) lowers the top by so much; shadow is an outline to cast in place of the shape's own.
    """
    base, top = heights

    def distance(x, y, z):
        side = shape.distance(x, y)
        above = z - top + (relief(x, y) if relief else 0)
        edge = rounded_corner(side, above, rounding)
        if chamfer:
            edge = np.maximum(edge, (side + above + chamfer) * 0.5 ** 0.5)
        return np.maximum(edge, base - z)

    return Solid(distance, lambda x, y, z: (shadow or shape).distance(x, y), shape.bounds, base, top, material)


def disc(centre, radius, heights, material, dome=0.0, **edge):
    """A round prism whose middle is higher than its rim by dome."""
    return prism(circle(centre, radius), heights, material, relief=domed(centre, radius, dome), **edge)


def domed(centre, radius, height):
    if not height:
        return None
    return lambda x, y: ((x - centre[0]) ** 2 + (y - centre[1]) ** 2) * (height / radius ** 2)


def rod(foot, tip, foot_radius, tip_radius, material):
    """A tapering bar with round ends, between two points in space."""
    axis = [end - start for start, end in zip(foot, tip)]

    def distance(*point):
        offset = [coordinate - start for coordinate, start in zip(point, foot)]
        along = np.clip(sum(o * a for o, a in zip(offset, axis)) / sum(a * a for a in axis), 0, 1)
        return np.sqrt(sum((o - along * a) ** 2 for o, a in zip(offset, axis))) - mix(foot_radius, tip_radius, along)

    bounds = stroke(foot[:2], tip[:2], foot_radius, tip_radius).bounds
    return Solid(distance, distance, bounds, foot[2] - foot_radius, tip[2] + tip_radius, material)
