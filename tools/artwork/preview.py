"""The window put together from the finished pictures as the editor will, for looking at."""

from PIL import Image, ImageDraw, ImageFont

import face
from deck import knobs
from layout import PIXELS_PER_POINT, RECORDS, WINDOW, rect_of
from render.lettering import LATO

# A pose gives each widget's frame or state; those it leaves out are at 0.
RESTING = {}
RUNNING = {"botaoPower": 1, face.LAMP: 1, "animationMeterLeft": 22, "animationMeterRight": 24, "sliderParam1": 35,
           "sliderOutput": 55, "sliderParam2": 14, "sliderParam3": 26, "sliderParam4": 21, "sliderParam5": 69}
FLAT_OUT = ({widget: len(names) - 1 for widget, names in (face.STATES | face.NEEDLES).items()}
            | {widget: len(names) // 2 for widget, names in face.LAYERS.items()}
            | {knob.widget: knobs.FRAMES - 1 for knob in knobs.ALL} | {face.LAMP: 1})

EM_PER_FONT_HEIGHT = 1 / 1.2
LABEL_BORDER = 5


def pages(pictures):
    previews = {}
    for scale in (1, PIXELS_PER_POINT):
        for name, pose in (("resting", RESTING), ("running", RUNNING), ("flat_out", FLAT_OUT)):
            previews[f"{name}_{scale}x.png"] = main_page(pictures, pose, scale)
        previews[f"about_{scale}x.png"] = about_page(pictures, scale)
    return previews


def main_page(pictures, pose, scale=PIXELS_PER_POINT):
    page = Image.new("RGB", WINDOW.size(scale))
    _draw(page, pictures[face.PANEL], WINDOW)
    if pose.get(face.LAMP):
        _draw_record(page, pictures, face.LAMP)
    for knob in knobs.ALL:
        side, frame = knob.frame_pixels, pose.get(knob.widget, 0)
        strip = pictures[RECORDS[knob.widget]["knobImage"]]
        _draw(page, strip.crop((0, frame * side, side, (frame + 1) * side)), knob.frame)
    _draw_record(page, pictures, "openAbout", "normalImage")
    for widget, names in (face.STATES | face.NEEDLES | face.LAYERS).items():
        _draw(page, pictures[names[pose.get(widget, 0)]], rect_of(widget))
    for widget in face.PATCHES:
        _draw_record(page, pictures, widget)
    presets = rect_of("comboboxPresets")
    ImageDraw.Draw(page).rounded_rectangle(presets.grown(-0.4).pixels(scale), 3 * scale, outline="white", width=scale)
    _write(page, "comboboxPresets", "default preset")
    return page


def about_page(pictures, scale):
    page = Image.new("RGB", WINDOW.size(scale))
    for widget, record in RECORDS.items():
        if record["group"] == "about" and "imagem" in record:
            _draw_record(page, pictures, widget)
        elif "text" in record:
            _write(page, widget, record["text"])
    return page


def _draw_record(page, pictures, widget, key="imagem"):
    _draw(page, pictures[RECORDS[widget][key]], rect_of(widget))


def _draw(page, picture, rect):
    """Halves the picture for a plain display, then fits it by bilinear sampling, with no filtering beforehand."""
    scale = page.width // WINDOW.width
    picture = picture.convert("RGBA").reduce(PIXELS_PER_POINT // scale)
    width, height = rect.size(scale)
    stretch = (picture.width / width, 0, 0, 0, picture.height / height, 0)
    picture = picture.transform((width, height), Image.Transform.AFFINE, stretch, Image.Resampling.BILINEAR)
    page.paste(picture, rect.pixels(scale)[:2], picture)


def _write(page, widget, text):
    scale, record = page.width // WINDOW.width, RECORDS[widget]
    font = ImageFont.truetype(LATO.format("Regular"), round(record["fontSize"] * EM_PER_FONT_HEIGHT * scale))
    rect = rect_of(widget)
    x, anchor = (rect.right - LABEL_BORDER, "rm") if record.get("justify") == "right" else (rect.centre[0], "mm")
    ImageDraw.Draw(page).text((x * scale, rect.centre[1] * scale), text, record.get("color", "white"), font, anchor)
