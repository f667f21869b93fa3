"""The cast's expressions. Each texture has the two eyes side by side on top and the mouth below."""
import math
from dataclasses import dataclass

import cairo
import numpy
from PIL import Image, ImageFilter

from kit import asset_path
from kit.palette import AMBER, BERRY, INK, PINK, PLUM, WHITE, srgb

SIZE = 256
LEFT_EYE, RIGHT_EYE, MOUTH = (0, 0, 0.5, 0.5), (0.5, 0, 1, 0.5), (0, 0.5, 1, 1)


@dataclass
class Face:
    mouth: str
    eyes: tuple = ("open", "open")
    gaze: tuple = (0, 0)  # Right and down, as the viewer sees it.
    pupil: float = 1
    lid: float = 0  # How much of the eye the upper lid hides.
    slant: float = 0  # Positive is cross, negative worried.


FACES = {
    "idle": Face("smile"),
    "happy": Face("grin", pupil=1.1),
    "laughter": Face("laugh", ("glad", "glad")),
    "eyes_closed": Face("smile", ("shut", "shut")),
    "eyes_left": Face("small", gaze=(1, 0), pupil=0.85),
    "eyes_right": Face("small", gaze=(-1, 0), pupil=0.85),
    "eyes_up": Face("round", gaze=(0, -1), pupil=0.85),
    "eyes_down": Face("small", gaze=(0, 1), pupil=0.9, lid=0.25),
    "angry": Face("frown", lid=0.25, slant=0.45, pupil=0.9),
    "anxiety": Face("wobble", pupil=0.75, lid=0.1, slant=-0.3),
    "fear": Face("gasp", pupil=0.5, slant=-0.3),
    "sad": Face("frown", gaze=(0, 0.5), lid=0.22, slant=-0.45, pupil=1.1),
    "flirty1": Face("grin", ("open", "squeezed")),
    "irritation_effort": Face("gasp", ("squeezed", "squeezed")),
    "love_shy": Face("smile", ("starry", "starry"), pupil=1.15),
}


def texture(name):
    return f"textures/faces/{name}.png"


def oval(pen, x, y, width, height):
    pen.save()
    pen.translate(x, y)
    pen.scale(width, height)
    pen.new_sub_path()
    pen.arc(0, 0, 1, 0, 2 * math.pi)
    pen.restore()


def fill(pen, colour):
    pen.set_source_rgb(*srgb(colour))
    pen.fill()


def stroke(pen, width):
    pen.set_source_rgb(*srgb(INK))
    pen.set_line_width(width)
    pen.stroke()


def bow(pen, left, right, y, sag, tilt=0.0):
    pen.move_to(left, y - tilt)
    third = (right - left) / 4
    pen.curve_to(left + third, y + sag - tilt / 2, right - third, y + sag + tilt / 2, right, y + tilt)


def draw_open_eye(pen, face, inward, starry):
    lid = -0.52 + face.lid * 1.3
    slope = face.slant * inward if face.lid else 0
    pen.save()
    pen.move_to(-1, lid - slope - 0.04)
    for point in ((1, lid + slope - 0.04), (1, 1), (-1, 1)):
        pen.line_to(*point)
    pen.clip()
    for colour, grow in ((INK, 0.045), (WHITE, 0)):
        oval(pen, 0, 0.17 - grow / 2, 0.56 + grow, 0.66 + grow)
        fill(pen, colour)
    oval(pen, 0, 0.16, 0.59, 0.69)
    pen.clip()
    x, y, size = 0.06 * inward + 0.2 * face.gaze[0], 0.19 + 0.22 * face.gaze[1], face.pupil
    for colour, dx, dy, width, height in ((INK, 0, 0, 0.42, 0.51), (PLUM, 0, 0.22, 0.28, 0.21), (INK, 0, 0, 0.27, 0.3)):
        oval(pen, x + dx * size, y + dy * size, width * size, height * size)
        fill(pen, colour)
    if starry:
        for i in range(8):
            radius = 0.14 if i % 2 else 0.4
            pen.line_to(x + radius * math.sin(i * math.pi / 4), y + radius * math.cos(i * math.pi / 4))
        fill(pen, AMBER)
    oval(pen, x + 0.15 * size, y - 0.22 * size, 0.15 * size, 0.16 * size)
    oval(pen, x - 0.17 * size, y + 0.2 * size, 0.06 * size, 0.06 * size)
    fill(pen, WHITE)
    if face.lid:
        bow(pen, -1, 1, lid, 0, slope)
        stroke(pen, 0.16)
    pen.restore()


