"""The knobs and their scales.

The panel carries each knob's shadow, which can so fall beyond the knob's small frame.
"""

from typing import Callable, NamedTuple

from deck import brand, finishes
from deck.finishes import AMBER_INK, BAKELITE, CREAM_INK, GREY_INK
from deck.hardware import turned_metal
from layout import rect_of
from render.maths import polar
from render.shapes import circle, fluted, stroke
from render.solids import disc, prism

FRAMES = 70
SWEEP_DEGREES = 270
POINTER_HALF_WIDTH = 1.25
WHITE, BLACK = "#ffffff", "#000000"


def _bearing(value):
    return (value - 0.5) * SWEEP_DEGREES


def _radial_line(centre, degrees, inner, outer, half_width):
    return stroke(polar(centre, inner, degrees), polar(centre, outer, degrees), half_width)


def _grip(centre, radius, degrees, height, flutes, cap):
    body = finishes.marked(BAKELITE, _radial_line(centre, degrees, 0, radius, POINTER_HALF_WIDTH), WHITE)
    return [prism(fluted(centre, radius, flutes, 0.065 * radius, degrees), (0, height), body, rounding=1.8),
            disc(centre, 0.74 * radius, (height - 1, height + 1), cap, chamfer=0.9)]


def _pointing(material, centre, radius, degrees, code):
    return finishes.marked(material, _radial_line(centre, degrees, 0.14 * radius, radius, POINTER_HALF_WIDTH), code)


def _skirted(centre, radius, degrees):
    # A strong sheen has dark wedges, among which a dark pointer would be lost.
    satin = _pointing(turned_metal(centre, "#fffdf8", metal=0.7, sheen=0.6), centre, radius, degrees, BLACK)
    return [disc(centre, radius, (0, 3), satin, chamfer=1.1), *_grip(centre, 0.76 * radius, degrees, 14, 14, satin)]


def _anodised_cap(centre, radius, degrees):
    return _pointing(turned_metal(centre, "#35707e", sheen=1.2), centre, radius, degrees, WHITE)


def _capped(centre, radius, degrees):
    return _grip(centre, radius, degrees, 9, 12, _anodised_cap(centre, radius, degrees))


def _trimmer(centre, radius, degrees):
    return [disc(centre, radius, (0, 3), _anodised_cap(centre, radius, degrees), chamfer=1.0)]


class Knob(NamedTuple):
    widget: str
    build: Callable
    radius: float
    frame_pixels: int
    divisions: int
    numbered: bool = False
    shift: float = 0.0      # from the middle of its frame, to the right

    @property
    def frame(self):
        """The editor draws a knob one point left of its widget."""
        return rect_of(self.widget).moved(-1, 0)

    @property
    def centre(self):
        return self.frame.moved(self.shift, 0).centre

    def solids(self, value):
        return self.build(self.centre, self.radius, _bearing(value))

    def print_scale(self, sheet):
        start = self.radius + (3.5 if self.numbered else 3)
        # Without a skirt a knob appears a little above its shaft, and its dots follow it.
        seen_centre = self.centre[0], self.centre[1] - 0.08 * self.radius
        for division in range(self.divisions + 1):
            degrees = _bearing(division / self.divisions)
            if not self.numbered:
                major = 2 * division % self.divisions == 0
                sheet.fill(circle(polar(seen_centre, start + 1, degrees), 1.2 if major else 0.85),
                           AMBER_INK if major else CREAM_INK)
            elif division % 2:
                sheet.fill(_radial_line(self.centre, degrees, start, start + 2.5, 0.4), GREY_INK)
            else:
                sheet.fill(_radial_line(self.centre, degrees, start, start + 4.5, 0.6), CREAM_INK)
                sheet.write(str(division // 2), polar(self.centre, start + 12, degrees), brand.FIGURES, CREAM_INK)


# Wow stands under Flutter, but their widgets are not quite in line; each knob moves half way to meet the other.
_STAGGER = (rect_of("sliderParam2").centre[0] - rect_of("sliderParam3").centre[0]) / 2

PREAMP = Knob("sliderParam1", _skirted, 29, 150, 20, numbered=True)
OUTPUT = PREAMP._replace(widget="sliderOutput")
WOW = Knob("sliderParam2", _capped, 16, 90, 10, shift=-_STAGGER)
FLUTTER = WOW._replace(widget="sliderParam3", shift=_STAGGER)
NOISE = Knob("sliderParam4", _capped, 18.5, 90, 10)
DRY_WET = Knob("sliderParam5", _trimmer, 7.6, 240, 5)
ALL = (PREAMP, OUTPUT, WOW, FLUTTER, NOISE, DRY_WET)
