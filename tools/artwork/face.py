"""The pictures of the main page, under the names that the layout document gives them."""

from functools import partial

from PIL import Image, ImageFilter

from deck import knobs, machine, meters, reels, switches, transport
from layout import RECORDS, WINDOW, rect_of
from render.camera import Scene, photograph

PANEL = RECORDS["velturamicInterface"]["imagem"]
LAMP = "luzAcesa"
PATCHES = ("fixUm", "fixDois", "fixTres", "fixQuatro")
LEFT_EDGE = "fixCinco"

# A frame much finer than the screen is thinned out by plain sampling, so it may hold no detail finer than this.
FINEST_KNOB_SCALE = 4
THINNING_BLUR_POINTS = 0.22


def _numbered(widget, digits, first, count):
    return [f"{RECORDS[widget]['substring']}{first + frame:0{digits}}.png" for frame in range(count)]


# The file names of each animated widget's frames; the layers are in the order in which they are drawn.
LAYERS = {**{reel.layer: _numbered(reel.layer, 4, 1, reel.frames) for reel in (reels.SUPPLY, reels.TAKE_UP)},
          "roller": _numbered("roller", 3, 1, transport.ROLLER_FRAMES)}
NEEDLES = {widget: _numbered(widget, 4, 0, meters.FRAMES) for widget in meters.CHANNELS.values()}
STATES = {switch.widget: [RECORDS[switch.widget][key] for key in ("normalImage", "downImage")]
          for switch in switches.ALL}


def jobs():
    table = {PANEL: partial(cut, WINDOW, {}), RECORDS[LAMP]["imagem"]: partial(cut, rect_of(LAMP), {LAMP: 1})}
    table |= {RECORDS[knob.widget]["knobImage"]: partial(film_strip, knob) for knob in knobs.ALL}
    for widget, names in (LAYERS | STATES).items():
        table |= {name: partial(cut, rect_of(widget), {widget: frame}) for frame, name in enumerate(names)}
    for widget, names in NEEDLES.items():
        table |= {name: partial(meters.needle, widget, frame) for frame, name in enumerate(names)}
    return table


def cut(rect, pose):
    return photograph(machine.posed(pose), rect).convert("RGB")


def patches(pictures):
    def from_panel(widget):
        return pictures[PANEL].crop(rect_of(widget).pixels())

    return ({RECORDS[widget]["imagem"]: from_panel(widget) for widget in PATCHES}
            | {RECORDS[LEFT_EDGE]["imagem"]: from_panel(LEFT_EDGE).reduce(2)})


def film_strip(knob):
    side = knob.frame_pixels
    strip = Image.new("RGBA", (side, side * knobs.FRAMES))
    for frame in range(knobs.FRAMES):
        strip.paste(_knob_frame(knob, frame / (knobs.FRAMES - 1)), (0, frame * side))
    return strip


def _knob_frame(knob, value):
    scale = knob.frame_pixels / knob.frame.width
    picture = photograph(Scene(knob.solids(value)), knob.frame, min(scale, FINEST_KNOB_SCALE))
    if scale <= FINEST_KNOB_SCALE:
        return picture
    enlarged = picture.convert("RGBa").resize((knob.frame_pixels,) * 2, Image.Resampling.BICUBIC)
    bands = [band.filter(ImageFilter.GaussianBlur(THINNING_BLUR_POINTS * scale)) for band in enlarged.split()]
    return Image.merge("RGBa", bands).convert("RGBA")
