"""Features and headwear for the avatars and the court cards, on a 256 grid with the face in the middle."""

from motifs import BLACK, BRONZE, GILT, GOLD, IVORY, RED, WHITE, gem
from svg import circle, ellipse, line, mirrored, path

MIDDLE = 128
FAIR, WHEAT, TAN, DEEP = ("#f8d2ae", "#e0a981"), ("#ecb787", "#cf9160"), ("#d29563", "#b07344"), ("#a86c44", "#85502f")
JET, BROWN, SILVER = "#231a22", "#54301e", "#e2dfe4"
_PUPIL = "#2a1712"


def neck(skin):
    return path("M109 160V192Q128 220 147 192V160z", skin[1])


def head(skin):
    light, shade = skin
    return (mirrored(MIDDLE, ellipse(80, 128, 8, 12, shade))
            + path("M80 108C80 50 176 50 176 108V124C176 160 152 182 128 182S80 160 80 124z", light)
            + mirrored(MIDDLE, ellipse(98, 144, 10, 7, "#e8574f", opacity=0.22))
            + line("M121 140Q128 146 135 140", shade, 3))


def eyes(brows=JET, lashes=False):
    lid = ("M93 118 " if lashes else "M") + "97 122C102 113 114 112 118 122"
    outline = mirrored(MIDDLE, path("M97 123C101 112 115 112 118 124 112 129 102 129 97 123z", WHITE),
                       circle(108, 121, 6, _PUPIL),
                       line(lid, _PUPIL, 3 if lashes else 2),
                       line("M96 107Q106 100 118 105", brows, 3 if lashes else 5))
    return outline + circle(110, 119, 2, WHITE) + circle(150, 119, 2, WHITE)


def grin():
    return path("M111 153Q128 158 145 153C141 173 115 173 111 153z", "#7c2028") + path(
        "M114 155Q128 159 142 155L139 161Q128 164 117 161z", WHITE)


def lips(colour="#c22a46"):
    return (path("M111 154Q122 151 128 153 134 151 145 154C138 171 118 171 111 154z", colour)
            + path("M115 156Q128 158 141 156 128 166 115 156z", WHITE))


def moustache(colour):
    return mirrored(MIDDLE, path("M129 147C116 140 110 155 96 144 98 161 120 160 129 152z", colour))


def beard(colour, chin=196):
    return path(f"M80 120C76 166 104 {chin} 128 {chin}S180 166 176 120C170 144 160 152 148 149Q128 144 108 149"
                "C96 152 86 144 80 120z", colour)


def glasses(colour, tint=0.15, lens=WHITE):
    return mirrored(MIDDLE, line("M91 111H121C126 142 87 142 91 111zM91 114 81 112M122 116H128", colour, 3,
                                 lens, fill_opacity=tint))


def bindi():
    return circle(MIDDLE, 103, 3.5, RED)


def earrings():
    return mirrored(MIDDLE, circle(79, 140, 4, GOLD), path("M70 158C70 141 88 141 88 158z", GILT),
                    circle(79, 161, 3, IVORY))


def necklace():
    return line("M106 192Q128 226 150 192", GOLD, 5) + gem(MIDDLE, 214, 7, RED)


def long_hair(colour, hem=206):
    return path(f"M128 46C64 46 66 120 62 160Q58 {hem} 96 {hem}H160Q198 {hem} 194 160C190 120 192 46 128 46z", colour)


def parting(colour):
    return mirrored(MIDDLE, path("M129 50C84 48 70 88 78 126 88 104 116 98 129 74z", colour),
                    line("M118 64Q96 70 88 94", WHITE, 3, opacity=0.14))


def fringe(colour):
    return path("M77 130C62 34 190 22 179 130 172 108 158 98 150 80 134 98 96 94 77 130z", colour) + line(
        "M134 66Q108 66 92 88", WHITE, 3, opacity=0.16)


def quiff(colour):
    return path("M80 124C68 96 72 68 90 60 98 34 146 38 168 36Q168 48 164 54C188 66 184 100 176 124L168 92"
                "C146 80 116 96 90 86z", colour) + line("M98 68Q116 50 148 50", WHITE, 4, opacity=0.14)


def curls(colour):
    centres = ((82, 98), (82, 76), (98, 58), (118, 50), (102, 76), (122, 70))
    return mirrored(MIDDLE, *(circle(x, y, 12 if y > 90 else 18, colour) for x, y in centres))


def turban(cloth, fold):
    return (path("M108 70H148V100H108z", GOLD)
            + path("M128 84Q160 94 178 124C200 84 184 38 134 28 104 28 84 44 84 60z", fold)
            + path("M78 124C54 84 72 36 122 28Q148 28 160 42C142 78 102 94 78 124z", cloth)
            + line("M74 104C92 78 126 66 144 36M74 80C88 60 108 52 122 33M142 74Q168 84 182 102M154 58Q172 66 182 80",
                   BLACK, 3, opacity=0.18))


def veil(cloth):
    """A dupatta, drawn behind the head and over the shoulders."""
    return (path("M128 34C60 34 56 120 58 204L100 214H156L198 204C200 120 196 34 128 34z", cloth)
            + line("M100 200C50 160 62 44 128 44S206 160 156 200", GOLD, 6, BLACK, fill_opacity=0.3))


def tikka():
    return line("M128 54V84", GOLD, 3) + circle(MIDDLE, 87, 7, GOLD) + circle(MIDDLE, 87, 3, RED)


def plume(colour):
    return (line("M128 66C112 40 126 12 156 10 144 24 148 46 128 66z", BRONZE, 1, IVORY)
            + circle(MIDDLE, 70, 13, GILT) + gem(MIDDLE, 70, 8, colour))
