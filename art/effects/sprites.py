"""Draws the particle sprites. They are white, or nearly so, and take their colour from the effect."""
import numpy
from PIL import Image

from kit import asset_path

SIZE = 256
SHADE = numpy.array([0.80, 0.78, 0.92])
Y, X = numpy.mgrid[1 : -1 : SIZE * 1j, -1 : 1 : SIZE * 1j]
RADIUS, ANGLE = numpy.hypot(X, Y), numpy.arctan2(X, Y)


def inside(distance, softness=3 / SIZE):
    """Coverage of a shape, from the signed distance to its edge."""
    return numpy.clip(0.5 - distance / (2 * softness), 0, 1)


def discs(*circles, shift=(0, 0)):
    return numpy.min([numpy.hypot(X - x - shift[0], Y - y - shift[1]) - r for x, y, r in circles], axis=0)


def star_distance(points, outer, inner):
    wedge = numpy.pi / points
    folded = numpy.abs((ANGLE + wedge) % (2 * wedge) - wedge)
    x, y = RADIUS * numpy.sin(folded), RADIUS * numpy.cos(folded) - outer
    edge_x, edge_y = inner * numpy.sin(wedge), inner * numpy.cos(wedge) - outer
    along = numpy.clip((x * edge_x + y * edge_y) / (edge_x**2 + edge_y**2), 0, 1)
    return numpy.hypot(x - along * edge_x, y - along * edge_y) * numpy.sign(edge_x * y - edge_y * x)


def cloud():
    lumps = [(0, 0, 0.62), (-0.45, -0.2, 0.44), (0.47, -0.17, 0.45), (-0.27, 0.42, 0.43), (0.3, 0.42, 0.4), (0, -0.5, 0.42)]
    return inside(discs(*lumps)), 1 - inside(discs(*lumps, shift=(-0.08, 0.2)), 0.07), SHADE


def ring():
    wash = 0.3 * RADIUS**4 * inside(RADIUS - 0.92)
    return numpy.maximum(inside(numpy.abs(RADIUS - 0.92) - 0.05), wash), 0, SHADE


def glow():
    return numpy.clip(1 - RADIUS**2, 0, 1) ** 3, 0, SHADE


def star():
    distance = star_distance(5, 0.8, 0.4) - 0.16
    return inside(distance), 1 - inside(distance + 0.13), numpy.array([0.92, 0.62, 0.3])


def sparkle():
    return numpy.maximum(inside(abs(X) ** 0.6 + abs(Y) ** 0.6 - 0.96, 0.03), 0.45 * glow()[0] ** 2), 0, SHADE


def rays():
    return inside(0.1 - numpy.cos(ANGLE * 10), 0.35) * numpy.clip(1 - RADIUS, 0, 1) ** 0.8, 0, SHADE


def bar():
    distance = numpy.hypot(X, numpy.maximum(abs(Y) - 0.72, 0)) - 0.17
    return inside(distance), inside(0.03 - X, 0.04), SHADE * 0.85


def save(draw):
    alpha, shaded, shade = draw()
    colour = 1 + (shade - 1) * numpy.broadcast_to(shaded, alpha.shape)[..., None]
    pixels = numpy.dstack([colour, alpha]) * 255
    Image.fromarray(pixels.round().astype("uint8")).save(asset_path(f"textures/effects/{draw.__name__}.png"), optimize=True)


if __name__ == "__main__":
    for sprite in (cloud, ring, glow, star, sparkle, rays, bar):
        save(sprite)
