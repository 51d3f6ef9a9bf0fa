"""The deck, 250 x 350. Rank and suit keep to the left third, which stays in view when cards are fanned."""

import faces as f
from motifs import (BLACK, BRONZE, CLUB, CROWN, DIAMOND, GILT, GOLD, GOLD_DARK, GOLD_LIGHT, HEART, INK, IVORY, PLUM,
                    PLUM_LIGHT, RED, SPADE, WHITE, gem, letter, mandala, petal, sparkle)
from svg import around, circle, document, group, line, linear, mirrored, path, place, radial, rect, reused, ring

WIDTH, HEIGHT = 250, 350
CLUBS, DIAMONDS, HEARTS, SPADES = range(4)
JACK, QUEEN, KING, ACE = range(11, 15)
RANKS = {**{rank: str(rank) for rank in range(2, JACK)}, JACK: "J", QUEEN: "Q", KING: "K", ACE: "A"}

_BLACK_PIP, _RED_PIP = linear("#453b55", "#120d19", x2=0.5), linear("#ee3d4c", "#b01228", x2=0.5)
# Shape, ink, shaded ink, then the court's robe, its lining and the wall behind.
_SUITS = {
    CLUBS: (CLUB, INK, _BLACK_PIP, "#12875f", "#0a583d", "#d5ecd9"),
    DIAMONDS: (DIAMOND, RED, _RED_PIP, "#e0661c", "#a83c10", "#ffe9b8"),
    HEARTS: (HEART, RED, _RED_PIP, "#cc2040", "#86102a", "#ffdcd6"),
    SPADES: (SPADE, INK, _BLACK_PIP, "#2c54b8", "#1a2f73", "#d6e2f7"),
}
_ARCH = "M52 290V78C52 46 74 40 82 30 96 10 118 14 128-4 138 14 160 10 174 30 182 40 204 46 204 78V290z"


def _blank(fill=linear(WHITE, "#f6eedd", x2=0.5), edge="#c9bca2"):
    return rect(1, 1, WIDTH - 2, HEIGHT - 2, 20, fill, stroke=edge, stroke_width=2)


def _pip(shape, x, y, scale, fill, **style):
    return place(x, y, reused(path(shape)), scale=scale, fill=fill, **style)


def _index(rank, ink):
    return place(48 if rank == 10 else 45, 25, letter(RANKS[rank], ink), scale=1.12)


def _king(robe, lining):
    crown = line("M82 92 70 42 98 62 106 36 118 54 128 24 138 54 150 36 158 62 186 42 174 92Q128 80 82 92z",
                 BRONZE, 2, GILT)
    return "", (f.beard(f.BROWN, 206) + f.eyes(f.BROWN) + f.grin() + f.moustache("#3a2014")
                + path("M88 70C92 28 164 28 168 70z", lining) + crown + line("M81 80Q128 68 175 80", BRONZE, 2)
                + gem(128, 62, 8, robe) + mirrored(128, gem(94, 78, 4, RED), circle(70, 42, 5, IVORY, stroke=BRONZE)))


def _queen(robe, lining):
    tiara = line("M90 70 86 40 108 52 128 20 148 52 170 40 166 70Q128 54 90 70z", BRONZE, 2, GILT)
    return f.veil(lining), (f.necklace() + f.parting(f.JET) + f.eyes(lashes=True) + f.lips() + f.bindi() + f.earrings()
                            + tiara + gem(128, 47, 7, robe))


def _jack(robe, lining):
    return "", f.eyes() + f.grin() + f.turban(robe, lining) + place(26, 20, f.plume(RED), scale=0.8)


