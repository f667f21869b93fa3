"""The game's colours, as sRGB hex."""

INK = "2B2440"
SLATE = "59516F"
STEEL = "A9A6C4"
SILVER = "DADCEE"
CREAM = "FFF3DC"
WHITE = "FFFFFF"

RED = "EF4F4F"
BERRY = "B8344F"
CORAL = "FF9F8A"
PINK = "FF6B8B"
BLUSH = "FFB8CF"
CLAY = "E8734F"
ORANGE = "FF8A3C"
AMBER = "FFB930"
GOLD = "FFC72E"
YELLOW = "FFD447"
BUTTER = "FFEB99"
LIME = "A8DD5A"
LEAF = "6FCF5B"
GREEN = "47B35C"
PINE = "2E8F63"
TEAL = "18B6A8"
MINT = "8BE0D2"
ICE = "7FE3FF"
SKY = "7FB0FF"
BLUE = "4C8DF6"
NAVY = "39459B"
LILAC = "C9B3F2"
VIOLET = "9C7BE8"
PLUM = "6B5590"

STRAW = "F2D08A"
TAN = "DDA35F"
WOOD = "B9743F"
BARK = "8A5536"
SOIL = "5A3A3A"
STONE = "A8A9C6"

RAINBOW = (RED, AMBER, LEAF, BLUE, PINK, TEAL, VIOLET)


def srgb(colour):
    return tuple(int(colour[i : i + 2], 16) / 255 for i in (0, 2, 4))


def linear(colour):
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in srgb(colour))


def mix(first, second, amount):
    return "".join(f"{round(255 * (a + (b - a) * amount)):02X}" for a, b in zip(srgb(first), srgb(second)))


def darker(colour, amount=0.2):
    return mix(colour, "4A2850", amount)


def lighter(colour, amount=0.25):
    return mix(colour, CREAM, amount)
