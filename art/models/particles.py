"""White particle textures for the effects to tint."""
import numpy
from PIL import Image

from kit import asset_path

SIZE = 128
Y, X = (numpy.mgrid[0:SIZE, 0:SIZE] + 0.5) / SIZE * 2 - 1
RADIUS, ANGLE = numpy.hypot(X, Y), numpy.arctan2(X, -Y)


def inside(distance):
    """Coverage of the region where a signed distance is negative."""
    return numpy.clip(0.5 - distance * SIZE / 2, 0, 1)


def cloud(grow=0.0, shift=0.0):
    lobes = [(0, 0, 0.6)] + [(0.52 * numpy.sin(a), 0.52 * numpy.cos(a), 0.37 + 0.04 * numpy.sin(3 * a)) for a in numpy.arange(6) * 1.05]
    return numpy.min([numpy.hypot(X - x + shift, Y - y + shift) - size - grow for x, y, size in lobes], axis=0)


def star(points, outer, inner):
    half = numpy.pi / points
    folded = abs((ANGLE + half) % (2 * half) - half)
    along, across = RADIUS * numpy.cos(folded) - outer, RADIUS * numpy.sin(folded)
    edge = numpy.array([inner * numpy.cos(half) - outer, inner * numpy.sin(half)])
    nearest = numpy.clip((along * edge[0] + across * edge[1]) / edge.dot(edge), 0, 1)
    return numpy.hypot(along - nearest * edge[0], across - nearest * edge[1]) * numpy.sign(along * edge[1] - across * edge[0])


GLOW = numpy.clip(1 - RADIUS, 0, 1)
# name: (coverage, brightness)
TEXTURES = {
    "puff": (inside(cloud()), 0.86 + 0.14 * inside(cloud(-0.06, 0.1) / 4)),
    "dot": (inside(RADIUS - 0.9), 1),
    "glow": (GLOW**2 * (3 - 2 * GLOW), 1),
    "ring": (inside(abs(RADIUS - 0.88) - 0.07), 1),
    "star": (inside(star(5, 0.82, 0.4) - 0.12), 0.8 + 0.2 * inside(star(5, 0.82, 0.4))),
    "sparkle": (numpy.maximum(inside((abs(X) ** 0.55 + abs(Y) ** 0.55 - 0.97) / 2), GLOW**3), 1),
    "flash": (numpy.maximum(inside(star(10, 0.95, 0.42)) * numpy.minimum(1, GLOW * 2.5), GLOW), 1),
    "rays": (numpy.clip(numpy.cos(ANGLE * 10) * 4 + 0.5, 0, 1) * GLOW, 1),
    "shard": (inside(numpy.hypot(X, numpy.maximum(abs(Y) - 0.7, 0)) - 0.18), 0.8 + 0.2 * (X < 0.04)),
}

if __name__ == "__main__":
    for name, (coverage, brightness) in TEXTURES.items():
        grey = numpy.ones_like(coverage) * brightness
        pixels = (numpy.dstack([grey, grey, grey, coverage]) * 255).astype("uint8")
        Image.fromarray(pixels).save(asset_path(f"textures/particles/{name}.png"), optimize=True)
