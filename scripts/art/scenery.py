"""The room, the table and the game's own marks."""

import cards
from chips import chip
from motifs import (BLACK, BRONZE, GILT, GOLD, GOLD_LIGHT, PLUM, PLUM_DARK, POLISHED, SPADE,
                    WHITE, glow, mandala, sparkle)
from svg import circle, document, group, line, linear, mirrored, path, place, radial, rect, reused

# Width and outline of each serif capital, 100 tall.
_CAPITALS = {
    "T": (88, "M0 0H88V32H81Q78 12 57 12V86Q57 93 69 93V100H19V93Q31 93 31 86V12Q10 12 7 32H0z"),
    "E": (80, "M0 0H76V29H69Q66 11 48 11H36V43Q52 44 53 31H60V66H53Q52 53 36 54V89H50Q69 89 73 68H80L78 100H0V93"
              "Q11 93 11 86V14Q11 7 0 7z"),
    "N": (96, "M0 0H34L74 58V16Q74 7 62 7V0H96V7Q85 7 85 16V101H70L22 31V84"
              "Q22 93 34 93V100H0V93Q11 93 11 84V14Q9 7 0 7z"),
    "P": (82, "M0 0H46C94 0 94 61 46 61H36V86Q36 93 49 93V100H0V93Q11 93 11 86V14Q11 7 0 7z"
              "M36 11V50C63 54 63 7 36 11z"),
    "A": (100, "M41-1H60L90 85Q93 93 100 93V100H54V93Q66 93 63 85L59 73H29L25 85Q22 93 34 93V100H0V93Q9 93 12 84z"
               "M44 29 33 62H55z"),
    "I": (48, "M0 0H48V7Q37 7 37 14V86Q37 93 48 93V100H0V93Q11 93 11 86V14Q11 7 0 7z"),
    " ": (22, ""),
}
_KERNING = {"PA": -16, "AT": -16}
_TRACKING = 5


def _title(words):
    """Raised gold lettering, centred on x = 0."""
    x, letters = 0, []
    for index, capital in enumerate(words):
        width, outline = _CAPITALS[capital]
        if outline:
            letters.append(place(x, 0, path(outline, fill_rule="evenodd")))
        x += width + _TRACKING + _KERNING.get(words[index:index + 2], 0)
    word = reused(*letters)
    shine = linear((0, "#fffbe6"), (0.45, GOLD), (0.55, "#dc9f33"), (1, "#ffe29a"))
    return place((_TRACKING - x) / 2, 0, place(0, 5, word, fill=PLUM_DARK, stroke=PLUM_DARK, stroke_width=9),
                 place(0, 3, word, fill=BRONZE, stroke=BRONZE, stroke_width=3), group(word, fill=shine),
                 stroke_linejoin="round")


def _fan(spread):
    """Three aces that pivot on the origin."""
    hand = ((cards.CLUBS, -1), (cards.HEARTS, 0), (cards.SPADES, 1))
    shadow = rect(-6, 2, 256, 354, 24, BLACK, opacity=0.25)
    return "".join(place(side * spread, 18 * abs(side) - 14, place(-125, -350, shadow, cards.face(suit, cards.ACE)),
                         turn=side * 17) for suit, side in hand)


def _logo():
    plaque = "M62 326H738Q742 364 788 404 742 444 738 482H62Q58 444 12 404 58 364 62 326z"
    coins = ((128, 300, "blue", -20), (186, 312, "red", 10), (672, 300, "green", 20), (614, 312, "black", -10))
    return document(
        800, 520, place(400, 338, _fan(104), scale=0.9),
        *(place(x, y, chip(colour), scale=0.8, turn=turn) for x, y, colour, turn in coins),
        place(0, 10, path(plaque, BLACK, opacity=0.35)), line(plaque, GILT, 8, linear("#9c1a3c", "#470a22")),
        line("M72 340H728M72 468H728", GOLD, 2, opacity=0.6), place(400, 361, _title("TEEN PATTI"), scale=0.82),
        circle(400, 486, 26, GILT, stroke=BRONZE, stroke_width=2), place(400, 486, path(SPADE, PLUM), scale=0.3),
        sparkle(84, 362, 20), sparkle(712, 180, 22, GOLD_LIGHT), sparkle(92, 170, 15, GOLD_LIGHT))


def _app_icon():
    return document(
        512, 512, rect(8, 8, 496, 496, 108, radial("#8c2455", PLUM_DARK, cy=0.4, r=0.8), stroke=GILT, stroke_width=12),
        place(256, 256, mandala(GOLD, 2, 0.2), scale=1.15, opacity=0.4), place(256, 372, _fan(62), scale=0.78),
        place(256, 392, circle(0, 4, 63, BLACK, opacity=0.35), chip("red"), scale=1.3))


def _background():
    ornament = reused(mandala(GOLD, 1, 0.25))
    wall = radial((0, "#5c2346"), (0.5, PLUM), (1, PLUM_DARK), cy=0.44, r=0.7)
    return document(1920, 1080, rect(0, 0, 1920, 1080, 0, wall), place(960, 500, ornament, scale=2.5, opacity=0.04),
                    mirrored(960, place(0, 0, ornament, scale=1.7, opacity=0.06),
                             place(0, 1080, ornament, scale=1.7, opacity=0.06)))


def _table():
    def oval(inset, fill="none", drop=0, **style):
        height = 716 - 2 * inset
        return rect(12 + inset, 4 + inset + drop, 1576 - 2 * inset, height, height // 2, fill, **style)

    def edge(inset, colour, width, **style):
        return oval(inset, stroke=colour, stroke_width=width, **style)

    felt = radial((0, "#1c9a6e"), (0.55, "#0f7352"), (1, "#07432f"), cy=0.46, r=0.62)
    return document(
        1600, 760, *(oval(inset, BLACK, 28, opacity=0.16) for inset in (-11, -5, 2)), oval(0, "#241008", 18),
        oval(0, linear("#7d4322", "#5a2c15", "#4a2310")), edge(2, "#2b1309", 4), edge(46, "#2b1309", 10, opacity=0.5),
        *(edge(22, "#e8a468", width, opacity=0.08) for width in (32, 22, 13, 5)),
        edge(38, "#e8b880", 2, stroke_dasharray="10 9", opacity=0.35), oval(54, felt),
        *(edge(54 + width // 2, BLACK, width, opacity=0.08) for width in (36, 26, 16, 8)),
        edge(53, POLISHED, 7), edge(112, GOLD, 2, opacity=0.28), edge(120, GOLD, 1, opacity=0.16),
        place(800, 362, mandala(WHITE, 1.5, 0.25), scale=1.05, opacity=0.075))


def pictures():
    yield "logo", _logo()
    yield "logo_wheel", document(800, 800, glow(400, 400, 400, GOLD, 0.4),
                                 place(400, 400, mandala(GOLD, 1.2, 0.18), scale=1.96))
    yield "app_icon", _app_icon()
    yield "background", _background()
    yield "table", _table()
