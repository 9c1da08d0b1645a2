"""The aluminium plate below the reels, with the heads and everything that guides the tape past them."""

import math

from deck import brand, cabinet, finishes, reels, tape
from deck.finishes import BRASS, CREAM_INK, DARK_INK, DARK_STEEL, RUBBER, STEEL
from deck.hardware import corner_screws, screw, turned_metal
from deck.reels import DECK_HEIGHT, ROLLER_CAP_RADIUS, SPOKE_DEGREES, SPOKES, TAPE_HEIGHTS
from deck.tape import CLOCKWISE, Post
from layout import WINDOW, Rect, rect_of
from render.lettering import Sheet, letters
from render.maths import mix, polar
from render.shapes import box, circle, ring, stroke
from render.solids import disc, prism, standing_under

PLATE = cabinet.band(cabinet.DECK_BOTTOM, cabinet.TRANSPORT_BOTTOM)
PLATE_COLOUR = "#dad3c4"
POST_TOP = TAPE_HEIGHTS[1] + 1.5
TAPE_LINE = 319     # where the tape runs level, along the bottom of the plate


def _mirrored(point):
    return WINDOW.right - point[0], point[1]


def _resting_on_tape(x, radius, dip=0.0):
    return Post((x, TAPE_LINE + dip - radius), radius)


# In a loop of its frames the roller turns by seven of its three spokes, which sets its size for the tape's speed.
ROLLER_FRAMES = 31
ROLLER_LOOP_DEGREES = 7 * SPOKE_DEGREES
ROLLER_CAP_HEIGHT = POST_TOP + 2
ROLLER = Post(standing_under((reels.AXIS, rect_of("roller").centre[1]), ROLLER_CAP_HEIGHT),
              reels.TAPE_PER_FRAME * ROLLER_FRAMES / math.radians(ROLLER_LOOP_DEGREES), CLOCKWISE)

ARM_PIVOT = (88, 309)
LEFT_TENSIONER = Post((122, 244), 12)
RIGHT_TENSIONER = Post(_mirrored(LEFT_TENSIONER.centre), LEFT_TENSIONER.radius)
ARMS = ((ARM_PIVOT, LEFT_TENSIONER), (_mirrored(ARM_PIVOT), RIGHT_TENSIONER))
LEFT_IDLER = _resting_on_tape(190, 29, -5)
RIGHT_IDLER = Post(_mirrored(LEFT_IDLER.centre), LEFT_IDLER.radius)

HEAD_BLOCK = Rect.between(244, 226, 462, 288)
HEAD_SPACING = 54
HEADS = {name: _resting_on_tape(HEAD_BLOCK.centre[0] + place * HEAD_SPACING, 26, dip)
         for name, place, dip in (("ERASE", -1, 3.5), ("RECORD", 0, 5), ("PLAY", 1, 3.5))}
GUIDES = [_resting_on_tape(HEAD_BLOCK.x + 12, 6, 0.5), _resting_on_tape(HEAD_BLOCK.right - 12, 6, 0.5)]
CAPSTAN = _resting_on_tape(reels.AXIS - 52, 8, -4)
PINCH_RADIUS = 15
RETURN_IDLER = _resting_on_tape(reels.AXIS + 58, 16, -5)
NAMEPLATE = Rect.between(626, HEAD_BLOCK.y - 2.5, WINDOW.right - HEAD_BLOCK.x + 10, HEAD_BLOCK.bottom)


def solids():
    path = [Post(reels.SUPPLY.centre, reels.SUPPLY.pack_radius - 1), LEFT_TENSIONER, LEFT_IDLER, GUIDES[0],
            *HEADS.values(), GUIDES[1], CAPSTAN, ROLLER, RETURN_IDLER, RIGHT_IDLER, RIGHT_TENSIONER,
            Post(reels.TAKE_UP.centre, reels.TAKE_UP.pack_radius - 1)]
    assemblies = [_plate(), _head_block(), _capstan(), _nameplate(), *map(_head, HEADS.values()),
                  *map(_guide, GUIDES), *map(_idler, (LEFT_IDLER, RETURN_IDLER, RIGHT_IDLER)),
                  *(_tension_arm(*arm) for arm in ARMS)]
    return [tape.threaded(path)] + [solid for assembly in assemblies for solid in assembly]


