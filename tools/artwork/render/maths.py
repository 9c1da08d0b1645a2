"""Array helpers that the whole renderer shares."""

import numpy as np
from scipy import ndimage

NOISE_SEED = 1963
NOISE_PERIOD = 256
_LATTICE = np.random.default_rng(NOISE_SEED).uniform(-1, 1, (NOISE_PERIOD, NOISE_PERIOD)).astype(np.float32)


def mix(start, end, amount):
    return start + (end - start) * amount


def smoothstep(start, end, value):
    """Eases from 0 at start to 1 at end; start may be the larger of the two."""
    amount = np.clip((value - start) / (end - start), 0, 1)
    return amount * amount * (3 - 2 * amount)


def length(x, y):
    return np.sqrt(x * x + y * y)


def dot(first, second):
    return first[0] * second[0] + first[1] * second[1] + first[2] * second[2]


def unit(*components):
    vector = np.array(np.broadcast_arrays(*components), dtype=np.float32)
    return vector / np.sqrt(dot(vector, vector) + 1e-12)


def polar(centre, radius, degrees):
    """The point at a bearing from centre: 0 degrees is straight up, and bearings grow clockwise."""
    return centre[0] + radius * np.sin(np.radians(degrees)), centre[1] - radius * np.cos(np.radians(degrees))


def turned(x, y, centre, degrees):
    """A point in the frame of something turned clockwise about centre, whose top is then along negative y."""
    cosine, sine = float(np.cos(np.radians(degrees))), float(np.sin(np.radians(degrees)))
    dx, dy = x - centre[0], y - centre[1]
    return dx * cosine + dy * sine, dy * cosine - dx * sine


def folded(x, y, centre, degrees, count):
    """As turned(), then into the nearest of count equal sectors, so that one drawing repeats around a wheel."""
    dx, dy = x - centre[0], y - centre[1]
    sector = 2 * np.pi / count
    bearing = (np.arctan2(dx, -dy) - float(np.radians(degrees)) + sector / 2) % sector - sector / 2
    radius = length(dx, dy)
    return radius * np.sin(bearing), -radius * np.cos(bearing)


def noise(x, y):
    """Smooth noise between -1 and 1 whose features are one unit across."""
    x, y = np.broadcast_arrays(np.float32(x), np.float32(y))
    column, row = np.floor(x), np.floor(y)
    across, down = smoothstep(0, 1, x - column), smoothstep(0, 1, y - row)
    left, top = column.astype(np.int32) % NOISE_PERIOD, row.astype(np.int32) % NOISE_PERIOD
    right, bottom = (left + 1) % NOISE_PERIOD, (top + 1) % NOISE_PERIOD
    return mix(mix(_LATTICE[top, left], _LATTICE[top, right], across),
               mix(_LATTICE[bottom, left], _LATTICE[bottom, right], across), down)


def look_up(grid, rect, x, y):
    """Reads a grid of cells that covers rect, between cells linearly."""
    rows, columns = grid.shape
    cells = [(y - rect.y) * (rows / rect.height) - 0.5, (x - rect.x) * (columns / rect.width) - 0.5]
    return ndimage.map_coordinates(grid, cells, output=np.float32, order=1, mode="nearest")


def to_linear(display):
    return np.where(display < 0.04045, display / 12.92, ((display + 0.055) / 1.055) ** 2.4)


def to_display(linear):
    return np.where(linear < 0.0031308, linear * 12.92, 1.055 * np.maximum(linear, 0) ** (1 / 2.4) - 0.055)


def colour(code):
    """Linear red, green and blue of "#rrggbb", as a column that broadcasts over samples."""
    return to_linear(np.array(list(bytes.fromhex(code[1:]))) / 255).astype(np.float32)[:, None]
