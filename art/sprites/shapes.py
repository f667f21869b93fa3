"""Flat shapes as coverage masks, which can be joined, cut, grown and moved before they are painted."""

import math
import re

import cairo
import numpy as np
from scipy import ndimage


class Shape:
    """Coverage from 0 to 1 for each sample of a sheet. `|` joins, `&` intersects and `-` cuts."""

    def __init__(self, sheet, cover):
        self.sheet = sheet
        self.cover = cover

    def __or__(self, other):
        return Shape(self.sheet, np.maximum(self.cover, other.cover))

    def __and__(self, other):
        return Shape(self.sheet, self.cover * other.cover)

    def __sub__(self, other):
        return Shape(self.sheet, self.cover * (1 - other.cover))

    def __invert__(self):
        return Shape(self.sheet, 1 - self.cover)

    def grow(self, amount):
        if amount < 0:
            return ~(~self).grow(-amount)
        distance = ndimage.distance_transform_edt(self.cover < 0.5)
        return self | Shape(self.sheet, np.clip(amount * self.sheet.density + 1 - distance, 0, 1).astype(np.float32))

    def soften(self, radius):
        """Rounds the outer corners."""
        return self.grow(-radius).grow(radius)

    def blur(self, radius):
        return Shape(self.sheet, ndimage.gaussian_filter(self.cover, radius * self.sheet.density))

    def move(self, x, y):
        steps = (round(y * self.sheet.density), round(x * self.sheet.density))
        return Shape(self.sheet, ndimage.shift(self.cover, steps, order=0))


class Stencils:
    """Cuts shapes on a sheet of `width` by `height` units, y downwards, with `density` samples a unit."""

    def __init__(self, width, height, density):
        self.width = width
        self.height = height
        self.density = density
        self.samples = (round(height * density), round(width * density))
        self._matrix = cairo.Matrix(xx=density, yy=density)

    def place(self, x=0, y=0, scale=1, turn=0, pivot=(0, 0)):
        """Puts `pivot` of all later shapes at (x, y), scaled and turned clockwise. No arguments: back to normal."""
        self._matrix = cairo.Matrix(xx=self.density, yy=self.density)
        self._matrix.translate(x, y)
        self._matrix.rotate(math.radians(turn))
        self._matrix.scale(scale, scale)
        self._matrix.translate(-pivot[0], -pivot[1])

    def _cut(self, trace, stroke=0):
        surface = cairo.ImageSurface(cairo.FORMAT_A8, self.samples[1], self.samples[0])
        pen = cairo.Context(surface)
        pen.set_matrix(self._matrix)
        trace(pen)
        if stroke:
            pen.set_line_width(stroke)
            pen.set_line_cap(cairo.LINE_CAP_ROUND)
            pen.set_line_join(cairo.LINE_JOIN_ROUND)
            pen.stroke()
        else:
            pen.fill()
        rows = np.frombuffer(surface.get_data(), np.uint8).reshape(self.samples[0], -1)
        return Shape(self, rows[:, : self.samples[1]].astype(np.float32) / 255)

    def everything(self):
        return Shape(self, np.ones(self.samples, np.float32))

    def box(self, x, y, width, height, radius=0):
        def trace(pen):
            left, top, right, bottom = x + radius, y + radius, x + width - radius, y + height - radius
            for quarter, corner in enumerate([(right, bottom), (left, bottom), (left, top), (right, top)]):
                pen.arc(*corner, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)

        return self._cut(trace)

    def oval(self, x, y, radius, radius_y=None, turn=0):
        def trace(pen):
            pen.translate(x, y)
            pen.rotate(math.radians(turn))
            pen.scale(radius, radius_y or radius)
            pen.arc(0, 0, 1, 0, math.tau)

        return self._cut(trace)

    def arc(self, x, y, radius, start, end, stroke):
        return self._cut(lambda pen: pen.arc(x, y, radius, math.radians(start), math.radians(end)), stroke)

    def path(self, commands, stroke=0):
        """Absolute M, L, C and Z commands as in SVG, filled, or stroked when `stroke` is a width."""

        def trace(pen):
            steps = {"M": pen.move_to, "L": pen.line_to, "C": pen.curve_to, "Z": pen.close_path}
            for command, numbers in re.findall(r"([MLCZ])([^MLCZ]*)", commands):
                steps[command](*map(float, numbers.split()))

        return self._cut(trace, stroke)

    def star(self, x, y, outer, inner, points=5):
        corners = [polar(x, y, inner if i % 2 else outer, i * 180 / points - 90) for i in range(points * 2)]
        return self.path("M" + "L".join(f"{cx} {cy}" for cx, cy in corners) + "Z")

    def text(self, words, x, y, size, weight=0.05):
        """Comfortaa Bold centred on (x, y), thickened by `weight` of its size."""

        def trace(pen):
            pen.select_font_face("Comfortaa", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
            pen.set_font_size(size)
            ink = pen.text_extents(words)
            pen.move_to(x - ink.x_bearing - ink.width / 2, y - ink.y_bearing - ink.height / 2)
            pen.text_path(words)

        return self._cut(trace) | self._cut(trace, size * weight)


def polar(x, y, radius, degrees):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def join(shapes):
    first, *rest = shapes
    for shape in rest:
        first |= shape
    return first
