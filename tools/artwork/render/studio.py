"""The one set of lamps that lights every picture, and the film that records it."""

from typing import NamedTuple

import numpy as np

from layout import WINDOW
from render.maths import colour, dot, length, mix, to_display, unit
from render.shadows import SHADOW_FALL


class Lamp(NamedTuple):
    direction: np.ndarray
    tint: np.ndarray
    size: float         # how far a mirror can tilt, in radians, and still show the lamp
    brightness: float   # as seen in a mirror
    wash: float         # its light on a matt surface that faces it


KEY = Lamp(unit(-SHADOW_FALL[0], -SHADOW_FALL[1], 1), colour("#fff7ec"), 0.15, 4.2, 0.80)
FILLS = (
    Lamp(unit(0, -0.12, 1), colour("#f4f7ff"), 0.36, 0.42, 0.30),       # ceiling
    Lamp(unit(0.1, -1, 0.15), colour("#ffffff"), 0.26, 1.5, 0.05),      # rim, from above the machine
    Lamp(unit(0.85, 0.45, 0.40), colour("#dce8ff"), 0.16, 1.3, 0.10),   # cool, from the right
    Lamp(unit(-0.5, 0.85, -0.1), colour("#ffeeda"), 0.20, 1.1, 0.16),   # warm bounce, on the sides we see
)
ROOM_BRIGHTNESS = 0.045

# Reflections are reckoned from an eye at a finite distance, so that a sheen travels across flat plates.
EYE = (WINDOW.centre[0], WINDOW.centre[1] + 60, 1500.0)
# Upright sides are lit as if they leaned back this far; truly upright they would mirror only the panel.
SIDE_LEAN = 0.5
POOL_CENTRE, POOL_RADIUS = (470.0, 170.0), 1150.0
FILM_SHOULDER = 0.62


def shade(hit, surface, key_light, room_light):
    """The linear light that leaves each sample towards the eye."""
    normal = unit(hit.normal[0], hit.normal[1], np.maximum(hit.normal[2], SIDE_LEAN))
    view = unit(EYE[0] - hit.x, EYE[1] - hit.y, EYE[2])
    along = np.array(np.broadcast_arrays(np.cos(surface.grain), np.sin(surface.grain), 0 * hit.x), dtype=np.float32)
    across = unit(*np.cross(normal, along, axis=0))
    along = np.cross(across, normal, axis=0)

    matt = mirrored = ROOM_BRIGHTNESS * room_light
    fill_light = room_light * mix(0.48, 1, key_light)
    for lamp, arriving in [(KEY, key_light * mix(0.5, 1, room_light))] + [(fill, fill_light) for fill in FILLS]:
        light = lamp.tint * arriving
        matt = matt + light * (lamp.wash * np.maximum(dot(normal, lamp.direction), 0))
        halfway = unit(*(view + lamp.direction[:, None]))
        mirrored = mirrored + light * _highlight(lamp, surface, dot(halfway, along), dot(halfway, across))

    grazing = (1 - np.clip(dot(normal, view), 0, 1)) ** 3
    reflectance = mix(surface.gloss * (1 + 8 * grazing), surface.colour, surface.metal)
    pool = 1 - (length(hit.x - POOL_CENTRE[0], hit.y - POOL_CENTRE[1]) / POOL_RADIUS) ** 2
    return (surface.colour * (1 - surface.metal) * matt + reflectance * mirrored) * pool + surface.glow


def _highlight(lamp, surface, tilt_along, tilt_across):
    """A lamp's reflection: hard-edged in a mirror, wider and dimmer as the surface roughens."""
    spread_along = length(lamp.size, surface.roughness)
    spread_across = length(lamp.size, surface.roughness + surface.brushing)
    focus = lamp.size ** 2 / (spread_along * spread_across)
    miss = (tilt_along / spread_along) ** 2 + (tilt_across / spread_across) ** 2
    return lamp.brightness * focus * np.exp(-np.minimum(miss ** (1 + 2.5 * focus ** 3), 30))


def develop(light):
    """Display values from 0 to 1; highlights roll off instead of clipping."""
    headroom = 1 - FILM_SHOULDER
    rolled = 1 - headroom * np.exp(-np.maximum(light - FILM_SHOULDER, 0) / headroom)
    return to_display(np.minimum(light, rolled))
