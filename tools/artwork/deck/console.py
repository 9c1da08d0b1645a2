"""The row of modules that carries the controls, and their lettering."""

from deck import brand, cabinet, finishes, knobs, meters, switches
from deck.finishes import AMBER_INK, CHROME, CREAM_INK, DARK_STEEL, VOID
from deck.hardware import corner_screws, turned_metal
from layout import Rect, rect_of
from render.lettering import Sheet, width_of
from render.shadows import LOWEST_GROUND
from render.shapes import box, polygon, ring, stroke
from render.solids import disc, prism

PLATE = cabinet.band(cabinet.TRANSPORT_BOTTOM, cabinet.CONSOLE_BOTTOM)
ENAMEL = "#232426"
HEADING = brand.display_type(6.5, 2.2)
HEADING_LINE = PLATE.y + 11
NAME_LINE = 487
SCREW_INSET = 9

# Each module's heading, and where it ends on the right.
MODULES = (("PREAMP", 246), ("LEVEL", 538), ("MASTER", 647), ("CHARACTER", 797), ("MACHINE", PLATE.right))
PHONES = (switches.LAMP_CENTRE[0], 465)


def solids():
    sheet = Sheet(PLATE)
    _print_controls(sheet)
    material = finishes.edged(finishes.printed(finishes.enamel(ENAMEL), sheet), DARK_STEEL)
    left = PLATE.x
    for heading, right in MODULES:
        module = Rect.between(left, PLATE.y, right, PLATE.bottom)
        _print_heading(sheet, heading, module)
        outline = box(module.grown(0.2 - cabinet.SEAM / 2), 1.5)
        for widget in meters.CHANNELS.values():
            if meters.opening(widget).bounds.meets(module):
                outline = outline.without(meters.opening(widget).grown(2))
        yield prism(outline, (LOWEST_GROUND, 0), material, chamfer=0.8)
        yield from corner_screws(module.moved(0, 0.5).grown(-1), SCREW_INSET, 0, radius=2.8, material=DARK_STEEL)
        left = right
    for channel in meters.CHANNELS:
        yield from meters.solids(channel)
    yield from _jack(PHONES)


def _print_heading(sheet, heading, module):
    x = module.centre[0]
    sheet.write(heading, (x, HEADING_LINE), HEADING, AMBER_INK)
    inner, outer = width_of(heading, HEADING) / 2 + 7, module.width / 2 - 2 * SCREW_INSET - 1
    for side in (-1, 1):
        sheet.fill(stroke((x + side * inner, HEADING_LINE), (x + side * outer, HEADING_LINE), 0.3), "#9a7440")


def _print_controls(sheet):
    names = {"POWER": (switches.LAMP_CENTRE[0], rect_of("luzAcesa").bottom + 4.5),
             "PHONES": (PHONES[0], NAME_LINE),
             "METER": (switches.BETWEEN_METERS, NAME_LINE)}
    names.update({toggle.name: (toggle.centre[0], NAME_LINE) for toggle in switches.TOGGLES})
    for name, knob in (("INPUT", knobs.PREAMP), ("OUTPUT", knobs.OUTPUT)):
        knob.print_scale(sheet)
        names[name] = (knob.centre[0], NAME_LINE)
    for name, knob in (("FLUTTER", knobs.FLUTTER), ("WOW", knobs.WOW), ("NOISE", knobs.NOISE)):
        knob.print_scale(sheet)
        names[name] = (knob.centre[0], knob.centre[1] + knob.radius + 9)
    for name, centre in names.items():
        sheet.write(name, centre, brand.CONTROL_NAME, CREAM_INK)


def _jack(centre):
    yield prism(polygon(centre, 9, 6, 12), (0, 2), turned_metal(centre), chamfer=0.9)
    yield prism(ring(centre, 4.4, 7), (2, 4), CHROME, rounding=1.2)
    yield disc(centre, 4.6, (2, 2.3), VOID)
