"""Chunky icons, each drawn on a sheet 100 units square. Signs are white so that they suit a button of any colour."""

from functools import partial

from catalogue import add
from paint import BLUE, CARTON, CREAM, GREEN, INK, MUTED, NIGHT, ORANGE, PAPER, PINK, PURPLE, RED, SNOW, TEAL
from paint import WHITE, WOOD, YELLOW, Sheet, Tone
from shapes import join, polar


def drawn(draw, zoom=1.44):
    s = Sheet(100, 100, zoom, line=5, bevel=5)
    draw(s)
    s.drop(3)
    return s


def icon(draw):
    add(f"icon_{draw.__name__}", partial(drawn, draw))
    return draw


def large_icon(draw):
    """For those that are also shown as prizes."""
    add(f"icon_{draw.__name__}", partial(drawn, draw, 2.4))
    return draw


def speaker(s):
    return (s.box(9, 34, 26, 30, 6) | s.path("M22 40 L54 10 L54 88 L22 58Z").soften(4)).grow(1)


def notes(s):
    heads = s.oval(25, 73, 16, 13, -20) | s.oval(69, 65, 16, 13, -20)
    return heads | s.path("M35 70 L35 24 L79 15 L79 62", 11) | s.path("M35 32 L79 23", 15)


def waves(s):
    return s.oval(50, 78, 9) | s.arc(50, 80, 29, -132, -48, 12) | s.arc(50, 80, 53, -132, -48, 12)


SIGNS = {
    "play": lambda s: s.path("M22 4 L98 48 L22 92Z").soften(10),
    "check": lambda s: s.path("M19 52 L40 73 L81 25", 22),
    "close": lambda s: s.path("M25 23 L75 73 M75 23 L25 73", 23),
    "plus": lambda s: s.path("M50 19 L50 77 M21 48 L79 48", 23),
    "left": lambda s: s.path("M62 19 L31 48 L62 77", 23),
    "right": lambda s: s.path("M38 19 L69 48 L38 77", 23),
    "back": lambda s: s.path("M46 20 L18 48 L46 76 M22 48 L82 48", 20),
    "skip": lambda s: (s.path("M9 12 L58 48 L9 84Z").soften(6) | s.path("M48 12 L99 48 L48 84Z").soften(6)),
    "home": lambda s: (s.path("M50 4 L101 52 L-1 52Z").soften(6) | s.box(20, 40, 60, 47, 8)) - s.box(40, 58, 20, 40, 9),
    "restart": lambda s: s.arc(49, 50, 30, 25, 315, 17) | s.path("M92 8 L92 50 L50 44Z").soften(4),
    "settings": lambda s: join(
        [s.oval(50, 48, 31)] + [s.path("M50 48 L%f %f" % polar(50, 48, 32, a), 20) for a in range(30, 390, 60)]
    )
    - s.oval(50, 48, 15),
    "share": lambda s: s.path("M72 23 L26 48 L72 73", 10) | s.oval(73, 23, 15) | s.oval(25, 48, 16) | s.oval(73, 73, 15),
    "save": lambda s: s.path("M50 14 L50 44", 17)
    | s.path("M22 36 L78 36 L50 68Z").soften(4)
    | s.path("M15 66 L15 82 L85 82 L85 66", 13),
    "sound": lambda s: speaker(s) | s.arc(52, 49, 17, -40, 40, 8) | s.arc(52, 49, 35, -45, 45, 9),
    "music": notes,
    "vibration": lambda s: (s.box(31, 9, 38, 78, 10) - s.box(39, 19, 22, 50, 3))
    | s.path("M17 28 L10 38 L17 48 L10 58 L17 68 M83 28 L90 38 L83 48 L90 58 L83 68", 7),
    "levels": lambda s: join(s.box(x, y, 34, 34, 9) for x in (12, 54) for y in (10, 52)),
}
for name, cut in SIGNS.items():
    add(f"icon_{name}", partial(drawn, lambda s, cut=cut: s.solid(cut(s), SNOW)))


def struck_out(cut, s):
    s.solid(cut(s), SNOW)
    s.solid(s.path("M18 16 L82 80", 11), RED, bevel=3)


for name, cut in {"sound_off": SIGNS["sound"], "music_off": notes, "no_internet": waves}.items():
    add(f"icon_{name}", partial(drawn, partial(struck_out, cut)))


@large_icon
def coin(s):
    s.solid(s.oval(50, 48, 41), YELLOW, line=4.5)
    dish = s.oval(50, 47, 29)
    s.fill(dish, "F5A01F", YELLOW.base)
    s.fill(dish - dish.move(0, 3), YELLOW.dark)
    emblem = s.star(50, 48, 25, 12).soften(2.5)
    s.fill(emblem.move(0, 3), YELLOW.dark)
    s.fill(emblem, "FFF7B8", YELLOW.light)
    s.gleam(s.arc(50, 48, 35, 200, 240, 4))


