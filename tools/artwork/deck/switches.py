"""The switches, whose legends light to show how they stand, and the power lamp."""

from functools import cache
from typing import NamedTuple

from deck import finishes
from deck.finishes import CHROME, STEEL, VOID
from deck.hardware import turned_metal
from layout import Rect, rect_of
from render.camera import Halo, Scene
from render.lettering import LATO, Sheet, Style
from render.maths import colour, length, mix, noise, smoothstep
from render.shapes import box, circle, polygon, ring
from render.solids import disc, prism, rod, standing_under
from render.surface import Surface

LEGEND = Style(LATO.format("Black"), 6.8, 0.3)
LEVER = finishes.plain("#ffffff", metal=0.74, gloss=0.9, roughness=0.03)
LEGEND_HEIGHT = 1.6
LEGEND_LIGHT = colour("#ffb347")
LAMP_LIGHT = colour("#ff4a1c")


class Toggle(NamedTuple):
    widget: str
    name: str
    legends: tuple      # for the lever up, which is the parameter's 0, and down
    centre: tuple

    def scene(self, down):
        x, y = self.centre
        scene = Scene(_lever(self.centre, 1 if down else -1))
        for place, text in enumerate(self.legends):
            scene += legend(text, Rect.around(x, y + (2 * place - 1) * 35, 45, 15), place == down, halo_reach=6)
        return scene


class KeyPair(NamedTuple):
    widget: str
    legends: tuple
    centre: tuple

    def scene(self, down):
        x, y = self.centre
        scene = Scene()
        for place, text in enumerate(self.legends):
            scene += legend(text, Rect.around(x + (2 * place - 1) * 15, y, 27, 11.5), place == down, halo_reach=1.7)
        return scene


def _toggles():
    """Their widgets differ in size, so they are spaced evenly between the outer two, on the shortest one's line."""
    first_x, (last_x, y) = rect_of("botaoTapeAge").centre[0], rect_of("botaoPower").centre
    kinds = (("botaoTapeAge", "TAPE AGE", ("NEW", "OLD")),
             ("botaoEq", "EQUALIZER", ("7 ½", "3 ¾")),
             ("botaoPower", "MONITOR", ("SOURCE", "TAPE")))
    return [Toggle(*kind, (mix(first_x, last_x - 1, place / 2), y - 2)) for place, kind in enumerate(kinds)]


TOGGLES = _toggles()
BETWEEN_METERS = (rect_of("animationMeterLeft").centre[0] + rect_of("animationMeterRight").centre[0]) / 2
METER_KEYS = KeyPair("botaoMeter", ("IN", "OUT"), (BETWEEN_METERS, rect_of("botaoMeter").centre[1]))
ALL = (*TOGGLES, METER_KEYS)
LAMP_CENTRE = rect_of("luzAcesa").centre


def _lever(centre, throw):
    x, y = centre
    tip_height = 20
    tip = (*standing_under((x, y + throw * 16 - 2), tip_height), tip_height)
    return [disc(centre, 15.5, (0, 1), turned_metal(centre, "#c4c2bd"), chamfer=0.8),
            disc(centre, 13, (1, 1.1), VOID),
            prism(polygon(centre, 10, 6, 30), (1, 3.5), turned_metal(centre, "#8f9094"), chamfer=1),
            prism(ring(centre, 5.6, 7.6), (3.5, 5.5), STEEL, rounding=1),
            disc(centre, 5.8, (3.5, 4), VOID),
            rod((x, y, 4), tip, 3.2, 5.8, LEVER)]


@cache
def _legend_print(text, rect):
    sheet = Sheet(rect)
    sheet.write(text, rect.centre, LEGEND._replace(cap_height=9.5) if text[0].isdigit() else LEGEND, "#ffffff")
    return sheet


def legend(text, rect, lit, halo_reach):
    x, y = rect.centre

    def material(hit):
        letters = _legend_print(text, rect).read(hit.x, hit.window_y)[1]
        if not lit:
            return Surface(mix(colour("#26221d"), colour("#a8a397"), letters ** 1.5), gloss=0.03, roughness=0.12)
        bulb = smoothstep(0.75, 0, length((hit.x - x) / rect.width, 0.8 * (hit.window_y - y) / rect.height))
        light = mix(0.6 * colour("#ff8a1e"), 1.3 * colour("#ffc373"), bulb)
        return Surface(colour("#201408"), gloss=0.02, roughness=0.12, glow=light * (1 - 0.985 * letters) ** 2)

    lens = box(Rect.around(*standing_under(rect.centre, LEGEND_HEIGHT), rect.width, rect.height), 2)
    solids = [prism(lens.grown(1.3), (-1, 0.3), VOID), prism(lens, (0, LEGEND_HEIGHT), material, rounding=1.2)]
    rim = box(rect, 2).without(box(rect.grown(-0.5), 2))
    return Scene(solids, [Halo(rim, halo_reach, 0.018 * halo_reach * LEGEND_LIGHT)] if lit else [])


def lamp(lit):
    radius, height = 8.5, 7
    centre = standing_under(LAMP_CENTRE, 3)

    def jewel(hit):
        from_middle = length(hit.x - LAMP_CENTRE[0], hit.window_y - LAMP_CENTRE[1] + 0.8) / radius
        facets = 1 + 0.3 * noise(hit.x * 0.9, hit.y * 0.9)
        light = LAMP_LIGHT * (0.5 + 2 * smoothstep(1, 0, from_middle)) * facets
        filament = 1.5 * colour("#ffd9a0") * smoothstep(0.6, 0, from_middle)
        return Surface(colour("#420a07"), gloss=0.06, roughness=0.04, glow=light + filament if lit else 0.0)

    solids = [prism(ring(centre, radius, radius + 3.2), (0, 3.5), CHROME, rounding=1.6),
              disc(centre, radius + 0.2, (0, height), jewel, dome=4.5)]
    return Scene(solids, [Halo(circle(LAMP_CENTRE, 6), 14.5, 1.3 * LAMP_LIGHT)] if lit else [])
