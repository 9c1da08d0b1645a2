"""The pictures of the about page."""

from functools import partial

from PIL import Image, ImageFilter

from deck import brand, finishes
from layout import PIXELS_PER_POINT, RECORDS, Rect, rect_of
from render.camera import Scene, photograph
from render.lettering import Sheet, mask_of
from render.shapes import box, stroke
from render.solids import prism

CARD = rect_of("aboutBackground")
CARD_CORNER = 7
CARD_ENAMEL = "#222b2f"
LOGO_PIXELS = 48

BACKDROP_BLUR_POINTS = 6
BACKDROP_DIMMING = 0.5
CARD_SHADOW_POINTS = 13


def jobs():
    unit_square = Rect(0, 0, 1, 1)
    cross = stroke((0.1, 0.1), (0.9, 0.9), 0.09).joined(stroke((0.1, 0.9), (0.9, 0.1), 0.09))
    return {RECORDS["aboutBackground"]["imagem"]: card,
            RECORDS["logoAbout"]["imagem"]: logo,
            RECORDS["closeAboutImage"]["imagem"]:
                partial(_white, mask_of(cross, unit_square, rect_of("closeAboutImage").size()[0]))}


def _white(mask):
    picture = Image.new("RGB", mask.size, "white")
    picture.putalpha(mask)
    return picture


def logo():
    square = Rect(0, 0, LOGO_PIXELS, LOGO_PIXELS)
    return _white(mask_of(brand.mark(square.centre, LOGO_PIXELS), square, 1))


def card():
    """An enamelled plate with a bright edge. The editor writes the words on it."""
    sheet = Sheet(CARD)
    x, logo_line = rect_of("logoAbout").centre
    reach = rect_of("labelabout1").width / 2 - 6
    for side in (-1, 1):
        sheet.fill(stroke((x + side * 22, logo_line), (x + side * reach, logo_line), 0.4), finishes.AMBER_INK)
    divide = (rect_of("labelabout2").bottom + rect_of("labelabout3").y) / 2 + 2
    sheet.fill(stroke((x - reach, divide), (x + reach, divide), 0.3), "#5d7077")
    material = finishes.edged(finishes.printed(finishes.enamel(CARD_ENAMEL), sheet), finishes.STEEL)
    plate = prism(box(CARD.grown(-0.5), CARD_CORNER), (-2, 0), material, chamfer=1.6)
    return photograph(Scene([plate]), CARD)


def backdrop(main_page):
    """The face out of focus. It also carries the card's shadow, which falls outside the card's own picture."""
    rect = rect_of("aboutBlurredBackground")
    blurred = main_page.resize(rect.size()).filter(ImageFilter.GaussianBlur(BACKDROP_BLUR_POINTS * PIXELS_PER_POINT))
    picture = blurred.point(lambda level: round(level * BACKDROP_DIMMING))
    shadow = mask_of(box(CARD.moved(5, 9), CARD_CORNER), rect, PIXELS_PER_POINT)
    picture.paste("black", mask=shadow.filter(ImageFilter.GaussianBlur(CARD_SHADOW_POINTS * PIXELS_PER_POINT)))
    return {RECORDS["aboutBlurredBackground"]["imagem"]: picture}
