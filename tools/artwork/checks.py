"""Faults that are easy to make by moving a part, and hard to see in a still preview."""

import numpy as np

import face
from deck import knobs
from layout import RECORDS, WINDOW, Rect, rect_of

# Rounding alone can move a pixel by one level.
TOLERATED_LEVELS = 1
# Rounding also shifts an edge here and there, so a frame a whole loop on matches the first only on average.
TOLERATED_MEAN_LEVELS = 0.01


def faults(pictures):
    return [*_seams(pictures), *_jumps(pictures), *_clipped(pictures)]


def _levels(picture):
    return np.asarray(picture, dtype=np.int16)


def _window_mask(*rects):
    mask = np.zeros(WINDOW.size()[::-1], bool)
    for rect in rects:
        left, top, right, bottom = rect.pixels()
        mask[top:bottom, left:right] = True
    return mask


def _seams(pictures):
    """A cut must match the panel along its border, and wherever a later layer covers it."""
    stack = [*face.LAYERS, *face.PATCHES]
    for widget, names in (face.LAYERS | face.STATES | {face.LAMP: [RECORDS[face.LAMP]["imagem"]]}).items():
        rect = rect_of(widget)
        inner = rect.grown(-0.5)
        if rect.y == WINDOW.y:
            inner = Rect.between(inner.x, rect.y, inner.right, inner.bottom)
        covers = stack[stack.index(widget) + 1:] if widget in stack else []
        left, top, right, bottom = rect.pixels()
        still = (~_window_mask(inner) | _window_mask(*map(rect_of, covers)))[top:bottom, left:right]
        panel = _levels(pictures[face.PANEL].crop(rect.pixels()))
        worst = max(np.abs(_levels(pictures[name]) - panel)[still].max() for name in names)
        print(f"{widget}: border within {worst} of the panel")
        if worst > TOLERATED_LEVELS:
            yield f"{widget} leaves a seam of {worst} levels"


def _jumps(pictures):
    """The frame that would follow the last must be the first."""
    for widget, names in face.LAYERS.items():
        following = face.cut(rect_of(widget), {widget: len(names)})
        difference = np.abs(_levels(following) - _levels(pictures[names[0]])).mean()
        print(f"{widget}: the loop closes within {difference:.4f} levels on average")
        if difference > TOLERATED_MEAN_LEVELS:
            yield f"{widget} jumps where its loop closes"


def _clipped(pictures):
    """Knobs must stay clear of their frames' edges, and needles of all but the lower one."""
    for knob in knobs.ALL:
        name, side = RECORDS[knob.widget]["knobImage"], knob.frame_pixels
        alpha = _levels(pictures[name].getchannel("A")).reshape(knobs.FRAMES, side, side)
        cut_off = round(side / knob.frame.width)
        if max(alpha[:, (0, -1)].max(), alpha[:, :, :cut_off].max(), alpha[:, :, -1].max()) > TOLERATED_LEVELS:
            yield f"{name} reaches the edge of its frame"
    for names in face.NEEDLES.values():
        for name in names:
            alpha = _levels(pictures[name].getchannel("A"))
            if max(alpha[0].max(), alpha[:, (0, -1)].max()) > TOLERATED_LEVELS:
                yield f"{name} reaches the edge of its frame"
