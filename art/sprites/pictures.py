"""The logo, the backdrops, the window icon and the covers of the maker's other games."""

import random

import numpy as np

from catalogue import sprite
from paint import BLUE, BLUSH, CARTON, CREAM, GREEN, INK, ORANGE, PAPER, PINK, PURPLE, RED, SNOW, TEAL, WHITE, WOOD
from paint import YELLOW, Sheet
from shapes import Shape, join, polar


def from_centre(s):
    """Each sample's distance from the middle, 1 at the middle of an edge."""
    y, x = np.meshgrid(*(np.linspace(-1, 1, count, dtype=np.float32) for count in s.samples), indexing="ij")
    return np.hypot(x, y)


def rays(s, x, y, count):
    reach = s.width + s.height
    wedges = ((*polar(x, y, reach, i * 360 / count), *polar(x, y, reach, (i + 0.5) * 360 / count)) for i in range(count))
    return s.path("".join("M%f %f L%f %f L%f %fZ" % (x, y, *wedge) for wedge in wedges))


@sprite(alone=True)
def sunburst():
    s = Sheet(500, 500)
    falloff = np.clip(1 - from_centre(s), 0, 1)
    s.fill(rays(s, 250, 250, 12).blur(0.8) & Shape(s, np.minimum(falloff * 1.5, 1)), WHITE, alpha=0.8)
    s.fill(Shape(s, falloff**2), WHITE)
    return s


@sprite(alone=True)
def vignette():
    s = Sheet(120, 120)
    s.fill(Shape(s, np.clip((from_centre(s) - 0.55) / 0.8, 0, 1) ** 1.6), WHITE)
    return s


def otter_in_a_box(s):
    """Fills a square of 100 units."""
    for x in (24, 76):
        s.solid(s.oval(x, 30, 8), WOOD)
        s.fill(s.oval(x, 30, 4), CREAM)
    s.solid(s.oval(50, 48, 31, 26), WOOD)
    s.fill(s.oval(27, 55, 4.5, 3) | s.oval(73, 55, 4.5, 3), BLUSH)
    s.eyes(50, 45, 13, 6.8, glance=0.7)
    s.fill(s.oval(50, 58, 11.5, 8), CREAM)
    s.fill(s.oval(50, 54.5, 4, 2.8) | s.arc(47, 58, 3, 10, 150, 1.3) | s.arc(53, 58, 3, 30, 170, 1.3), INK)
    s.solid(s.path("M16 18 L74 6 L79 20 L19 32Z").soften(2), CARTON)
    s.fill(s.path("M40 13 L50 11 L54 25 L44 27Z"), "FFE3A8")
    s.solid(s.box(14, 68, 72, 30, 4), CARTON)
    s.fill(s.box(44, 68, 12, 28), "FFE3A8")
    for x in (27, 73):
        s.solid(s.oval(x, 69, 7.5, 5.5), WOOD)


def reed(s, x, y, height, lean, line):
    top = (x + lean, y - height)
    leaves = [f"M{x} {y} C{x + way * 4} {y - height * 0.4} {x + way * 20} {y - height * 0.55} {x + way * height * 0.24} "
              f"{y - height * 0.66} C{x + way * 44} {y - height * 0.4} {x + way * 34} {y - 40} {x + way * 18} {y}Z" for way in (-1, 1)]
    stem = s.path(f"M{x} {y} C{x} {y - height / 2} {x + lean * 0.6} {y - height * 0.8} {top[0] + lean * 0.14} {top[1] - 24}", 11)
    s.solid(stem | s.path("".join(leaves)), GREEN, line, 0)
    s.solid(s.path(f"M{x + lean * 0.56} {y - height * 0.76} L{top[0] - lean * 0.04} {top[1] + 14}", 36), WOOD, line, 8)


@sprite(alone=True)
def logo():
    s = Sheet(940, 660, line=11, bevel=13)
    for x, height, lean in ((160, 340, -56), (200, 280, -20), (790, 350, 46), (755, 270, 12)):
        reed(s, x, 440, height, lean, 8)
    letters = [("F", 322, 235, -8, YELLOW), ("e", 468, 268, 3, YELLOW), ("n", 636, 270, 8, YELLOW),
               ("L", 165, 455, -7, TEAL), ("o", 335, 484, 0, TEAL), ("w", 550, 486, -3, TEAL), ("e", 760, 478, 8, TEAL)]
    shapes = []
    for letter, x, y, turn, _ in letters:
        s.place(x, y, turn=turn)
        shapes.append(s.text(letter, 0, 0, 250, 0.06 if letter == "e" else 0.12))
    s.place()
    plate = join(shapes).grow(52).grow(-26) | s.box(240, 290, 460, 200) | s.box(110, 420, 200, 100)
    s.fill(plate | plate.move(0, 16), INK)
    for shape, (*_, tone) in zip(shapes, letters):
        s.fill(shape.move(0, 14) | shape.move(0, 7), tone.dark)
        s.solid(shape, tone, line=0, bevel=0)
        s.fill(shape - shape.move(0, 8), WHITE, alpha=0.65)
    s.fill(s.oval(335, 485, 54), INK)  # Somebody hides in the "o".
    s.eyes(335, 484, 23, 21, glance=1)
    s.behind(s.painted().grow(13), CREAM)
    s.shadow(14, 0.25)
    return s