@large_icon
def coins(s):
    for x, levels in ((62, range(70, 20, -12)), (33, range(78, 48, -12))):
        for y in levels:
            s.solid(s.oval(x, y, 25, 10) | s.oval(x, y - 7, 25, 10) | s.box(x - 25, y - 7, 50, 7), YELLOW, 3, 7)
        s.fill(s.oval(x, levels[-1] - 6, 15, 5), "F5A01F")


@large_icon
def key(s):
    s.place(50, 48, turn=-42, pivot=(50, 50))
    bow = s.oval(23, 50, 22) - s.oval(21, 50, 10)
    s.solid(bow | s.box(38, 43, 60, 14, 7) | s.box(68, 50, 10, 22, 4) | s.box(84, 50, 10, 25, 4), YELLOW, 4.5, 4)
    s.gleam(s.arc(23, 50, 16.5, 235, 290, 3.5))


@large_icon
def chest(s):
    s.solid(s.box(11, 46, 78, 41, 7), WOOD, 4.5)
    s.fill(s.path("M13 67 L87 67", 2), WOOD.dark)
    lid = s.box(8, 13, 84, 70, 23) & s.box(0, 0, 100, 47)
    s.solid(lid, WOOD, 4.5, 3)
    s.fill(s.path("M12 30 L88 30", 2), WOOD.dark, alpha=0.6)
    for x in (19, 69):
        s.solid(s.box(x, 12, 12, 75, 3), YELLOW, 2, 3)
    s.solid(s.box(7, 43, 86, 10, 4), YELLOW, 2.5, 3)
    s.solid(s.box(39, 38, 22, 27, 8), YELLOW, 3, 3)
    s.fill(s.oval(50, 48, 4.2) | s.path("M50 49 L50 56", 4), INK)


@icon
def hat(s):
    s.place(50, 50, turn=-10, pivot=(50, 50))
    s.solid(s.oval(50, 70, 42, 15), PURPLE)
    crown = s.path("M22 15 C35 8 65 8 78 15 L72 68 C60 75 40 75 28 68Z").soften(5)
    s.solid(crown, PURPLE, line=4, bevel=0)
    s.solid(crown & s.path("M20 55 C38 67 62 67 80 55", 16), YELLOW, line=0, bevel=3)
    s.gleam(s.path("M33 23 L35 42", 5))


@icon
def shop(s):
    s.solid(s.arc(50, 31, 17, 170, 370, 7), PAPER, bevel=2)
    s.solid(s.path("M19 31 L81 31 L89 88 L11 88Z").soften(8), PINK)
    s.fill(s.star(50, 59, 21, 10).soften(2), WHITE)


@icon
def lock(s):
    s.solid(s.arc(50, 32, 19, 180, 360, 11) | s.path("M31 32 L31 48 M69 32 L69 48", 11), MUTED, bevel=3)
    s.solid(s.box(16, 42, 68, 46, 13), YELLOW)
    s.fill(s.oval(50, 59, 7) | s.path("M50 60 L50 73", 7), INK)


@large_icon
def star(s):
    s.solid(s.star(50, 52, 52, 26).soften(6), YELLOW, 4.5)
    s.gleam(s.oval(43, 32, 7, 3.2, -58))


@icon
def heart(s):
    s.solid(s.path("M50 90 C-14 48 14 -8 50 26 C86 -8 114 48 50 90Z").soften(5), RED)
    s.gleam(s.oval(27, 31, 8, 4.5, -45))


@icon
def video(s):
    s.solid(s.box(8, 17, 84, 64, 14), SNOW)
    for x in (19, 81):
        s.fill(join(s.box(x - 4, y, 8, 9, 2.5) for y in (27, 43, 59)), INK)
    s.fill(s.path("M37 27 L72 47 L37 67Z").soften(4), PURPLE.base)


@large_icon
def camera(s):
    s.solid(s.box(16, 18, 14, 12, 4), RED, 4, 2)
    s.solid(s.box(7, 27, 86, 57, 14) | s.box(36, 15, 32, 24, 8), NIGHT, 4.5)
    s.fill(s.box(7, 44, 86, 24), TEAL.base)
    s.solid(s.oval(52, 55, 21), SNOW, 3, 3)
    s.fill(s.oval(52, 54.5, 15.5), INK)
    s.fill(s.oval(52, 54.5, 12.5), BLUE.dark, "7FE3FF")
    s.gleam(s.oval(47, 49, 4.5))
    s.fill(s.box(76, 33, 10, 7, 3), YELLOW.light)


@icon
def globe(s):
    s.solid(s.oval(50, 48, 40), BLUE)
    lines = (s.oval(50, 48, 21, 42) - s.oval(50, 48, 15, 37)) | s.path("M8 34 L92 34 M8 61 L92 61", 5.5)
    s.fill(lines & s.oval(50, 48, 40), WHITE)


