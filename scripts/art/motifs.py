"""The palette, lettering and ornaments that the pictures have in common."""

from svg import around, circle, group, line, linear, path, place, radial, reused, ring

PLUM_DARK, PLUM, PLUM_LIGHT = "#1a0612", "#340d26", "#52203f"
GOLD, GOLD_LIGHT, GOLD_DARK, BRONZE = "#f3c869", "#fff1bd", "#c98a24", "#7a4a10"
IVORY, WHITE, BLACK, INK = "#fffaf0", "#fff", "#000", "#1c1626"
RED, GREEN, BLUE = "#d01f35", "#12875f", "#2c54b8"

GILT = linear(GOLD_LIGHT, GOLD, GOLD_DARK)
POLISHED = linear(GOLD_LIGHT, GOLD, GOLD_DARK, GOLD, "#a86c18", x2=1)

# Each about 100 across, centred on the origin.
CLUB = ("M0-50C22-50 31-26 17-11 34-21 51-8 51 9 51 35 18 41 4 18 5 34 9 43 19 50H-19C-9 43-5 34-4 18"
        "-18 41-51 35-51 9-51-8-34-21-17-11-31-26-22-50 0-50z")
DIAMOND = "M0-54Q18-24 43 0 18 24 0 54-18 24-43 0-18-24 0-54z"
HEART = "M0-24C8-56 50-52 50-17 50 9 16 26 0 50-16 26-50 9-50-17-50-52-8-56 0-24z"
SPADE = ("M0-53C14-30 47-15 47 10 47 35 16 41 4 20 5 35 9 43 19 50H-19C-9 43-5 35-4 20"
         "-16 41-47 35-47 10-47-15-14-30 0-53z")
_GLINT = "M0-50C3-8 8-3 50 0 8 3 3 8 0 50-3 8-8 3-50 0-8-3-3-8 0-50z"
CROWN = "M-38 30-48-22-22 2 0-36 22 2 48-22 38 30z"

# Pen strokes 56 tall and centred on x = 0, so that no card depends on an installed font.
_STROKES = {
    "2": "M-16 13C-14-5 17-5 17 15 17 29-4 39-17 56H18",
    "3": "M-15 0H15L-2 22C24 21 24 57-1 57Q-12 57-17 49",
    "4": "M10 56V0L-20 40H20",
    "5": "M15 0H-11L-14 25C0 16 18 22 18 38 18 59-8 62-17 49",
    "6": "M12 1C-8-4-18 12-18 36-18 64 18 63 18 39 18 17-13 17-18 36",
    "7": "M-18 0H18Q0 26-5 56",
    "8": "M0 26C-20 22-20-1 0-1S20 22 0 26C-24 30-24 57 0 57S24 30 0 26",
    "9": "M-12 55C8 60 18 44 18 20 18-8-18-7-18 17-18 39 13 39 18 20",
    "10": "M-24 7-15 0V56M19-1C7-1 4 12 4 28S7 57 19 57 34 44 34 28 31-1 19-1",
    "J": "M0 0H13V39C13 62-16 62-17 43",
    "Q": "M0-1C-28-1-28 57 0 57S28-1 0-1M4 41 21 62",
    "K": "M-16 0V56M18 0-16 35M-3 23 20 56",
    "A": "M-21 56 0 0 21 56M-14 40H14",
    "D": "M-16 0V56H-4C30 56 30 0-4 0z",
}


def letter(name, colour, weight=12):
    return line(_STROKES[name], colour, weight)


def sparkle(x, y, radius, colour=WHITE, **style):
    return place(x, y, reused(path(_GLINT)), scale=radius / 50, fill=colour, **style)


def glow(x, y, radius, colour, strength=1):
    return circle(x, y, radius, radial((0, colour, strength), (0.45, colour, strength * 0.4), (1, colour, 0)))


def gem(x, y, radius, colour):
    return (circle(x, y, radius, colour, stroke=BRONZE, stroke_width=radius / 5)
            + circle(round(x - radius / 3), round(y - radius / 3), radius / 3, WHITE, opacity=0.7))


def petal(base, tip, width):
    """A pointed lotus petal standing above the origin."""
    waist, neck = -round(base + (tip - base) * 0.5), -round(base + (tip - base) * 0.78)
    bulge, point = round(width * 1.5), round(width * 0.25)
    return f"M0 {-base}C{bulge} {waist} {point} {neck} 0 {-tip}C{-point} {neck} {-bulge} {waist} 0 {-base}z"


def mandala(colour, width, wash=0.0):
    """Line work of radius 200 about the origin; wash tints the petals."""
    def petals(count, base, tip, breadth, start=0):
        return around(count, path(petal(base, tip, breadth)), start=start)

    return group(
        petals(8, 18, 78, 22), petals(16, 84, 142, 22), petals(16, 98, 126, 8), petals(32, 156, 200, 16),
        around(16, circle(0, -134, 4), start=11.25, fill_opacity=1, stroke="none"),
        around(8, circle(0, -68, 5), start=22.5, fill_opacity=1, stroke="none"),
        circle(0, 0, 14), *(ring(0, 0, radius, None, None) for radius in (82, 147, 154)),
        fill=colour, fill_opacity=wash, stroke=colour, stroke_width=width)
