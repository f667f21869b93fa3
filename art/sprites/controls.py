"""Buttons, panels, bars and the other furniture of the screens. A pixel is a canvas unit."""

from functools import partial

from catalogue import add, sprite
from paint import BLUE, CREAM, GREEN, INK, MUTED, NIGHT, PAPER, PURPLE, RED, SNOW, TEAL, WHITE, YELLOW, Sheet
from shapes import join, polar

TONES = {"green": GREEN, "yellow": YELLOW, "blue": BLUE, "red": RED, "purple": PURPLE, "teal": TEAL}
LIP = 16
SINK = 11


def raised(s, face, tone, lip):
    """A face standing on a lip of its darker colour."""
    body = face | face.move(0, lip / 2) | face.move(0, lip)
    s.fill(body.grow(6), INK)
    s.fill(body, tone.dark)
    s.fill(face, tone.light, tone.base)
    s.fill(face - face.move(0, 6), WHITE, alpha=0.5)
    s.fill(face - face.move(0, -4), tone.light, alpha=0.55)


def button(tone, sink):
    s = Sheet(136, 152)
    raised(s, s.box(7, 7 + sink, 122, 114, 46), tone, LIP - sink)
    s.gleam(s.oval(33, 31 + sink, 13, 7, -38))
    s.shadow(8)
    return s


def round_button(tone, sink):
    s = Sheet(160, 172)
    raised(s, s.oval(80, 75 + sink, 72, 68), tone, LIP - 2 - sink)
    s.gleam(s.oval(40, 35 + sink, 13, 7, -42))
    s.shadow(8)
    return s


for kind, draw, details in (("button", button, {"border": [60, 64, 60, 78]}), ("round", round_button, {})):
    add(f"{kind}_disabled", partial(draw, MUTED, 0), **details)
    for name, colour in TONES.items():
        key = f"{kind}_{name}"
        add(key, partial(draw, colour, 0), pressed=f"{key}_pressed", disabled=f"{kind}_disabled", sink=SINK, **details)
        add(f"{key}_pressed", partial(draw, colour, SINK), **details)


@sprite(border=[104, 104, 104, 130])
def panel():
    s = Sheet(224, 250, line=8)
    raised(s, s.box(8, 8, 208, 206, 84), TEAL, 14)
    page = s.box(28, 28, 168, 166, 64)
    s.fill(page.grow(4), TEAL.dark)
    s.fill(page, CREAM)
    s.fill(page - page.move(0, 10), PAPER.dark, alpha=0.55)
    s.shadow(14)
    return s


def card(tone):
    s = Sheet(124, 140)
    raised(s, s.box(7, 7, 110, 106, 42), tone, 12)
    s.shadow(8, 0.2)
    return s


for name, colour in {"card": PAPER, "card_blue": BLUE, "card_yellow": YELLOW, "card_purple": PURPLE}.items():
    add(name, partial(card, colour), border=[56, 56, 56, 72])


@sprite(border=[44, 48, 44, 44])
def well():
    """A hollow in a panel."""
    s = Sheet(100, 104)
    hollow = s.box(1, 1, 98, 102, 40)
    s.fill(hollow, "F5DCB4")
    s.fill(hollow - hollow.move(0, 8), "E0B985")
    return s


def ribbon(tone):
    s = Sheet(340, 200)
    for x, way in ((0, 1), (340, -1)):
        tail = s.path(f"M{x + way * 4} 58 L{x + way * 120} 58 L{x + way * 120} 182 L{x + way * 4} 182 L{x + way * 44} 120Z")
        tail = tail.soften(7)
        s.fill(tail.grow(6), INK)
        s.fill(tail, tone.base, tone.dark)
        s.fill(s.path(f"M{x + way * 74} 140 L{x + way * 122} 184 L{x + way * 122} 140Z"), INK, alpha=0.6)
    band = s.box(68, 8, 204, 144, 24)
    s.solid(band, tone, bevel=12)
    s.gleam(s.oval(96, 34, 13, 6, -30))
    s.shadow(9)
    return s


for name in ("red", "yellow", "blue", "purple", "green"):
    add(f"ribbon_{name}", partial(ribbon, TONES[name]), border=[140, 0, 140, 0])


@sprite(border=[46, 46, 46, 46])
def pill():
    """The dark plate behind counters and hints."""
    s = Sheet(100, 100)
    plate = s.box(1, 1, 98, 98, 45)
    s.fill(plate, INK, alpha=0.78)
    s.fill(plate.grow(-4) - plate.grow(-8), WHITE, alpha=0.22)
    return s


@sprite(border=[34, 33, 34, 33])
def bar():
    s = Sheet(76, 68)
    track = s.box(7, 7, 62, 54, 27)
    s.fill(track.grow(6), INK)
    s.fill(track, NIGHT.dark, NIGHT.light)
    return s


def bar_fill(tone):
    s = Sheet(60, 52)
    s.solid(s.box(0, 0, 60, 52, 26), tone, line=0, bevel=8)
    s.fill(s.box(14, 9, 32, 9, 4.5), WHITE, alpha=0.5)
    return s


for name in ("green", "yellow", "blue"):
    add(f"bar_{name}", partial(bar_fill, TONES[name]), border=[26, 25, 26, 25])


def toggle_track(tone):
    s = Sheet(220, 116)
    track = s.box(7, 7, 206, 102, 51)
    s.fill(track.grow(6), INK)
    s.fill(track, tone.base, tone.light)
    s.fill(track - track.move(0, 12), tone.dark)
    return s