def cloud(s, x, y, size):
    puffs = s.oval(x, y, size) | s.oval(x - size, y + size * 0.35, size * 0.65) | s.oval(x + size, y + size * 0.3, size * 0.7)
    s.fill(puffs | s.box(x - size * 1.9, y + size * 0.4, size * 3.9, size * 0.7, size * 0.35), WHITE, "E3F8FF", 0.9)


def lily_pad(s, x, y, size):
    s.fill(s.oval(x, y + size * 0.1, size * 1.2, size * 0.48), WHITE, alpha=0.25)
    notch = s.path(f"M{x} {y} L{x + size * 1.2} {y + size * 0.1} L{x + size} {y + size * 0.45}Z")
    s.solid(s.oval(x, y, size, size * 0.38) - notch, GREEN, 0, size * 0.08)


@sprite(alone=True)
def backdrop_marsh():
    """Square enough for 3:4; narrower screens crop its sides."""
    s = Sheet(1440, 1920, zoom=0.6)
    s.fill(s.box(0, 0, 1440, 1150), "59BDF5", "DFFBEA")
    s.fill(rays(s, 720, 1080, 14) & s.box(0, 0, 1440, 1150), WHITE, alpha=0.11)
    for place in ((270, 170, 70), (1160, 300, 84), (180, 860, 56), (1200, 850, 48), (790, 90, 40)):
        cloud(s, *place)
    s.fill(s.path("M0 1020 C200 900 420 960 640 1040 C900 930 1200 900 1440 1010 L1440 1200 L0 1200Z"), "A6E6B4", "8ADBA8")
    chance = random.Random(4)
    s.fill(join(s.oval(x, 1130, chance.uniform(55, 105)) for x in range(0, 1500, 95)), "74D27F", "3BA872")
    s.fill(s.box(0, 1140, 1440, 780), "8CEBDD", "189FB5")
    for _ in range(26):
        x, y = chance.uniform(0, 1400), chance.uniform(1170, 1900)
        s.fill(s.path(f"M{x} {y} L{x + chance.uniform(40, 130)} {y}", 9), WHITE, alpha=0.25)
    for place in ((330, 1230, 66), (1110, 1270, 78), (1010, 1500, 60), (420, 1530, 70), (800, 1830, 96)):
        lily_pad(s, *place)
    s.solid(join(s.oval(*polar(1100, 1262, 30, angle), 30, 14, angle) for angle in range(-170, 0, 40)), PINK, 0, 5)
    s.fill(s.oval(1100, 1255, 14, 11), YELLOW.light)
    lily_pad(s, 720, 1400, 270)
    s.line, s.bevel = 7, 9
    s.place(720, 1430, scale=4.2, pivot=(50, 98))
    otter_in_a_box(s)
    s.place()
    for x, height, lean in ((60, 700, 40), (190, 560, 50), (290, 380, 40), (1380, 720, -40), (1260, 590, -56), (1150, 370, -30)):
        reed(s, x, 1930, height, lean, 0)
    return s


@sprite(alone=True)
def backdrop_paws():
    """Pale, to be tinted behind full-screen pages."""
    s = Sheet(1440, 1920, zoom=0.5)
    s.fill(s.everything(), "F2F2F2", "C4C4D2")
    for row in range(9):
        prints = []
        for column in range(6):
            s.place(column * 280 + row % 2 * 140 - 50, row * 240, turn=-25 if (row + column) % 2 else 20)
            prints += [s.oval(*polar(0, 8, 44, angle), 12, 15, angle + 90) for angle in (-152, -111, -69, -28)]
            prints.append(s.path("M0 -12 C24 -12 54 42 18 42 C6 38 -6 38 -18 42 C-54 42 -24 -12 0 -12Z"))
        s.fill(join(prints), WHITE, alpha=0.5)
    return s


