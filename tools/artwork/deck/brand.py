"""The names, the maker's mark and the styles of lettering."""

import numpy as np

from deck.finishes import SATIN_BRASS
from layout import Rect
from render.lettering import LATO, SPARTAN, Style
from render.maths import length
from render.shapes import Shape
from render.solids import prism

PRODUCT = "VELTURAMIC"
MAKER = "FendrelMarquoise"

CONTROL_NAME = Style(LATO.format("Bold"), 7.5, 0.9)
FINE_PRINT = Style(LATO.format("Bold"), 6.0, 1.0)
FIGURES = Style(LATO.format("Bold"), 6.5)


def display_type(cap_height, tracking, weight="SemiBold"):
    return Style(SPARTAN.format(weight), cap_height, tracking)


def mark(centre, size):
    """Three marquise-cut stones side by side, which also read as a burst of sound."""
    def stone(shift, half_height, half_width):
        radius = size * (half_height ** 2 + half_width ** 2) / (2 * half_width)
        return Shape(lambda x, y: length(np.abs(x - centre[0] - shift * size) + radius - half_width * size,
                                         y - centre[1]) - radius,
                     Rect.around(*centre, size, size))

    return stone(0, 0.5, 0.15).joined(stone(-0.35, 0.3, 0.11)).joined(stone(0.35, 0.3, 0.11))


def emblem(centre, size, ground):
    """The mark in brass, each stone rising to a ridge."""
    outline, height = mark(centre, size), 0.1 * size
    slope = 0.4
    return prism(outline, (ground, ground + height), SATIN_BRASS,
                 relief=lambda x, y: 0.7 * height + slope * outline.distance(x, y))
