"""Small parts that turn up all over the machine."""

from deck.finishes import CHROME, STEEL, VOID, edged, spun
from render.maths import noise
from render.shapes import circle, polygon
from render.solids import disc, domed, prism


def screw(centre, ground, radius=3.6, material=STEEL, degrees=None):
    """A button-head socket screw. Unless told, it stopped at an angle of its own, as real ones do."""
    if degrees is None:
        degrees = 90 * float(noise(*centre))
    head = circle(centre, radius).without(polygon(centre, 0.42 * radius, 6, degrees))
    return [disc(centre, radius + 0.6, (ground - 1, ground + 0.1), VOID),
            prism(head, (ground, ground + 0.5 * radius), material, rounding=0.5,
                  relief=domed(centre, radius, 0.3 * radius))]


def corner_screws(rect, inset, ground, **kind):
    inner = rect.grown(-inset)
    return [solid for x in (inner.x, inner.right) for y in (inner.y, inner.bottom)
            for solid in screw((x, y), ground, **kind)]


def turned_metal(centre, code="#dedcd7", **finish):
    """A spun face with a diamond-cut edge."""
    return edged(spun(code, centre, **finish), CHROME)
