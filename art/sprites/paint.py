"""The palette, and the one way in which every sprite is inked and shaded."""

from dataclasses import dataclass

import numpy as np
from PIL import Image

from shapes import Shape, Stencils

INK = "2B2440"
WHITE = "FFFFFF"
CREAM = "FFF3DC"
BLUSH = "FF9C9C"


@dataclass(frozen=True)
class Tone:
    light: str
    base: str
    dark: str


GREEN = Tone("9BEA5C", "52C541", "2C8F3C")
YELLOW = Tone("FFE566", "FFB930", "DB7F1C")
ORANGE = Tone("FFAA5C", "F7793B", "C24E2B")
RED = Tone("FF8A80", "EF4F4F", "B32F48")
PINK = Tone("FFB1C8", "FF6B9B", "C9437A")
PURPLE = Tone("C5A3FF", "9466F0", "6441BD")
BLUE = Tone("7CCBFF", "4C8DF6", "3159C4")
TEAL = Tone("6BE8D0", "18B6A8", "11808A")
PAPER = Tone("FFFDF5", "FFF0D4", "E8C496")
SNOW = Tone("FFFFFF", "FFFFFF", "D9D5EE")
MUTED = Tone("CFC9E0", "ABA3C6", "7E759E")
NIGHT = Tone("675C8F", "4A4070", "352D54")
WOOD = Tone("D9934F", "B9743F", "874A30")
CARTON = Tone("F2C382", "DDA35F", "B57A43")
HERON = Tone("B9CDE6", "8FA9C9", "667FA8")

SUPERSAMPLING = 2


def rgb(code):
    return np.array([int(code[i : i + 2], 16) / 255 for i in (0, 2, 4)], np.float32)


class Sheet(Stencils):
    """A sprite being painted. `zoom` is pixels a unit; `line` and `bevel` are the usual ink and shading widths."""

    def __init__(self, width, height, zoom=1, line=6, bevel=6):
        super().__init__(width, height, zoom * SUPERSAMPLING)
        self.line = line
        self.bevel = bevel
        self._pixels = np.zeros((*self.samples, 4), np.float32)  # Premultiplied.

    def fill(self, shape, top, bottom=None, alpha=1):
        """Flat colour, or a gradient over the shape's own height."""
        rows = np.flatnonzero(shape.cover.any(axis=1))
        if rows.size == 0:
            return
        span = slice(rows[0], rows[-1] + 1)
        blend = np.linspace(0, 1, span.stop - span.start, dtype=np.float32)[:, None, None]
        colour = np.append(rgb(top), 1) * (1 - blend) + np.append(rgb(bottom or top), 1) * blend
        cover = shape.cover[span, :, None] * alpha
        self._pixels[span] += (colour - self._pixels[span]) * cover

    def solid(self, shape, tone, line=None, bevel=None):
        """An inked shape lit from above."""
        line = self.line if line is None else line
        bevel = self.bevel if bevel is None else bevel
        if line:
            self.fill(shape.grow(line), INK)
        self.fill(shape, tone.light, tone.base)
        self.fill(shape - shape.move(0, -bevel), tone.dark)
        self.fill(shape - shape.move(0, bevel * 0.6), WHITE, alpha=0.45)

    def gleam(self, shape):
        self.fill(shape, WHITE, alpha=0.8)

    def painted(self):
        return Shape(self, self._pixels[..., 3].copy())

    def behind(self, shape, colour, alpha=1):
        cover = shape.cover[..., None] * alpha * (1 - self._pixels[..., 3:])
        self._pixels += np.append(rgb(colour), 1).astype(np.float32) * cover

    def drop(self, depth):
        """Thickens the ink under everything painted, so that it stands off its background."""
        self.behind(self.painted().move(0, depth), INK)

    def shadow(self, depth, alpha=0.28):
        self.behind(self.painted().move(0, depth), INK, alpha)

    def keep(self, shape):
        self._pixels *= shape.cover[..., None]

    def eyes(self, x, y, apart, size, glance=0):
        for side in (-1, 1):
            centre = x + side * apart
            self.fill(self.oval(centre, y, size, size * 1.18), WHITE)
            self.fill(self.oval(centre + glance * size * 0.25, y + size * 0.08, size * 0.68, size * 0.84), INK)
            self.fill(self.oval(centre + (glance * 0.25 + 0.22) * size, y - size * 0.26, size * 0.25), WHITE)

    def face(self, x, y, size):
        """Eyes, cheeks and a smile about `size` units wide."""
        for side in (-1, 1):
            self.fill(self.oval(x + side * size * 0.46, y + size * 0.25, size * 0.12, size * 0.08), BLUSH)
        self.eyes(x, y, size * 0.28, size * 0.15)
        self.fill(self.arc(x, y + size * 0.17, size * 0.13, 20, 160, size * 0.06), INK)

    def image(self):
        height, width = (count // SUPERSAMPLING for count in self.samples)
        blocks = self._pixels[: height * SUPERSAMPLING, : width * SUPERSAMPLING]
        pixels = blocks.reshape(height, SUPERSAMPLING, width, SUPERSAMPLING, 4).mean(axis=(1, 3))
        pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-4)
        return Image.fromarray((np.clip(pixels, 0, 1) * 255 + 0.5).astype(np.uint8), "RGBA")
