"""The two reels.

They are taller than their layers, so they run off the top of the window and only a plain rim, which looks the
same at any angle, reaches below them.
"""

from functools import cache
from typing import NamedTuple

import numpy as np

from deck import brand, finishes
from deck.finishes import BAKELITE, CHROME, DARK_INK, DARK_STEEL
from deck.hardware import screw, turned_metal
from layout import Rect, rect_of
from render.lettering import Sheet
from render.maths import folded, length, polar, smoothstep
from render.shapes import Shape, box, circle, fluted, ring, rounded_corner, stroke
from render.solids import disc, prism, standing_under

SPOKES = 3
SPOKE_DEGREES = 360 / SPOKES

FLANGE_RADIUS = 169
GROOVE_RADIUS = 161
WINDOW_RADII = (69, 145)
HUB_SCREW_RADIUS = 57

DECK_HEIGHT = -3
REAR_FLANGE = (2, 4)
TAPE_HEIGHTS = (5, 19)
FRONT_FLANGE = (22, 24.5)

# The top of the machine is symmetrical about the timing roller, which sits at the left of its layer.
ROLLER_CAP_RADIUS = 12.5
AXIS = rect_of("roller").x + ROLLER_CAP_RADIUS + 1
REEL_SPACING = 468
_CENTRE_Y = rect_of("videoReelLeft").bottom - WINDOW_RADII[1] - 2


class Reel(NamedTuple):
    layer: str
    centre: tuple
    frames: int
    resting_degrees: float

    @property
    def pack_radius(self):
        """Tape leaves one pack as fast as it joins the other, so the radius goes with the time a turn takes."""
        return TAPE_PER_FRAME * self.frames / np.radians(SPOKE_DEGREES)


TAPE_PER_FRAME = 10.3
SUPPLY = Reel("videoReelLeft", standing_under((AXIS - REEL_SPACING / 2, _CENTRE_Y), FRONT_FLANGE[1]), 27, 180)
TAKE_UP = Reel("videoReelRight", standing_under((AXIS + REEL_SPACING / 2, _CENTRE_Y), FRONT_FLANGE[1]), 20, 140)


def solids(reel, frame):
    """Both reels turn anticlockwise, by one spoke in a loop."""
    degrees = reel.resting_degrees - SPOKE_DEGREES * frame / reel.frames
    return [*_flanges(reel.centre, degrees), *_hub_lock(reel.centre, degrees),
            disc(reel.centre, reel.pack_radius, TAPE_HEIGHTS, finishes.wound_tape(reel.centre), rounding=0.5)]


def _windows(centre, degrees, outer_radius):
    inner_radius, corner = WINDOW_RADII[0], 13
    spoke_half_width, spoke_flare = 9, np.radians(12)

    def distance(x, y):
        across, up = folded(x, y, centre, degrees, SPOKES)
        radius = length(across, up)
        spoke = spoke_half_width - abs(across) * float(np.cos(spoke_flare)) - up * float(np.sin(spoke_flare))
        return rounded_corner(np.maximum(radius - outer_radius, inner_radius - radius), spoke, corner)

    return Shape(distance, circle(centre, outer_radius).bounds)


@cache
def _spoke_print():
    """Drawn for a spoke that points down from the origin, where it reads upright."""
    sheet = Sheet(Rect.between(-60, 0, 60, FLANGE_RADIUS))
    sheet.fill(brand.mark((0, 104), 21), DARK_INK)
    sheet.write(brand.PRODUCT, (0, 126), brand.display_type(5.3, 0.6, "Bold"), DARK_INK)
    sheet.write("MASTERING TAPE", (0, 135), brand.display_type(3.6, 0.6, "Bold"), "#8f150c")
    return sheet


def _flanges(centre, degrees):
    blank = circle(centre, FLANGE_RADIUS)
    outline = blank.without(_windows(centre, degrees, WINDOW_RADII[1]))
    # Light through the full windows would sweep the deck beyond the rim, and so beyond the layer.
    shadow = blank.without(_windows(centre, degrees, WINDOW_RADII[1] - 10))

    def on_spoke(hit):
        across, up = folded(hit.x, hit.y, centre, degrees, SPOKES)
        return -across, -up

    def groove(x, y):
        return 0.5 * smoothstep(1.6, 0, abs(length(x - centre[0], y - centre[1]) - GROOVE_RADIUS))

    face = finishes.printed(turned_metal(centre, "#e0e1e2", metal=0.72), _spoke_print(), on_spoke)
    yield prism(outline, FRONT_FLANGE, face, chamfer=1.2, relief=groove, shadow=shadow)
    yield prism(outline, REAR_FLANGE, turned_metal(centre), chamfer=0.6, shadow=shadow)
    for spoke in range(SPOKES):
        bearing = degrees + (spoke + 0.5) * SPOKE_DEGREES
        yield from screw(polar(centre, HUB_SCREW_RADIUS, bearing), FRONT_FLANGE[1], 3.8, DARK_STEEL, bearing)


def _hub_lock(centre, degrees):
    ground = FRONT_FLANGE[1]
    yield disc(centre, 45, (ground, ground + 3), turned_metal(centre, "#4a4b4f"), chamfer=1.2)
    lugs = box(Rect.between(-5.5, -51, 5.5, -30), 2.5).repeated(centre, SPOKES, degrees)
    yield prism(lugs, (ground, ground + 6), CHROME, rounding=2)
    yield prism(fluted(centre, 35, 6 * SPOKES, 1.8, degrees), (ground, ground + 13), BAKELITE, rounding=2.5)
    flashes = stroke((0, -14), (0, -21), 1.1).repeated(centre, SPOKES, degrees)
    cap = finishes.marked(turned_metal(centre), flashes, finishes.RED_INK)
    yield prism(ring(centre, 9, 27), (ground, ground + 14.5), cap, chamfer=1.2)
    yield disc(centre, 9.2, (ground, ground + 12), finishes.VOID)
    yield disc(centre, 7, (ground, ground + 17), CHROME, dome=2.5, rounding=1)
