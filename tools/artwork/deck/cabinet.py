"""The case: wooden cheeks, the enamelled deck behind the reels, and the rail along the bottom."""

from deck import brand, finishes, knobs
from deck.finishes import BAKELITE, CHROME, CREAM_INK, DARK_STEEL, GREY_INK, SMOKED_GLASS, VOID
from deck.hardware import screw, turned_metal
from deck.reels import AXIS, DECK_HEIGHT
from layout import WINDOW, Rect, rect_of
from render.lettering import LATO, Sheet, Style, width_of
from render.shadows import LOWEST_GROUND
from render.shapes import box, circle, ring, stroke
from render.solids import disc, prism, standing_under

CHEEK_WIDTH = 39
CHEEK_HEIGHT = 11
CHEEK_CAMBER = 0.007
OVERSHOOT = 60      # parts run this far out of the window, so that their ends never show
INSIDE = Rect.between(CHEEK_WIDTH + 1, 0, WINDOW.right - CHEEK_WIDTH - 1, WINDOW.bottom)

# Where one plate ends and the next begins, from the top down.
DECK_BOTTOM = 204
TRANSPORT_BOTTOM = 349
CONSOLE_BOTTOM = 509
SEAM = 1.4

DECK_ENAMEL = "#1b3841"
MEDALLION = (AXIS, 70)


def band(top, bottom):
    """A plate that spans the machine from cheek to cheek."""
    return Rect.between(INSIDE.x, top + SEAM / 2, INSIDE.right, bottom - SEAM / 2)


def solids():
    chassis = prism(box(WINDOW.grown(OVERSHOOT)), (LOWEST_GROUND, LOWEST_GROUND + 1), VOID)
    return [chassis, *_cheeks(), *_deck(), *_medallion(), *_about_button(), *_rail()]


def _cheeks():
    for left, right in ((-1, CHEEK_WIDTH), (WINDOW.right - CHEEK_WIDTH, WINDOW.right + 1)):
        plank = box(Rect.between(left, -OVERSHOOT, right, WINDOW.bottom + OVERSHOOT))
        yield prism(plank, (LOWEST_GROUND, CHEEK_HEIGHT), finishes.walnut, rounding=5,
                    relief=lambda x, y, middle=plank.bounds.centre[0]: CHEEK_CAMBER * (x - middle) ** 2)


def _deck():
    plate = band(-OVERSHOOT, TRANSPORT_BOTTOM)
    sheet = Sheet(band(0, DECK_BOTTOM))
    sheet.write(brand.MAKER, (AXIS, MEDALLION[1] + 48), brand.display_type(10.5, 0.6, "Medium"), CREAM_INK)
    outline = box(plate)
    for x in (INSIDE.x + 46, INSIDE.right - 46):
        for y in range(62, 168, 8):
            outline = outline.without(stroke((x - 19, y), (x + 19, y), 1.8))
    material = finishes.printed(finishes.enamel(DECK_ENAMEL), sheet)
    yield prism(outline, (LOWEST_GROUND, DECK_HEIGHT), material, rounding=1.3)
    yield from screw((INSIDE.right - 26, 18), DECK_HEIGHT, 4.2)


def _medallion():
    radius, face = 24, DECK_HEIGHT + 2
    yield prism(ring(MEDALLION, radius - 3, radius), (DECK_HEIGHT, face + 1.5), CHROME, rounding=1.5)
    yield disc(MEDALLION, radius - 2, (DECK_HEIGHT, face), finishes.spun("#3a3b3e", MEDALLION))
    yield brand.emblem(MEDALLION, 30, face)


def _about_button():
    """It stands in the part of its widget that the reels' compositor leaves uncovered."""
    widget, top = rect_of("openAbout2"), DECK_HEIGHT + 3
    centre = standing_under(((widget.x + rect_of("videoComposite").x) / 2, widget.centre[1]), top)
    sheet = Sheet(circle(centre, 10).bounds)
    sheet.write("i", centre, Style(LATO.format("Black"), 9), CREAM_INK)
    yield disc(centre, 9.5, (DECK_HEIGHT, top - 1), turned_metal(centre), chamfer=1)
    yield disc(centre, 7.4, (DECK_HEIGHT, top), finishes.printed(BAKELITE, sheet), rounding=1)


def _rail():
    plate = band(CONSOLE_BOTTOM, WINDOW.bottom + 2)
    presets = rect_of("comboboxPresets")
    line = presets.centre[1]
    sheet = Sheet(plate)

    def write_up_to(text, right, style, ink):
        sheet.write(text, (right - width_of(text, style) / 2, line), style, ink)

    write_up_to("PRESET", presets.x - 12, brand.CONTROL_NAME, CREAM_INK)
    write_up_to("DRY / WET", knobs.DRY_WET.centre[0] - 20, brand.CONTROL_NAME, CREAM_INK)
    knobs.DRY_WET.print_scale(sheet)
    sheet.write(f"{brand.PRODUCT}   ·   {brand.MAKER.upper()}", (INSIDE.x + 124, line), brand.FINE_PRINT, GREY_INK)

    opening = box(presets.moved(0, 0.3).grown(0.6), 3.5)
    material = finishes.edged(finishes.printed(finishes.brushed("#202022", metal=0.6), sheet), DARK_STEEL)
    yield prism(box(plate).without(opening), (LOWEST_GROUND, 0), material, chamfer=0.9)
    yield prism(opening.grown(2), (LOWEST_GROUND, -2), SMOKED_GLASS)
    for x in (INSIDE.x + 10, INSIDE.right - 10):
        yield from screw((x, line), 0, 2.8, DARK_STEEL)