def _court(suit, rank):
    shape, _, _, robe, lining, wall = _SUITS[suit]
    behind, features = {JACK: _jack, QUEEN: _queen, KING: _king}[rank](robe, lining)
    if rank == KING:
        behind = path("M80 80C62 110 62 160 74 176H182C194 160 194 110 176 80z", f.BROWN)
    skin = f.FAIR if rank == QUEEN else f.WHEAT
    robes = (path("M52 290V212Q74 194 106 188H150Q182 194 204 212V290z", robe)
             + path("M104 190H152L144 290H112z", lining)
             + mirrored(128, line("M99 194Q98 244 108 286", GOLD, 9),
                        *(sparkle(x, y, 8, GOLD) for x, y in ((76, 222), (68, 248), (84, 270)))))
    medal = circle(128, 256, 23, IVORY, stroke=GOLD_DARK, stroke_width=4) + _pip(shape, 128, 256, 0.28, _SUITS[suit][1])
    return place(30, 44, path(_ARCH, linear(IVORY, wall, wall)), behind, robes, f.neck(skin), f.head(skin), features,
                 medal, line(_ARCH, GOLD_DARK, 4))


def _ace(suit):
    shape, _, shaded, *_ = _SUITS[suit]
    wreath = around(20, path(petal(66, 100, 14), GOLD, stroke=GOLD_DARK), circle(15, -92, 2, GOLD_DARK))
    return place(144, 238, wreath, circle(0, 0, 76, IVORY, stroke=GOLD_DARK, stroke_width=2),
                 _pip(shape, 0, 0, 1.2, shaded), around(8, path(petal(4, 22, 7)), fill=GOLD), scale=0.94)


def face(suit, rank):
    shape, ink, shaded, *_ = _SUITS[suit]
    if rank == ACE:
        centre = _ace(suit)
    elif rank >= JACK:
        centre = _court(suit, rank)
    else:
        centre = _pip(shape, 150, 244, 1.5, shaded)
    return _blank() + centre + _index(rank, ink) + _pip(shape, 45, 134, 0.54, ink)


def wild(rank):
    medallion = place(142, 236, around(20, path(petal(62, 96, 14)), fill=BRONZE, opacity=0.5),
                      circle(0, 0, 72, radial(PLUM_LIGHT, PLUM)), ring(0, 0, 66, GOLD, 2),
                      place(-7 if rank == 10 else 0, -36, letter(RANKS[rank], GOLD_LIGHT), scale=1.28))
    return (_blank(linear(GOLD_LIGHT, GOLD, "#dda23a", x2=0.6), BRONZE) + medallion + _index(rank, PLUM)
            + _pip(CROWN, 45, 128, 0.54, PLUM) + sparkle(192, 62, 28) + sparkle(154, 96, 13))


def back():
    corner = place(26, 26, *(place(0, 0, path(petal(4, 42, 9)), turn=turn) for turn in (105, 135, 165)), fill=GOLD)
    finial = place(125, 78, *(place(0, 0, path(petal(0, tip, 10)), turn=turn)
                              for turn, tip in ((-50, 28), (0, 40), (50, 28))), fill=GOLD)
    half = reused(mirrored(125, corner), finial)
    lattice = "".join(f"M{x} {y}l5 7-5 7-5-7z" for row, y in enumerate(range(30, 316, 23))
                      for x in range(41 + 14 * (row % 2), 215, 28))
    return group(
        _blank(), rect(10, 10, 230, 330, 13, radial("#b3203f", "#660d26", r=0.7)), path(lattice, BLACK, opacity=0.14),
        rect(20, 20, 210, 310, 7, "none", stroke=GOLD, stroke_width=3), half, place(WIDTH, HEIGHT, half, turn=180),
        circle(125, 175, 70, "#5c0b22"), place(125, 175, mandala(GOLD, 4, 0.3), scale=0.46))


def pictures():
    for rank in RANKS:
        yield f"cards/{rank}", document(WIDTH, HEIGHT, wild(rank))
        for suit in _SUITS:
            yield f"cards/{suit}_{rank}", document(WIDTH, HEIGHT, face(suit, rank))
    yield "playcard", document(WIDTH, HEIGHT, back())
