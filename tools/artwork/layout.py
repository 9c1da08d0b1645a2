"""The editor's layout document, which decides where everything on the face stands.

Lengths throughout the artwork are in points: pixels of the window at display scale 1, with y running down.
"""

import json
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[2]
PIXELS_PER_POINT = 2

RECORDS = {
    record["identifier"]: record
    for record in json.loads((ROOT / "resources" / "config.json").read_text(encoding="utf-8"))["components"]
}


class Rect(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @classmethod
    def around(cls, x, y, width, height):
        return cls(x - width / 2, y - height / 2, width, height)

    @classmethod
    def between(cls, left, top, right, bottom):
        return cls(left, top, right - left, bottom - top)

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2

    def grown(self, margin):
        return Rect(self.x - margin, self.y - margin, self.width + 2 * margin, self.height + 2 * margin)

    def moved(self, dx, dy):
        return self._replace(x=self.x + dx, y=self.y + dy)

    def meets(self, other):
        return self.x < other.right and other.x < self.right and self.y < other.bottom and other.y < self.bottom

    def size(self, scale=PIXELS_PER_POINT):
        """Width and height in pixels."""
        return round(self.width * scale), round(self.height * scale)

    def pixels(self, scale=PIXELS_PER_POINT):
        """Left, top, right and bottom in pixels, as Pillow takes them."""
        return tuple(round(edge * scale) for edge in (self.x, self.y, self.right, self.bottom))


def rect_of(identifier):
    return Rect(*(RECORDS[identifier][key] for key in Rect._fields))


# The panel's record is one point wider than the window.
WINDOW = rect_of("velturamicInterface")._replace(width=RECORDS["velturamicInterface"]["width"] - 1)