add("toggle_on", partial(toggle_track, GREEN))
add("toggle_off", partial(toggle_track, MUTED))


@sprite()
def knob():
    s = Sheet(120, 124)
    raised(s, s.oval(60, 56, 52, 49), PAPER, 8)
    s.shadow(4)
    return s


def pip(tone):
    s = Sheet(72, 72)
    s.solid(s.oval(36, 36, 28), tone)
    s.gleam(s.oval(26, 23, 7, 4, -40))
    return s


add("pip_on", partial(pip, GREEN))
add("pip_off", partial(pip, MUTED))


@sprite()
def joystick_base():
    s = Sheet(300, 300)
    s.fill(s.oval(150, 150, 146), INK, alpha=0.25)
    s.fill(s.arc(150, 150, 138, 0, 360, 10), WHITE, alpha=0.85)
    for turn in range(0, 360, 90):
        s.place(150, 150, turn=turn)
        s.fill(s.path("M-17 -98 L0 -114 L17 -98", 10), WHITE, alpha=0.7)
    return s


@sprite()
def joystick_knob():
    s = Sheet(150, 158)
    raised(s, s.oval(75, 71, 67, 64), YELLOW, 9)
    toes = join(s.oval(*polar(75, 80, 32, angle), 9, 11.5, angle + 90) for angle in (-150, -111, -69, -30))
    s.fill(toes | s.path("M75 60 C92 60 114 102 88 102 C80 98 70 98 62 102 C36 102 58 60 75 60Z"), YELLOW.dark, alpha=0.7)
    s.shadow(6)
    return s


@sprite()
def ring():
    """White, to be tinted and filled radially over `ring_track`."""
    s = Sheet(192, 192)
    s.fill(s.arc(96, 96, 70, 0, 360, 32), WHITE)
    return s


@sprite()
def ring_track():
    s = Sheet(192, 192)
    s.fill(s.arc(96, 96, 70, 0, 360, 48), INK)
    s.fill(s.arc(96, 96, 70, 0, 360, 32), NIGHT.base)
    return s


@sprite(border=[72, 72, 72, 88])
def bubble():
    s = Sheet(156, 172)
    raised(s, s.box(7, 7, 142, 140, 62), SNOW, 10)
    s.shadow(8)
    return s


@sprite()
def bubble_tail():
    """Overlaps the lowest 32 units of a bubble."""
    s = Sheet(110, 96)
    tail = s.path("M14 0 L96 0 C90 44 60 76 18 86 C36 62 36 34 14 0Z").soften(3)
    s.fill(tail.grow(6) - s.box(0, 0, 110, 17), INK)
    s.fill(tail - s.box(0, 0, 110, 7), SNOW.dark)
    s.fill(tail & tail.move(-6, -8), WHITE)
    return s


@sprite(border=[56, 56, 56, 150])
def photo_frame():
    """The picture goes behind it, 40 units in from the sides and top and 140 from the bottom."""
    s = Sheet(128, 222)
    s.solid(s.box(7, 7, 114, 196, 20), SNOW, bevel=8)
    s.fill(s.box(35, 35, 58, 52, 6), INK)
    s.shadow(12)
    s.keep(~s.box(43, 43, 42, 36, 4))
    return s


@sprite()
def tape():
    s = Sheet(200, 70)
    strip = s.path("M4 4 L196 4 L186 19 L196 35 L186 50 L196 66 L4 66 L14 50 L4 35 L14 19Z")
    s.fill(strip, YELLOW.light, alpha=0.92)
    s.fill(strip & join(s.path(f"M{x} 80 L{x + 40} -10", 13) for x in range(-10, 200, 38)), WHITE, alpha=0.45)
    return s


@sprite()
def ad_badge():
    s = Sheet(132, 84)
    s.solid(s.box(7, 7, 118, 66, 24), PURPLE)
    s.fill(s.path("M20 20 L52 38 L20 56Z").soften(4), WHITE)
    s.fill(s.text("AD", 85, 38, 36, 0.07), WHITE)
    return s


@sprite()
def alert():
    s = Sheet(92, 92)
    s.solid(s.oval(46, 46, 38), RED)
    s.fill(s.path("M46 24 L46 46", 13) | s.oval(46, 64, 7), WHITE)
    return s


def plain(width, height, cut):
    """A white shape to be tinted."""
    s = Sheet(width, height)
    s.fill(cut(s), WHITE)
    return s


add("white", partial(plain, 16, 16, Sheet.everything), border=[7, 7, 7, 7])
add("rounded", partial(plain, 88, 88, lambda s: s.box(1, 1, 86, 86, 40)), border=[42, 42, 42, 42])
add("circle", partial(plain, 192, 192, lambda s: s.oval(96, 96, 95)))
add("glow", partial(plain, 128, 128, lambda s: s.oval(64, 64, 34).blur(12)))
add("confetti_strip", partial(plain, 28, 48, lambda s: s.box(2, 2, 24, 44, 6)))
add("confetti_curl", partial(plain, 44, 64, lambda s: s.path("M14 8 C50 20 -6 42 30 56", 12)))
add("confetti_star", partial(plain, 60, 60, lambda s: s.star(30, 32, 33, 15).soften(3)))
add("sparkle", partial(plain, 96, 96, lambda s: s.path("M48 0 C52 36 60 44 96 48 C60 52 52 60 48 96 C44 60 36 52 0 48 C36 44 44 36 48 0Z")))
