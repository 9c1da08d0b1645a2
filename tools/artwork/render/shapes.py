"""Flat outlines, each a signed distance: negative inside, positive outside."""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy import ndimage

from layout import Rect
from render.maths import folded, length, look_up, mix


@dataclass(frozen=True)
class Shape:
    distance: Callable
    bounds: Rect

    def grown(self, margin):
        return Shape(lambda x, y: self.distance(x, y) - margin, self.bounds.grown(margin))

    def without(self, hole):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), -hole.distance(x, y)), self.bounds)

    def joined(self, other, fillet=0.0):
        def distance(x, y):
            return -rounded_corner(-self.distance(x, y), -other.distance(x, y), fillet)

        mine, theirs = self.bounds, other.bounds
        return Shape(distance, Rect.between(min(mine.x, theirs.x), min(mine.y, theirs.y),
                                            max(mine.right, theirs.right), max(mine.bottom, theirs.bottom)))

    def repeated(self, centre, count, degrees):
        """Copies of a shape that is drawn straight above the origin, set around centre and turned clockwise."""
        reach = 2 * length(max(-self.bounds.x, self.bounds.right), self.bounds.y)
        return Shape(lambda x, y: self.distance(*folded(x, y, centre, degrees, count)),
                     Rect.around(*centre, reach, reach))

    def coverage(self, x, y, softness=0.25):
        return np.clip(0.5 - self.distance(x, y) / softness, 0, 1)


def rounded_corner(first, second, radius):
    """The distance to what two distances both enclose, with the corner between them rounded."""
    first, second = first + radius, second + radius
    return length(np.maximum(first, 0), np.maximum(second, 0)) + np.minimum(np.maximum(first, second), 0) - radius


def circle(centre, radius):
    return Shape(lambda x, y: length(x - centre[0], y - centre[1]) - radius,
                 Rect.around(*centre, 2 * radius, 2 * radius))


def ring(centre, inner, outer):
    return circle(centre, outer).without(circle(centre, inner))


def box(rect, corner=0.0):
    cx, cy = rect.centre
    return Shape(lambda x, y: rounded_corner(abs(x - cx) - rect.width / 2, abs(y - cy) - rect.height / 2, corner), rect)


def stroke(start, end, radius, end_radius=None):
    """A line with round ends, which tapers if end_radius is given."""
    end_radius = radius if end_radius is None else end_radius
    run, fall = float(end[0] - start[0]), float(end[1] - start[1])

    def distance(x, y):
        dx, dy = x - start[0], y - start[1]
        along = np.clip((dx * run + dy * fall) / (run * run + fall * fall), 0, 1)
        return length(dx - along * run, dy - along * fall) - mix(radius, end_radius, along)

    (left, right), (top, bottom) = map(sorted, zip(start, end))
    return Shape(distance, Rect.between(left, top, right, bottom).grown(max(radius, end_radius)))


def polygon(centre, inradius, sides, degrees=0.0):
    return Shape(lambda x, y: -folded(x, y, centre, degrees, sides)[1] - inradius,
                 circle(centre, inradius / np.cos(np.pi / sides)).bounds)


def fluted(centre, radius, count, depth, degrees):
    """A circle with count shallow grooves for the fingers."""
    def distance(x, y):
        dx, dy = x - centre[0], y - centre[1]
        phase = count * (np.arctan2(dx, -dy) - float(np.radians(degrees)))
        return length(dx, dy) - radius + depth * (0.5 - 0.5 * np.cos(phase))

    return Shape(distance, circle(centre, radius).bounds)


def traced(mask, rect):
    """The outline of a greyscale picture that covers rect."""
    smoothing_cells = 1.5
    inside = np.asarray(mask) > 127
    cells = ndimage.distance_transform_edt(~inside) - ndimage.distance_transform_edt(inside)
    grid = ndimage.gaussian_filter(cells, smoothing_cells).astype(np.float32) * (rect.width / mask.width)
    frame = box(rect)
    return Shape(lambda x, y: look_up(grid, rect, x, y) + np.maximum(frame.distance(x, y), 0), rect)
