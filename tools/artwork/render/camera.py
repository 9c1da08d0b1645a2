"""Turns a scene into pixels."""

from dataclasses import dataclass, field
from typing import NamedTuple

import numpy as np
from PIL import Image
from scipy import ndimage

from layout import PIXELS_PER_POINT, Rect
from render import shadows, studio
from render.maths import smoothstep, unit
from render.shapes import Shape
from render.solids import TILT
from render.surface import Hit

TILE_PIXELS = 192
EDGE_CONTRAST = 0.06        # a pixel that differs this much from a neighbour is sampled more finely
EDGE_SAMPLES = 21
SHORTEST_STEP = 0.08
TOUCH = 0.01
SHADOW_BIAS = 0.25
NOTHING = -1

# A Fibonacci lattice: no two samples share a row or a column, which smooths nearly level edges best.
_EDGE_OFFSETS = (np.outer([1, 13], np.arange(EDGE_SAMPLES)) % EDGE_SAMPLES + 0.5) / EDGE_SAMPLES - 0.5


class Halo(NamedTuple):
    """Light that spills from a lamp. It ends at reach, so that it can be kept inside the lamp's own picture."""
    shape: Shape
    reach: float
    light: np.ndarray


@dataclass
class Scene:
    solids: list = field(default_factory=list)
    halos: list = field(default_factory=list)

    def __add__(self, other):
        return Scene(self.solids + other.solids, self.halos + other.halos)

    def within(self, rect):
        """What matters to a part of the window, highest first so that hidden solids cost little."""
        near = [solid for solid in self.solids if shadows.reach_of(solid).meets(rect)]
        return Scene(sorted(near, key=lambda solid: -solid.top),
                     [halo for halo in self.halos if halo.shape.bounds.grown(halo.reach).meets(rect)])


def photograph(scene, rect, scale=PIXELS_PER_POINT):
    """The RGBA picture of a part of the window, transparent where the scene has nothing."""
    width, height = rect.size(scale)
    pixels = np.zeros((4, height, width), np.float32)
    for top in range(0, height, TILE_PIXELS):
        for left in range(0, width, TILE_PIXELS):
            tile = pixels[:, top:top + TILE_PIXELS, left:left + TILE_PIXELS]
            area = Rect(rect.x + left / scale, rect.y + top / scale, tile.shape[2] / scale, tile.shape[1] / scale)
            tile[:] = _tile(scene.within(area.grown(1)), area, scale)
    pixels[:3] /= np.maximum(pixels[3], 1e-6)
    return Image.fromarray(np.rint(np.moveaxis(pixels, 0, 2).clip(0, 1) * 255).astype(np.uint8))


def _tile(scene, area, scale):
    # The border of one pixel lets edges be found alike wherever the picture is cut.
    width, height = area.size(scale)
    rows, columns = np.mgrid[-1:height + 1, -1:width + 1]
    x, y = area.x + (columns + 0.5) / scale, area.y + (rows + 0.5) / scale
    pixels = _sample(scene, x, y)
    contrast = ndimage.morphological_gradient(pixels, size=(1, 3, 3)).max(axis=0)
    edges = contrast > EDGE_CONTRAST
    if edges.any():
        dx, dy = _EDGE_OFFSETS / scale
        pixels[:, edges] = _sample(scene, x[edges, None] + dx, y[edges, None] + dy).mean(axis=2)
    return pixels[:, 1:-1, 1:-1]


def _sample(scene, window_x, window_y):
    """Premultiplied display colour and coverage at points of the window."""
    shape = window_x.shape
    x, window_y = window_x.ravel().astype(np.float32), window_y.ravel().astype(np.float32)
    owner, z = _nearest(scene.solids, x, window_y)
    points = np.array([x, window_y + TILT * z, z])
    seen = [(solid, np.flatnonzero(owner == number)) for number, solid in enumerate(scene.solids)]
    seen = [(solid, samples) for solid, samples in seen if samples.size]

    normals = np.zeros_like(points)
    for solid, samples in seen:
        normals[:, samples] = _normal(solid, points[:, samples])
    key, room = shadows.light_reaching(scene.solids, owner, *(points + SHADOW_BIAS * normals))

    light = np.zeros_like(points)
    for solid, samples in seen:
        hit = Hit(*points[:, samples], normals[:, samples])
        light[:, samples] = studio.shade(hit, solid.material(hit), key[samples], room[samples])
    for halo in scene.halos:
        light += halo.light * smoothstep(halo.reach, -halo.reach, halo.shape.distance(x, window_y)) ** 2
    covered = owner != NOTHING
    return np.vstack([studio.develop(light) * covered, covered]).reshape(4, *shape)


def _nearest(solids, x, window_y):
    """Which solid each ray meets first, and at what height."""
    owner = np.full(x.shape, NOTHING)
    height = np.full_like(x, shadows.LOWEST_GROUND)
    for number, solid in enumerate(solids):
        if not solid.visible:
            continue
        bounds = solid.window_bounds
        rays = np.flatnonzero((height < solid.top) & (x >= bounds.x) & (x <= bounds.right)
                              & (window_y >= bounds.y) & (window_y <= bounds.bottom))
        z = np.full(rays.shape, solid.top, np.float32)
        while rays.size:
            distance = solid.distance(x[rays], window_y[rays] + TILT * z, z)
            touching = distance < TOUCH
            owner[rays[touching]] = number
            height[rays[touching]] = (z - distance)[touching]
            z = z - np.maximum(distance * 0.95, SHORTEST_STEP)
            going = ~touching & (z > np.maximum(height[rays], solid.base))
            rays, z = rays[going], z[going]
    return owner, height


def _normal(solid, points):
    step = 0.04
    here = solid.distance(*points)
    return unit(*(solid.distance(*(points + step * axis[:, None])) - here for axis in np.eye(3, dtype=np.float32)))
