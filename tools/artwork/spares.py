"""Pictures that the catalogue carries although the face does not show them, and the plain fills."""

from functools import partial

from PIL import Image

import face
from deck import brand, cabinet, finishes, knobs, meters, switches
from deck.hardware import turned_metal
from layout import RECORDS, Rect, rect_of
from render.camera import Scene, photograph
from render.maths import colour
from render.shapes import box, ring
from render.solids import disc, prism
from render.surface import Surface

FILLS = {"background_white.png": "#ffffffff", "background_black.png": "#000000ff", "transparent.png": "#00000000"}
FILL_SIZE = (10, 10)
LARGE_KNOB_PIXELS = 274
ICON_PIXELS = 256
FILLED_METER_ZOOM = 1.56    # how much larger than the needle's frame a whole dial is

# Loose parts are photographed where the light is most even.
SPOT = (530, 270)
BAR_METER = rect_of("inputMeterMono")
CLIP_HEIGHT = RECORDS["inputMeterMono"]["clipButtonHeight"]


def jobs():
    return {name: partial(Image.new, "RGBA", FILL_SIZE, fill) for name, fill in FILLS.items()} | {
        "logo_icon.png": _icon,
        "fendrelmarquoise_dots.png": _dots,
        "radio_selected.png": partial(_radio_button, "#55565a", True),
        "radio_non_selected.png": partial(_radio_button, "#55565a", False),
        "radio_non_selected_white.png": partial(_radio_button, "#ffffff", False),
        "mute_button_on.png": partial(_mute_button, True),
        "mute_button_off.png": partial(_mute_button, False),
        "meter_light.png": partial(_segments, BAR_METER.height, finishes.AMBER_INK, True),
        "meter_dark.png": partial(_segments, BAR_METER.height, finishes.AMBER_INK, False),
        "meter_clip_on.png": partial(_segments, CLIP_HEIGHT, finishes.RED_INK, True),
        "meter_clip_off.png": partial(_segments, CLIP_HEIGHT, finishes.RED_INK, False)}


def derived(pictures):
    """The spares that are other pictures over again."""
    strip = pictures[RECORDS[knobs.PREAMP.widget]["knobImage"]]
    spares = {"logo_icon.ico": pictures["logo_icon.png"],
              "knob_pre_tape.png": strip.resize((LARGE_KNOB_PIXELS, LARGE_KNOB_PIXELS * knobs.FRAMES))}
    for channel, widget in meters.CHANNELS.items():
        frame_rect = rect_of(widget)
        meter = Rect.around(*meters.face_rect(widget).centre, *(FILLED_METER_ZOOM * side for side in frame_rect[2:]))
        for frame, name in enumerate(face.NEEDLES[widget]):
            panel = pictures[face.PANEL].copy()
            panel.paste(pictures[name], frame_rect.pixels()[:2], pictures[name])
            spares[f"filled_{channel}_meters{frame:04}.png"] = panel.resize(frame_rect.size(), box=meter.pixels())
    return spares


def _lens(code, lit):
    return lambda hit: Surface(0.08 * colour(code), roughness=0.1, glow=colour(code) if lit else 0.0)


def _icon():
    tile = Rect.around(*SPOT, 64, 64)
    plate = prism(box(tile.grown(-2), 12), (-3, 0), finishes.edged(finishes.enamel(cabinet.DECK_ENAMEL)), chamfer=1.5)
    return photograph(Scene([plate, brand.emblem(SPOT, 44, 0)]), tile, ICON_PIXELS / tile.width)


def _dots():
    dots = [disc((SPOT[0] + shift, SPOT[1]), 3, (0, 2), finishes.SATIN_BRASS, rounding=1.5) for shift in (-9, 0, 9)]
    return photograph(Scene(dots), Rect.around(*SPOT, 28, 10))


def _radio_button(rim_colour, selected):
    solids = [prism(ring(SPOT, 6, 9), (0, 2), turned_metal(SPOT, rim_colour), chamfer=0.8),
              disc(SPOT, 6.2, (0, 1.5), _lens(finishes.AMBER_INK, selected), dome=1)]
    return photograph(Scene(solids), Rect.around(*SPOT, 20, 20))


def _mute_button(lit):
    key = Rect.around(*SPOT, 40, 16)
    return photograph(switches.legend("MUTE", key, lit, halo_reach=1), key.grown(3))


def _segments(height, code, lit):
    bar = Rect.around(*SPOT, BAR_METER.width, height)
    cells = [Rect(bar.x, bar.y + top, bar.width, CLIP_HEIGHT) for top in range(0, height, CLIP_HEIGHT)]
    return photograph(Scene([prism(box(cell.grown(-0.4), 0.8), (-1, 0), _lens(code, lit)) for cell in cells]), bar)
