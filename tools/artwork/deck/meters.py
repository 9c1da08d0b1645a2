"""The two level meters: lit faces on the panel, and needles on transparent frames."""

import numpy as np
from PIL import Image

from deck import brand, finishes
from deck.finishes import BAKELITE, DARK_INK, RED_INK
from layout import PIXELS_PER_POINT, Rect, rect_of
from render.lettering import LATO, Sheet, Style
from render.maths import colour, length, mix, polar, smoothstep
from render.shapes import Shape, box, ring, stroke
from render.solids import TILT, prism
from render.surface import Surface

CHANNELS = {"left": "animationMeterLeft", "right": "animationMeterRight"}
FRAMES = 31
FLOOR_DB = -60
RED_FROM_DB = -10

SWING_DEGREES = 35      # to either side; any further and the tip would leave its frame
PIVOT_BELOW_FRAME = 8
NEEDLE_LENGTH = 61
SCALE_RADIUS = 54
FACE_SIZE = (112, 69)
FACE_HEIGHT, BEZEL_HEIGHT = -3, 4

NUMERALS = Style(LATO.format("Bold"), 6.5)


def _pivot(widget):
    frame = rect_of(widget)
    return frame.centre[0], frame.bottom + PIVOT_BELOW_FRAME


def _bearing(decibels):
    return mix(SWING_DEGREES, -SWING_DEGREES, decibels / FLOOR_DB)


def face_rect(widget):
    """The needle's frame ends at the bezel's lower lip, so the needle seems to rise from behind it."""
    frame, (width, height) = rect_of(widget), FACE_SIZE
    return Rect(frame.centre[0] - width / 2, frame.bottom - height, width, height)


def opening(widget):
    return box(face_rect(widget).moved(0, TILT * BEZEL_HEIGHT), 4)


def solids(channel):
    widget = CHANNELS[channel]
    glass = opening(widget)
    return [prism(glass.grown(3), (FACE_HEIGHT - 1, FACE_HEIGHT), _lit_face(widget, _dial(channel))),
            prism(glass.grown(6).without(glass), (FACE_HEIGHT, BEZEL_HEIGHT), BAKELITE, rounding=2.2),
            prism(glass.grown(7.6).without(glass.grown(5)), (0, 2), finishes.CHROME, rounding=1.2)]


def _arc(pivot, radii, from_db, to_db):
    band = ring(pivot, *radii)
    middle, half = np.radians([_bearing((from_db + to_db) / 2), (_bearing(to_db) - _bearing(from_db)) / 2])

    def distance(x, y):
        beyond_ends = (abs(np.arctan2(x - pivot[0], pivot[1] - y) - middle) - half) * radii[1]
        return np.maximum(band.distance(x, y), beyond_ends)

    return Shape(distance, band.bounds)


def _dial(channel):
    widget = CHANNELS[channel]
    pivot = _pivot(widget)
    sheet = Sheet(face_rect(widget).grown(4))
    sheet.fill(_arc(pivot, (SCALE_RADIUS - 0.9, SCALE_RADIUS), FLOOR_DB, RED_FROM_DB), DARK_INK)
    sheet.fill(_arc(pivot, (SCALE_RADIUS - 3, SCALE_RADIUS), RED_FROM_DB, 0), RED_INK)
    for decibels in range(FLOOR_DB, 1, 5):
        degrees, major = _bearing(decibels), decibels % 10 == 0
        ink = RED_INK if decibels >= RED_FROM_DB else DARK_INK
        ends = [polar(pivot, SCALE_RADIUS + reach, degrees) for reach in (-0.4, 5.5 if major else 3)]
        sheet.fill(stroke(*ends, 0.55 if major else 0.4), ink)
        if decibels % 20 == 0:
            numeral = str(decibels).replace("-", "\N{EN DASH}")
            sheet.write(numeral, polar(pivot, SCALE_RADIUS + 13, degrees), NUMERALS, ink)
    sheet.write("dB", (pivot[0], pivot[1] - 33), Style(LATO.format("Bold"), 9, 0.3), DARK_INK)
    face = face_rect(widget)
    sheet.write(channel.upper(), (face.x + 20, face.bottom - 8), Style(LATO.format("Black"), 5.2, 0.7), "#4a3018")
    sheet.fill(brand.mark((face.right - 14, face.bottom - 10), 10), "#7a5228")
    return sheet


def _lit_face(widget, dial):
    face = face_rect(widget)
    rim = box(face, 4)

    def material(hit):
        x, y = hit.x, hit.window_y
        from_bulb = length(1.1 * (x - face.centre[0]) / face.width, 0.7 * (y - face.bottom) / face.height)
        paper = mix(0.55 * colour("#f0a04a"), 1.2 * colour("#ffdba4"), smoothstep(1.05, 0.05, from_bulb))
        paper = paper * mix(0.55, 1, smoothstep(1, -7, rim.distance(x, y))) * mix(0.5, 1, smoothstep(1, 9, y - face.y))
        ink, coverage = dial.read(x, y)
        reflection = smoothstep(1, -1, (y - face.y) + 0.5 * (x - face.x) - 48)
        glass = 0.11 * reflection * smoothstep(60, 0, y - face.y)
        return Surface(colour("#000000"), gloss=0.0, glow=(paper + glass) * mix(1, ink, 1 - (1 - coverage) ** 1.6))

    return material


def needle(widget, frame):
    """The needle and the soft shadow that it throws on the face."""
    rect, pivot = rect_of(widget), _pivot(widget)
    width, height = rect.size()
    rows, columns = np.mgrid[:height, :width]
    x, y = rect.x + (columns + 0.5) / PIXELS_PER_POINT, rect.y + (rows + 0.5) / PIXELS_PER_POINT
    degrees = _bearing(mix(FLOOR_DB, 0, frame / (FRAMES - 1)))
    blade = stroke(pivot, polar(pivot, NEEDLE_LENGTH, degrees), 1.0, 0.45).coverage(x, y, 1.2 / PIXELS_PER_POINT)
    shadow = 0.22 * stroke(pivot, polar(pivot, NEEDLE_LENGTH - 6, degrees), 1).coverage(x - 1.8, y - 2.2, 2.6)
    picture = Image.new("RGB", (width, height), "#190c06")
    picture.putalpha(Image.fromarray(np.rint(255 * mix(shadow, 1, blade)).astype(np.uint8)))
    return picture