@icon
def clock(s):
    s.solid(s.box(39, 7, 22, 10, 4) | s.box(45, 10, 10, 14), YELLOW, bevel=3)
    s.solid(s.oval(50, 55, 35), RED)
    s.fill(s.oval(50, 54, 25), WHITE, CREAM)
    s.fill(s.path("M50 38 L50 55 L62 61", 6.5), INK)


@icon
def eye(s):
    s.solid(s.path("M3 49 C25 10 75 10 97 49 C75 88 25 88 3 49Z").soften(5), SNOW)
    s.solid(s.oval(50, 48, 19), TEAL, 3, 3)
    s.fill(s.oval(50, 48, 10), INK)
    s.fill(s.oval(57, 41, 5), WHITE)


@icon
def paw(s):
    toes = join(s.oval(*polar(50, 59, 38, angle), 9.5, 12.5, angle + 90) for angle in (-152, -111, -69, -28))
    s.solid(toes | s.path("M50 44 C72 44 96 88 66 88 C56 84 44 84 34 88 C4 88 28 44 50 44Z"), ORANGE, 4.5, 4)


@icon
def cage(s):
    s.solid(s.arc(50, 13, 6, 0, 360, 4), YELLOW, 3, 1)
    dome = s.path("M20 80 L20 50 C20 10 80 10 80 50 L80 80 M40 80 L40 50 C40 14 60 14 60 50 L60 80 M20 50 L80 50", 6)
    s.solid(dome, MUTED, 3.5, 2)
    s.solid(s.box(11, 76, 78, 13, 6), PURPLE, 4, 4)


@icon
def box(s):
    s.solid(s.box(14, 26, 72, 61, 8), CARTON)
    s.solid(s.box(8, 13, 84, 19, 6), CARTON, 4, 4)
    s.fill(s.box(42, 13, 16, 19), "FFE3A8")
    s.fill(s.box(22, 42, 56, 28, 14), INK)
    s.eyes(50, 56, 12, 8.5, glance=1)


@icon
def trophy(s):
    s.solid(s.arc(23, 32, 12, 0, 360, 6) | s.arc(77, 32, 12, 0, 360, 6), YELLOW, 4, 2)
    s.solid(s.path("M23 9 L77 9 C80 76 20 76 23 9Z").soften(4) | s.box(44, 52, 12, 26), YELLOW, 4.5)
    s.solid(s.box(27, 74, 46, 15, 5), WOOD, 4.5, 4)
    s.fill(s.star(50, 32, 15, 7).soften(1.5), WHITE)


@icon
def bug(s):
    s.fill(s.path("M12 38 L88 78 M88 38 L12 78 M8 58 L92 58 M36 8 L50 30 L64 8", 6), INK)
    s.solid(s.oval(50, 30, 16, 13), NIGHT, 4)
    s.solid(s.oval(50, 59, 29), GREEN, 4)
    s.fill(s.path("M50 30 L50 88", 4) | join(s.oval(x, y, 5) for x in (36, 64) for y in (50, 68)), INK)


def finger(s):
    """The tip is at (0.4, 0.92) of the picture."""
    knuckles = s.box(46, 34, 15, 34, 7.5) | s.box(59, 38, 14, 30, 7) | s.box(71, 43, 13, 28, 6.5)
    hand = s.path("M40 15 L40 60", 17) | knuckles | s.box(32, 50, 52, 33, 15) | s.path("M21 52 L40 73", 15)
    s.solid(hand, SNOW, 3.5, 4)
    s.fill(s.path("M48.5 40 L48.5 52 M60.5 42 L60.5 53 M72.5 46 L72.5 55", 2.4), INK)
    s.solid(s.box(37, 80, 42, 12, 5), TEAL, 3.5, 3)


def arrow(tone: Tone, s):
    """Points to the right."""
    s.solid(s.path("M46 4 L99 48 L46 92Z").soften(7) | s.box(8, 31, 50, 34, 9), tone)
    s.gleam(s.path("M18 39 L36 39", 4))


def heron_marker(s):
    """Shows where the heron is while he is out of view."""
    s.solid(s.oval(50, 48, 42), RED, 3.5, 3)
    s.fill(s.oval(50, 47, 34), "FFE9C2", "FFD08A")
    s.solid(s.box(42, 56, 16, 30) & s.oval(50, 47, 32.5) | s.oval(50, 48, 20, 18), SNOW, 2.2, 2)
    s.eyes(50, 47, 9, 5.5)
    s.solid(s.path("M42 54 C46 50 54 50 58 54 L50 78Z").soften(1.2), YELLOW, 2, 1.5)
    s.solid(s.oval(50, 31, 16, 13) & s.box(0, 0, 100, 34) | s.oval(50, 34, 29, 5.5), CARTON, 2.2, 2)
    s.fill(s.box(35, 26, 30, 4), TEAL.base)


add("finger", partial(drawn, finger, 2.4))
add("arrow_yellow", partial(drawn, partial(arrow, YELLOW), 1.8))
add("arrow_red", partial(drawn, partial(arrow, RED), 1.8))
add("heron_marker", partial(drawn, heron_marker, 2.4))
