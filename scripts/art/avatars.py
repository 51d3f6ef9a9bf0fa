"""The players' portraits."""

import faces as f
from motifs import BLACK, GILT, GOLD, INK, IVORY, PLUM_LIGHT, RED, WHITE
from svg import around, circle, document, ellipse, line, linear, mirrored, path, place, radial, rect

# The hem follows the round edge, because QtSvg cannot clip.
_SHOULDERS = "M40 221C52 200 84 196 106 188H150C172 196 204 200 216 221A128 128 0 0 1 40 221z"


def _round(backdrop, *layers):
    return document(256, 256, circle(128, 128, 128, radial(*backdrop, cy=0.4, r=0.65)), *layers)


def _enlarged(*layers):
    return place(-13, -13, *layers, scale=1.1) if any(layers) else ""


def _portrait(backdrop, skin, clothes, outfit, *features, behind=""):
    shade = linear((0, BLACK, 0), (1, BLACK, 0.25))
    # The head is drawn a little large, so that it reads on a small seat.
    return _round(backdrop, _enlarged(behind), path(_SHOULDERS, clothes), path(_SHOULDERS, shade), f.neck(skin), outfit,
                  _enlarged(f.head(skin), *features))


def _collar(colour):
    return mirrored(f.MIDDLE, path("M108 182 128 207 112 220 97 192z", colour))


def _kurta(trim):
    return line("M107 189Q128 220 149 189", trim, 7) + "".join(circle(128, y, 3, trim) for y in (219, 232, 245))


def _suit(tie):
    return (path("M104 190 128 206 152 190 138 255H118z", IVORY)
            + path("M122 207H134L131 217 136 255H120L125 217z", tie) + _collar(WHITE))


def _sash(cloth):
    return path("M152 189 188 200Q160 240 116 255Q96 253 82 247Q134 228 152 189z", cloth) + line(
        "M152 191Q134 228 86 245", GOLD, 4)


def _flower(x, y):
    return place(x, y, around(5, circle(0, -10, 7), fill=IVORY), circle(0, 0, 5, GOLD))


def _garlanded_bun():
    jasmine = (circle(x, y, 7, IVORY) for x, y in ((98, 55), (108, 48), (121, 45)))
    return circle(128, 44, 24, f.JET) + mirrored(f.MIDDLE, *jasmine)


def _robot():
    steel, light = linear("#f4f7fb", "#a9b6ca"), "#62f0e4"
    return _round(
        ("#5d7fc4", "#232f63"), rect(110, 168, 36, 28, 0, "#65728c"), path(_SHOULDERS, steel),
        circle(128, 224, 13, GILT),
        line("M128 66V42", "#a9b6ca", 6), circle(128, 36, 10, RED), rect(54, 102, 148, 42, 12, GILT),
        rect(68, 62, 120, 116, 38, steel), rect(81, 86, 94, 72, 26, INK),
        mirrored(f.MIDDLE, ellipse(108, 114, 8, 11, light)), line("M112 137Q128 150 144 137", light, 5))


def silhouette():
    return _round(("#8a4470", PLUM_LIGHT), path("M48 228C56 160 200 160 208 228A128 128 0 0 1 48 228z", "#f0dcd2"),
                  circle(128, 108, 50, "#f0dcd2"))


def portraits():
    man, woman = f.eyes(), f.eyes(lashes=True)
    cast = (
        _portrait(("#5fd0d4", "#17778c"), f.WHEAT, "#27356e", _collar(IVORY), f.quiff(f.JET), man, f.grin()),
        _portrait(("#ffd58a", "#e08a2e"), f.WHEAT, "#c21f4c", f.necklace() + _sash("#8e1238"), f.parting(f.JET), woman,
                  f.lips(), f.bindi(), f.tikka(), f.earrings(), behind=f.veil("#c21f4c")),
        _portrait(("#7fb4f5", "#2b53ad"), f.TAN, IVORY, _kurta("#d9a23c"), f.beard(f.JET, 202), man, f.grin(),
                  f.moustache(f.JET), f.turban("#f7921e", "#d9700f")),
        _portrait(("#c9a0f2", "#6b3bb0"), f.FAIR, "#f2b632", _collar(IVORY), f.fringe(f.BROWN), f.eyes(f.BROWN, True),
                  f.lips(), f.glasses("#7c1d3c"), behind=f.long_hair(f.BROWN)),
        _portrait(("#93dba0", "#25834f"), f.WHEAT, "#7b4630", _kurta(IVORY),
                  mirrored(f.MIDDLE, path("M80 126C68 104 74 82 92 72Q84 96 86 112z", f.SILVER)), f.eyes(f.SILVER),
                  f.grin(), f.moustache(f.SILVER), f.glasses(INK), line("M112 86Q128 81 144 86", f.WHEAT[1], 2)),
        _portrait(("#ffa9b8", "#cf3f6e"), f.DEEP, "#0f7a58", f.necklace() + _sash("#e9a226"), f.parting(f.JET), woman,
                  f.lips("#9c1836"), f.bindi(), f.earrings(), behind=_garlanded_bun()),
        _portrait(("#ffe083", "#e59b1c"), f.DEEP, "#c62f39", line("M107 189Q128 222 149 189", IVORY, 6), f.curls(f.JET),
                  man, f.grin()),
        _portrait(("#8fe0cf", "#1d8579"), f.TAN, "#5b3a9e", _sash("#f0e4f5"), f.parting(f.SILVER),
                  f.eyes("#a9a3ad", True), f.lips("#a8434c"), f.bindi(), f.glasses("#8a5614"), f.earrings(),
                  behind=circle(128, 48, 22, "#c4c0c9")),
        _portrait(("#ff9d7e", "#c23a34"), f.FAIR, "#22202e", _suit(RED), f.beard(f.BROWN, 187), f.quiff(f.BROWN),
                  f.eyes(f.BROWN), f.grin(), f.glasses(GOLD, 0.92, INK)),
        _portrait(("#f7c1dc", "#b4538f"), f.FAIR, "#13808f", _sash("#0c606e"), f.parting(f.BROWN), woman,
                  f.lips("#cf4a5c"), behind=f.veil("#13808f")),
        _portrait(("#b79be8", "#4d2c8f"), f.TAN, "#e9b94e", _kurta("#8e1238"), man, f.grin(), f.moustache(f.JET),
                  f.turban("#d6285a", "#a81744"), place(26, 22, f.plume("#12875f"), scale=0.8)),
        _portrait(("#a5d8ff", "#3579c4"), f.TAN, "#e8552f", line("M106 192Q128 224 150 192", IVORY, 5), f.fringe(f.JET),
                  woman, f.lips(), f.earrings(), _flower(164, 77), behind=f.long_hair(f.JET, 178)),
    )
    for number, portrait in enumerate(cast, 1):
        yield f"avatar_{number}", portrait
    yield "bot", _robot()


def pictures():
    yield "avatars/default", silhouette()