def cover(top, bottom, draw, zoom=5):
    """A rounded tile with a burst of light behind its hero."""
    s = Sheet(100, 100, zoom, line=1.8, bevel=2.6)
    s.fill(s.everything(), top, bottom)
    s.fill(rays(s, 50, 55, 10), WHITE, alpha=0.14)
    draw(s)
    s.place()
    tile = s.box(2, 2, 96, 96, 21)
    s.keep(tile)
    s.behind(tile.grow(1.8), INK)
    return s


@sprite(alone=True)
def window_icon():
    def draw(s):
        s.place(50, 102, pivot=(50, 98))
        otter_in_a_box(s)

    return cover(TEAL.light, TEAL.base, draw, 2.56)


@sprite(alone=True)
def game_kettleburr():
    def draw(s):
        s.fill(s.oval(50, 88, 32, 5), INK, alpha=0.2)
        s.solid(s.oval(17, 25, 7) | s.oval(25, 18, 8) | s.oval(14, 16, 5), SNOW, 0)
        s.solid(s.arc(56, 44, 21, 180, 360, 5), WOOD)
        s.solid(s.path("M32 74 C14 70 18 52 9 42 L19 38 C26 46 24 54 36 56Z").soften(1.5), RED)
        s.solid(s.oval(56, 35, 4.5), YELLOW)
        s.solid(s.oval(56, 44, 15, 7), PAPER)
        s.solid(s.path("M56 43 C88 43 94 86 76 87 L36 87 C18 86 24 43 56 43Z"), RED, bevel=4)
        s.gleam(s.oval(39, 54, 5, 2.3, -48))
        s.face(56, 64, 36)
        for x, y, size in ((86, 22, 9), (88, 44, 5.5), (12, 80, 6)):
            s.solid(s.star(x, y, size, size * 0.66, 9).soften(0.5), GREEN, 1.2, 1)

    return cover(YELLOW.light, ORANGE.light, draw)


@sprite(alone=True)
def game_mossvelt():
    def draw(s):
        s.solid(join(s.oval(x, 98, 15) for x in range(0, 110, 17)), GREEN)
        stalks = s.path("M73 52 L68 34 M81 52 L87 35", 3) | s.oval(68, 33, 3.5) | s.oval(87, 34, 3.5)
        s.solid(s.path("M8 85 C24 74 50 74 63 68 C58 40 96 40 92 66 C90 82 80 86 66 86Z").soften(1.5) | stalks, PAPER)
        shell = s.oval(39, 55, 25)
        s.solid(shell, ORANGE, bevel=3.5)
        s.fill(s.path("M39 58 C32 58 33 49 41 49 C53 50 52 68 38 68 C20 67 21 42 40 40", 2.6), ORANGE.dark)
        s.solid(s.box(35, 18, 6, 14, 2), PAPER)
        s.solid(s.oval(38, 21, 11, 10) & s.box(0, 0, 100, 22), RED, bevel=1)
        s.fill(s.oval(34, 16, 2) | s.oval(42, 17, 1.6), WHITE)
        s.solid(join(s.oval(*polar(39, 55, 22, angle), 6.5) for angle in range(-160, -20, 22)), GREEN)
        s.face(77, 60, 22)

    return cover("C9F7E0", TEAL.base, draw)


@sprite(alone=True)
def game_brindlewick():
    def draw(s):
        s.fill(s.oval(50, 28, 20).blur(7), YELLOW.light, alpha=0.8)
        for x, y, size in ((17, 24, 7), (84, 32, 6), (14, 58, 4), (76, 13, 3.5), (88, 58, 3)):
            s.fill(s.star(x, y, size, size * 0.45).soften(0.6), YELLOW.light)
        s.solid(s.arc(81, 77, 7, 0, 360, 3.5), BLUE, bevel=1)
        s.solid(s.oval(50, 84, 32, 8), BLUE)
        s.solid(s.box(31, 43, 38, 42, 7), PAPER)
        s.solid(s.box(29, 41, 42, 9, 4.5) | s.path("M34 46 L34 57 M44 46 L44 51 M65 46 L65 54", 6), PINK, 1.4, 1.5)
        s.solid(s.path("M52 8 C54 18 63 22 61 31 C58 42 41 42 39 31 C38 22 49 18 52 8Z"), ORANGE, bevel=0)
        s.fill(s.path("M51 20 C58 30 56 36 50 36 C44 36 43 29 51 20Z"), YELLOW.light, WHITE)
        s.face(50, 66, 29)

    return cover(PURPLE.dark, PURPLE.base, draw)