def roller(frame):
    """Only the cap shows that it turns: a still patch covers the lower right of the roller's layer."""
    centre = ROLLER.centre
    degrees = ROLLER_LOOP_DEGREES * frame / ROLLER_FRAMES
    holes = circle((0, -0.56 * ROLLER_CAP_RADIUS), 3.1).repeated(centre, SPOKES, degrees)
    return [_flange(ROLLER),
            disc(centre, ROLLER.radius, (0, POST_TOP), RUBBER, rounding=2),
            prism(circle(centre, ROLLER_CAP_RADIUS + 3).without(holes), (POST_TOP, ROLLER_CAP_HEIGHT),
                  turned_metal(centre), chamfer=0.7, shadow=circle(centre, ROLLER_CAP_RADIUS + 3)),
            disc(centre, 2.2, (POST_TOP, ROLLER_CAP_HEIGHT + 1), BRASS, rounding=1.2)]


def _plate():
    sheet = Sheet(PLATE)
    sheet.write("THREE-HEAD  ·  TWO-SPEED  ·  SERVO CAPSTAN", (NAMEPLATE.centre[0], TAPE_LINE + 14),
                brand.FINE_PRINT, "#000000")
    for pivot, post in ARMS:
        _print_tension_scale(sheet, pivot, post)
    tower = stroke(ROLLER.centre, (reels.AXIS, PLATE.centre[1]), 40)
    material = finishes.edged(finishes.printed(finishes.brushed(PLATE_COLOUR), sheet))
    yield prism(box(PLATE, 2).joined(tower, fillet=18), (DECK_HEIGHT, 0), material, chamfer=1.2)
    yield from corner_screws(PLATE, 13, 0)


def _print_tension_scale(sheet, pivot, post):
    """Marks along the arc that the arm swings through as the tape slackens."""
    run, rise = post.centre[0] - pivot[0], pivot[1] - post.centre[1]
    bearing, reach = math.degrees(math.atan2(run, rise)), math.hypot(run, rise)
    for step in range(9):
        degrees = bearing - math.copysign(18 + 3.5 * step, run)
        half_length = 2 if step % 4 else 4.5
        sheet.fill(stroke(polar(pivot, reach - half_length, degrees), polar(pivot, reach + half_length, degrees), 0.5),
                   finishes.RED_INK if step == 8 else DARK_INK)


def _flange(post):
    return disc(post.centre, post.radius + 3, (0, TAPE_HEIGHTS[0] - 1), turned_metal(post.centre), chamfer=0.8)


def _guide(post):
    yield _flange(post)
    yield disc(post.centre, post.radius, (0, POST_TOP), turned_metal(post.centre), chamfer=0.9)
    yield from screw(post.centre, POST_TOP, 0.3 * post.radius + 0.8, DARK_STEEL)


def _idler(post):
    centre, radius = post.centre, post.radius
    yield _flange(post)
    yield prism(ring(centre, 0.74 * radius, radius), (0, POST_TOP), turned_metal(centre), chamfer=1.2)
    yield disc(centre, 0.76 * radius, (0, POST_TOP - 2.5), finishes.spun("#414246", centre))
    yield disc(centre, 0.36 * radius, (0, POST_TOP + 1), turned_metal(centre), chamfer=1)
    yield from screw(centre, POST_TOP + 1, 0.1 * radius + 1, DARK_STEEL)


def _arm(pivot, tip, girth):
    """A lever on a bearing, with a slot milled along it for lightness."""
    def along(share):
        return mix(pivot[0], tip[0], share), mix(pivot[1], tip[1], share)

    outline = stroke(pivot, tip, girth, 7.5).without(stroke(along(0.3), along(0.66), 0.3 * girth, 2.4))
    yield disc(pivot, girth + 4, (0, 1.2), turned_metal(pivot), chamfer=0.8)
    yield prism(outline, (1.5, 4), finishes.edged(finishes.brushed("#3d3e42")), chamfer=0.9)
    yield disc(pivot, 0.68 * girth, (3, 7), turned_metal(pivot), chamfer=1.1)
    yield from screw(pivot, 7, 0.26 * girth, DARK_STEEL)


