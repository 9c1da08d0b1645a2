"""The tape, pulled taut around whatever stands in its way."""

import math
from typing import NamedTuple

import numpy as np

from deck.finishes import TAPE
from deck.reels import TAPE_HEIGHTS
from layout import Rect
from render.maths import length
from render.shapes import Shape, stroke
from render.solids import prism

HALF_THICKNESS = 0.6    # far more than real tape's, or it would vanish where it is seen edge on
FAR = 60.0              # beyond this the tape neither shows nor darkens anything
ANTICLOCKWISE, CLOCKWISE = 1, -1


class Post(NamedTuple):
    """Anything round that the tape wraps, and the way it goes around."""
    centre: tuple
    radius: float
    sense: int = ANTICLOCKWISE

    def touch(self, heading):
        """Where tape that runs at this heading, in radians from the x axis, meets the post."""
        reach = self.sense * (self.radius + HALF_THICKNESS)
        return self.centre[0] - reach * math.sin(heading), self.centre[1] + reach * math.cos(heading)


def heading_between(first, second):
    dx, dy = second.centre[0] - first.centre[0], second.centre[1] - first.centre[1]
    step = second.sense * (second.radius + HALF_THICKNESS) - first.sense * (first.radius + HALF_THICKNESS)
    return math.atan2(dy, dx) + math.asin(step / math.hypot(dx, dy))


def threaded(posts):
    headings = [heading_between(first, second) for first, second in zip(posts, posts[1:])]
    pieces = [stroke(first.touch(heading), second.touch(heading), HALF_THICKNESS)
              for first, second, heading in zip(posts, posts[1:], headings)]
    pieces += [_wrap(post, *turn) for post, turn in zip(posts[1:], zip(headings, headings[1:]))]

    def distance(x, y):
        nearest = np.full_like(x, FAR)
        asked = Rect.between(x.min(), y.min(), x.max(), y.max()).grown(FAR)
        for piece in pieces:
            if piece.bounds.meets(asked):
                nearest = np.minimum(nearest, piece.distance(x, y))
        return nearest

    whole = pieces[0]
    for piece in pieces[1:]:
        whole = whole.joined(piece)
    return prism(Shape(distance, whole.bounds), TAPE_HEIGHTS, TAPE)


def _wrap(post, arriving, leaving):
    half_turn = (post.sense * (arriving - leaving)) % math.tau / 2
    middle_x, middle_y = post.touch(arriving - post.sense * half_turn)
    (cx, cy), radius = post.centre, post.radius + HALF_THICKNESS

    def distance(x, y):
        from_centre = length(x - cx, y - cy)
        towards_middle = ((x - cx) * (middle_x - cx) + (y - cy) * (middle_y - cy)) / radius
        wrapped = towards_middle > from_centre * math.cos(half_turn)
        return np.where(wrapped, abs(from_centre - radius) - HALF_THICKNESS, FAR)

    return Shape(distance, Rect.around(cx, cy, 2 * radius, 2 * radius).grown(HALF_THICKNESS))