def draw_eye(pen, face, kind, inward):
    if kind == "squeezed":
        for x, y in ((-0.42, -0.12), (0.42, 0.22), (-0.42, 0.5)):
            pen.line_to(x * inward, y)
    elif kind == "glad":
        bow(pen, -0.5, 0.5, 0.38, -0.65)
    elif kind == "shut":
        bow(pen, -0.5, 0.5, 0.25, 0.36)
    else:
        draw_open_eye(pen, face, inward, kind == "starry")
    stroke(pen, 0.17)
    bow(pen, -0.28 - 0.1 * inward, 0.28 - 0.1 * inward, -0.73 + face.lid * 0.6, -0.11, face.slant * inward * 0.35)
    stroke(pen, 0.11)


def draw_mouth(pen, kind):
    if kind in ("grin", "laugh", "round", "gasp"):
        if kind in ("round", "gasp"):
            oval(pen, 0, 0, *((0.3, 0.36) if kind == "round" else (0.52, 0.66)))
        else:
            width, depth = (0.85, 0.95) if kind == "grin" else (1.0, 1.25)
            bow(pen, -width, width, -0.55, 0.15)
            pen.curve_to(width * 0.85, depth * 0.8, -width * 0.85, depth * 0.8, -width, -0.55)
        outline = pen.copy_path()
        pen.save()
        pen.clip()
        oval(pen, 0, 0, 2, 2)
        fill(pen, BERRY)
        oval(pen, 0, 0.5, 0.55, 0.45)
        fill(pen, PINK)
        pen.restore()
        pen.append_path(outline)
    elif kind == "smile":
        bow(pen, -0.85, 0, -0.42, 0.5, -0.04)
        bow(pen, 0, 0.85, -0.42, 0.5, 0.04)
    elif kind == "wobble":
        for i in range(4):
            bow(pen, -0.8 + 0.4 * i, -0.4 + 0.4 * i, -0.15, 0.2 * (-1) ** i)
    else:
        bow(pen, -0.5, 0.5, *((-0.3, 0.3) if kind == "small" else (0.05, -0.45)))
    stroke(pen, 0.17)


def bled(image):
    """Spreads colour under the clear pixels, so that filtering leaves no dark or pale fringe."""
    spread = numpy.dstack([band.filter(ImageFilter.GaussianBlur(6)) for band in image.convert("RGBa").split()])
    pixels = numpy.array(image)
    clear = pixels[..., 3] == 0
    near = numpy.minimum(255, spread[..., :3] * 255.0 / numpy.maximum(spread[..., 3:], 1))
    pixels[clear, :3] = numpy.where(spread[..., 3:] > 8, near // 16 * 16, numpy.array(srgb(INK)) * 255)[clear]
    return Image.fromarray(pixels)


def draw(face):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, SIZE, SIZE)

    def pen_at(x, y):
        pen = cairo.Context(surface)
        pen.scale(SIZE / 4, SIZE / 4)
        pen.translate(x, y)
        pen.set_line_cap(cairo.LINE_CAP_ROUND)
        pen.set_line_join(cairo.LINE_JOIN_ROUND)
        return pen

    draw_eye(pen_at(1, 1), face, face.eyes[0], 1)
    draw_eye(pen_at(3, 1), face, face.eyes[1], -1)
    draw_mouth(pen_at(2, 3), face.mouth)
    return bled(Image.frombuffer("RGBA", (SIZE, SIZE), bytes(surface.get_data()), "raw", "BGRa", 0, 1))


def save_all():
    for name, face in FACES.items():
        draw(face).save(asset_path(texture(name)), optimize=True)
