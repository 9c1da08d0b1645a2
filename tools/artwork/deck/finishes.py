"""What the machine is made of. A material is a function from a Hit to a Surface."""

import numpy as np

from render.maths import colour, length, mix, noise, smoothstep
from render.surface import Surface

CREAM_INK = "#efe7d4"
GREY_INK = "#a7a79f"
AMBER_INK = "#f0a23c"
DARK_INK = "#1d1d1f"
RED_INK = "#c4281a"

# Where the lamps show in spun metal, in degrees clockwise from straight up, and in brushed metal (x, width, strength).
KEY_BEARING, FILL_BEARING = -32, 52
SHEEN_BANDS = ((270, 110, 0.42), (620, 90, 0.45), (930, 120, 0.55))


def plain(code, **qualities):
    surface = Surface(colour(code), **qualities)
    return lambda hit: surface


CHROME = plain("#f6f5f2", metal=0.86, roughness=0.04)
STEEL = plain("#e2dfd9", metal=0.8, roughness=0.14)
DARK_STEEL = plain("#85868a", metal=0.9, roughness=0.13)
BRASS = plain("#e6c078", metal=0.95, roughness=0.14)
SATIN_BRASS = plain("#f3c36e", metal=0.6, roughness=0.16)
BAKELITE = plain("#0e0e0f", gloss=0.04, roughness=0.08)
RUBBER = plain("#1c1c1d", gloss=0.03, roughness=0.35)
SMOKED_GLASS = plain("#08090a", gloss=0.012, roughness=0.05)
VOID = plain("#050505", gloss=0.0)
TAPE = plain("#6c3b1c", gloss=0.05, roughness=0.2)


def paint(code):
    return plain(code, gloss=0.01)


def enamel(code):
    """Stove enamel with a fine, even texture."""
    def material(hit):
        speckle = noise(hit.x * 1.3, hit.y * 1.3) + 0.6 * noise(hit.x * 0.57 + hit.y * 0.4, hit.y * 0.57 - hit.x * 0.4)
        return Surface(colour(code) * (1 + 0.06 * speckle), gloss=0.015 * (1 + 0.22 * speckle), roughness=0.24)

    return material


def brushed(code, metal=0.8):
    """Anodised aluminium, brushed from left to right, which draws reflections out into upright bands."""
    def material(hit):
        marks = (0.075 * noise(hit.x * 0.013 + hit.y * 5.1, hit.y * 2.0) + 0.05 * noise(hit.x * 0.06, hit.y * 1.9 + 90)
                 + 0.02 * noise(hit.x * 0.004, hit.y * 0.45 + 31))
        across = hit.x + 0.25 * hit.y + 130 * marks
        sheen = 0.72 + sum(strength * np.exp(-((across - x) / width) ** 2) for x, width, strength in SHEEN_BANDS)
        return Surface(colour(code) * sheen * (1 + marks), metal=metal, gloss=0.02, roughness=0.10, brushing=0.42)

    return material


def _wedges(bearing, degrees, sharpness):
    """1 along a diameter at this bearing, falling to 0 on either side of it."""
    return (np.cos(bearing - float(np.radians(degrees))) ** 2) ** sharpness


def spun(code, centre, metal=0.9, marks=0.06, sheen=1.0):
    """Metal finished on the lathe, whose highlights are wedges that stay put as it turns."""
    def material(hit):
        dx, dy = hit.x - centre[0], hit.y - centre[1]
        radius, bearing = length(dx, dy), np.arctan2(dx, -dy)
        rings = noise(radius * 1.7, 3) + 0.5 * noise(radius * 0.5, 17)
        ragged = bearing + 0.4 * marks * rings
        wedges = (0.55 * _wedges(ragged, KEY_BEARING, 18) + 0.3 * _wedges(ragged, KEY_BEARING, 3)
                  + 0.5 * _wedges(ragged, FILL_BEARING, 14))
        return Surface(colour(code) * (0.6 + sheen * wedges) * (1 + marks * rings), metal=metal, gloss=0.02,
                       roughness=0.04, brushing=0.55, grain=bearing)

    return material


def wound_tape(centre):
    """The side of a pack: each turn stands a little proud of the last or below it, and catches the light."""
    turned_oxide = spun("#62361b", centre, metal=0.55, marks=0.2, sheen=1.8)

    def material(hit):
        surface = turned_oxide(hit)
        bands = noise(length(hit.x - centre[0], hit.y - centre[1]) * 0.16, 40)
        return surface._replace(colour=surface.colour * (1 + 0.2 * bands) + 0.7 * surface.colour[0] ** 2)

    return material


def walnut(hit):
    """Oiled wood whose grain runs up the window."""
    drift = 9 * noise(hit.x * 0.03, hit.y * 0.006) + 1.6 * noise(hit.x * 0.11, hit.y * 0.02 + 50)
    across = hit.x + drift
    rings = (across * 0.19 + 0.8 * noise(across * 0.13, 7)) % 1
    late_wood = smoothstep(0.25, 0.85, rings) * smoothstep(1, 0.85, rings)
    figure = 0.42 * late_wood + 0.22 * noise(across * 0.1, hit.y * 0.004) + 0.2 * noise(across * 1.1, hit.y * 0.015)
    pores = smoothstep(0.35, 0.9, noise(across * 2.1, hit.y * 0.11))
    wood = mix(colour("#794626"), colour("#26130a"), np.clip(0.36 + figure, 0, 1)) * (1 - 0.4 * pores)
    return Surface(wood, gloss=0.03 * (1 - 0.6 * pores), roughness=0.08)


def coated(material, coat, coverage):
    """A material with another laid over it where coverage(hit) says."""
    return lambda hit: material(hit).blended(coat(hit), coverage(hit))


def edged(material, edge=CHROME):
    """A material whose chamfers and sides are cut through to another."""
    return coated(material, edge, lambda hit: smoothstep(0.93, 0.85, hit.normal[2]))


def marked(material, shape, code):
    return coated(material, paint(code), lambda hit: shape.coverage(hit.x, hit.y))


def printed(material, sheet, place=lambda hit: (hit.x, hit.y)):
    """A material screen-printed with a sheet; place(hit) says where on the sheet each sample lies."""
    def inked(hit):
        ink, coverage = sheet.read(*place(hit))
        return material(hit).blended(Surface(ink, gloss=0.01), coverage)

    return inked
