"""Lettering and line work, printed on a sheet of ink or cut out as a shape."""

from functools import cache
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from layout import Rect
from render.maths import look_up, to_linear
from render.shapes import traced

LATO = "/usr/share/fonts/truetype/lato/Lato-{}.ttf"
SPARTAN = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-{}.otf"

SHEET_SCALE = 4     # cells of a sheet for each point
TYPE_SCALE = 16     # letters are set this large, out of the reach of hinting, and then reduced


class Style(NamedTuple):
    font_file: str
    cap_height: float
    tracking: float = 0.0   # extra room between letters


@cache
def _font(style):
    trial_size = 1000
    cap_share = -ImageFont.truetype(style.font_file, trial_size).getbbox("H", anchor="ls")[1] / trial_size
    return ImageFont.truetype(style.font_file, round(style.cap_height * TYPE_SCALE / cap_share))


def width_of(text, style):
    return _font(style).getlength(text) / TYPE_SCALE + style.tracking * (len(text) - 1)


def _whole_points(rect):
    return Rect.between(*np.floor([rect.x, rect.y]).tolist(), *np.ceil([rect.right, rect.bottom]).tolist())


def set_type(text, centre, style):
    """A mask of one line whose capitals are centred on a point, and the rectangle that the mask covers."""
    font, width = _font(style), width_of(text, style)
    rect = _whole_points(Rect.around(*centre, width, style.cap_height).grown(style.cap_height / 2 + 1))
    mask = Image.new("L", rect.size(TYPE_SCALE))
    baseline = (centre[1] + style.cap_height / 2 - rect.y) * TYPE_SCALE
    for place, letter in enumerate(text):
        kerned = font.getlength(text[:place + 1]) - font.getlength(letter)
        left = (centre[0] - width / 2 - rect.x + place * style.tracking) * TYPE_SCALE + kerned
        ImageDraw.Draw(mask).text((round(left), round(baseline)), letter, 255, font, anchor="ls")
    return mask, rect


def letters(text, centre, style):
    return traced(*set_type(text, centre, style))


def mask_of(shape, rect, scale):
    width, height = rect.size(scale)
    rows, columns = np.mgrid[:height, :width]
    coverage = shape.coverage(rect.x + (columns + 0.5) / scale, rect.y + (rows + 0.5) / scale, 1 / scale)
    return Image.fromarray(np.rint(coverage * 255).astype(np.uint8))


class Sheet:
    """Ink over a rectangle, for a material to read."""

    def __init__(self, rect):
        self._rect = _whole_points(rect)
        self._bands = np.zeros((4, *reversed(self._rect.size(SHEET_SCALE))), np.float32)

    def write(self, text, centre, style, ink):
        mask, rect = set_type(text, centre, style)
        self._print(mask.reduce(TYPE_SCALE // SHEET_SCALE), rect, ink)

    def fill(self, shape, ink):
        rect = _whole_points(shape.bounds.grown(1))
        self._print(mask_of(shape, rect, SHEET_SCALE), rect, ink)

    def read(self, x, y):
        """The ink's linear colour and its coverage."""
        *premultiplied, coverage = (look_up(band, self._rect, x, y) for band in self._bands)
        return to_linear(np.array(premultiplied) / np.maximum(coverage, 1e-4)), coverage

    def _print(self, mask, rect, ink):
        left, top, right, bottom = rect.moved(-self._rect.x, -self._rect.y).pixels(SHEET_SCALE)
        area = self._bands[:, max(top, 0):bottom, max(left, 0):right]
        coverage = np.asarray(mask)[max(-top, 0):, max(-left, 0):][:area.shape[1], :area.shape[2]] / 255
        area += (np.array([*bytes.fromhex(ink[1:]), 255])[:, None, None] / 255 - area) * coverage