def _tension_arm(pivot, post):
    yield from _arm(pivot, post.centre, 13)
    yield from _guide(post)


def _capstan():
    centre = CAPSTAN.centre
    yield disc(centre, 15, (0, 2.5), turned_metal(centre, "#55565a"), chamfer=1)
    yield disc(centre, CAPSTAN.radius, (0, POST_TOP + 3), turned_metal(centre), chamfer=1.2)
    pinch = polar(centre, CAPSTAN.radius + 2 * tape.HALF_THICKNESS + PINCH_RADIUS, 112)
    yield from _arm((pinch[0] + 44, pinch[1] + 5), pinch, 9.5)
    yield disc(pinch, PINCH_RADIUS, (4, POST_TOP), RUBBER, rounding=2)
    yield disc(pinch, 8.5, (4, POST_TOP + 1.5), turned_metal(pinch), chamfer=1)
    yield from screw(pinch, POST_TOP + 1.5, 2.6, DARK_STEEL)


def _head(post):
    """A shielded can on its adjusting plate, with the curved face that the tape rides over."""
    x, tip = post.centre[0], post.centre[1] + post.radius
    half_width, root = 15, HEAD_BLOCK.bottom - 10
    can = box(Rect.between(x - half_width, root, x + half_width, tip + 4), 2)
    can = can.without(ring(post.centre, post.radius, 3 * post.radius))
    core = box(Rect.between(x - 4, tip - 9, x + 4, tip + 2), 1.5)
    face = finishes.coated(STEEL, finishes.SATIN_BRASS, lambda hit: core.coverage(hit.x, hit.y))
    seams = core.grown(0.5).without(core).joined(box(Rect.between(x - 0.4, tip - 5, x + 0.4, tip)))
    yield prism(can, (0, POST_TOP), finishes.marked(face, seams, DARK_INK), rounding=1.0,
                relief=lambda across, _: 0.007 * (across - x) ** 2)
    yield prism(box(Rect.between(x - 25, root, x + 25, tip - 9), 3), (0, 3), DARK_STEEL, chamfer=0.7)
    for side in (-1, 1):
        yield from screw((x + side * 20, tip - 15), 3, 2.4, finishes.SATIN_BRASS)


def _black_cover(rect, top, sheet):
    material = finishes.edged(finishes.printed(finishes.brushed("#2d2e32", metal=0.75), sheet))
    return prism(box(rect, 6), (0, top), material, chamfer=1.5)


def _head_block():
    top = POST_TOP + 4
    cover = HEAD_BLOCK.moved(0, 4)
    sheet = Sheet(cover)
    x, y = cover.centre
    for name, head in HEADS.items():
        sheet.write(name, (head.centre[0], y + 18), brand.FINE_PRINT, CREAM_INK)
    yield _black_cover(cover, top, sheet)
    yield from corner_screws(cover, 10, top, radius=3.0)
    yield brand.emblem((x, y - 8), 27, top)
    for side in (-1, 1):
        for rib in (-16, -8, 0):
            ends = (x + side * 21, y + rib), (x + side * 86, y + rib)
            yield prism(stroke(*ends, 1.3), (top, top + 1.4), finishes.brushed("#f0eee8"), rounding=0.8)


def _nameplate():
    top = 3
    x, y = NAMEPLATE.centre
    sheet = Sheet(NAMEPLATE)
    sheet.fill(stroke((NAMEPLATE.x + 14, y + 8), (NAMEPLATE.right - 14, y + 8), 0.4), finishes.AMBER_INK)
    sheet.write("STUDIO TAPE RECORDER", (x, y + 18), brand.display_type(6.5, 2.4, "Medium"), CREAM_INK)
    yield _black_cover(NAMEPLATE, top, sheet)
    name = letters(brand.PRODUCT, (x, y - 9), brand.display_type(18.5, 1.6, "Bold"))
    yield prism(name.grown(0.2), (top, top + 1.8), finishes.brushed("#fff8ea", metal=0.5), rounding=0.9)
