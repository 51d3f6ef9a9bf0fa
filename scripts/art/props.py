"""Prizes, badges and controls in full colour."""

import faces as f
from motifs import (BLACK, BRONZE, CROWN, GILT, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, IVORY, PLUM, PLUM_DARK, POLISHED,
                    RED, BLUE, WHITE, gem, glow, letter, sparkle)
from svg import around, circle, document, ellipse, line, linear, mirrored, path, place, rect, reused, ring

SIZE = 256
_CRIMSON = linear("#ea3a52", "#9c1230")
_OUTLINE = {"stroke": BRONZE, "stroke_width": 3}


def _coin():
    emblem = path(CROWN) + rect(-38, 36, 76, 10, 4)
    return reused(circle(0, 0, 118, POLISHED, **_OUTLINE), circle(0, 0, 90, linear(GOLD_DARK, GOLD, x2=1), **_OUTLINE),
                  around(24, circle(0, -104, 4), fill=BRONZE, opacity=0.45),
                  place(2, -3, emblem, scale=1.25, fill=BRONZE), place(0, -8, emblem, scale=1.25, fill=GOLD_LIGHT))


def _hammer():
    wood = linear("#c9793c", "#6b3315", x2=1, y2=0)
    return place(118, 140, rect(-13, -50, 26, 176, 12, wood), rect(-16, 66, 32, 62, 12, _CRIMSON),
                 rect(-18, 58, 36, 12, 4, GILT), rect(-19, -34, 38, 16, 4, GILT),
                 rect(-60, -102, 120, 70, 10, GILT, **_OUTLINE), rect(-22, -103, 44, 72, 4, _CRIMSON),
                 mirrored(0, rect(-76, -109, 28, 84, 10, GILT, **_OUTLINE)), sparkle(0, -67, 19, GOLD_LIGHT),
                 line("M-42-90H42", WHITE, 5, opacity=0.4), turn=40)


def _gift_box():
    bow = mirrored(128, line("M128 84C100 14 44 34 62 70Q74 88 128 84z", BRONZE, 3, GILT),
                   path("M118 80C98 50 76 52 82 66Q88 78 118 80z", GOLD_DARK))
    return (ellipse(128, 234, 100, 12, BLACK, opacity=0.3), rect(44, 116, 168, 118, 10, _CRIMSON),
            rect(44, 120, 168, 18, 0, BLACK, opacity=0.25), rect(30, 84, 196, 44, 9, _CRIMSON),
            rect(110, 84, 36, 150, 0, GILT), bow, rect(112, 64, 32, 28, 10, GILT, **_OUTLINE),
            sparkle(226, 46, 20), sparkle(24, 58, 12))


def _treasure():
    wood = linear("#96501f", "#55260f")
    coins = ((128, 92), (98, 104), (158, 102), (70, 122), (186, 122), (48, 138), (208, 138), (112, 122), (146, 124),
             (86, 138), (170, 140), (128, 142))
    return (line("M40 136 30 62Q32 30 68 30H188Q224 30 226 62L216 136z", GILT, 9, linear("#55260f", "#2b1309")),
            glow(128, 112, 112, GOLD_LIGHT), *(place(x, y, _coin(), scale=0.19, turn=x % 50 - 25) for x, y in coins),
            gem(92, 124, 10, RED), gem(168, 120, 9, GREEN), ellipse(128, 234, 116, 11, BLACK, opacity=0.3),
            rect(30, 146, 196, 86, 8, wood), line("M34 182H222M34 206H222", BLACK, 2, opacity=0.3),
            mirrored(128, rect(46, 146, 22, 86, 0, GILT), *(circle(57, y, 3, BRONZE) for y in (178, 200, 220))),
            rect(22, 142, 212, 20, 6, GILT, **_OUTLINE), line("M108 150H148V188Q128 212 108 188z", BRONZE, 3, GILT),
            circle(128, 172, 7, PLUM), line("M128 174V187", PLUM, 6), sparkle(190, 76, 20), sparkle(70, 80, 13))


def _crown():
    return (path("M52 160C40 60 216 60 204 160z", _CRIMSON),
            line("M46 190 20 88Q48 136 68 128 78 110 76 72 92 124 106 120 122 96 128 46 134 96 150 120 164 124 180 72"
                 " 178 110 188 128 208 136 236 88L210 190z", BRONZE, 3, GILT),
            mirrored(128, circle(20, 86, 11, GILT), circle(76, 68, 11, GILT), gem(82, 156, 9, BLUE)),
            circle(128, 42, 14, GILT), rect(38, 182, 180, 34, 12, GILT, **_OUTLINE), gem(128, 148, 17, RED),
            *(gem(x, 199, 7, RED if step % 2 else GREEN) for step, x in enumerate(range(64, 200, 32))))


def _dealer_badge():
    return (circle(128, 134, 118, BLACK, opacity=0.35), circle(128, 126, 118, POLISHED),
            circle(128, 126, 98, linear(WHITE, "#eadfc8"), **_OUTLINE),
            place(128, 73, letter("D", PLUM, 13), scale=1.9))


def _jester():
    purple = "#7a3cc0"
    ruff = mirrored(128, line("M112 176 58 204 94 208 88 238 128 206V180z", GOLD, 3, purple), circle(56, 204, 8, GILT),
                    circle(87, 238, 8, GILT)) + line("M106 190 128 246 150 190z", GOLD, 3, RED)
    horn = "M128 94 80 104C78 76 54 66 28 96 26 30 108 24 128 94z"
    hat = (path("M98 90C96 50 112 24 134 16 134 44 162 56 158 90z", GREEN), path(horn, RED),
           place(SIZE, 0, path(horn, purple), scale=(-1, 1)), line("M80 100Q128 76 176 100", GOLD, 13),
           *(circle(x, y, 11, GILT, stroke=BRONZE) for x, y in ((28, 102), (228, 102), (136, 16))))
    return (f.neck(f.FAIR), ruff, f.head(f.FAIR), f.eyes(), f.grin(), circle(128, 139, 8, RED), *hat)


def _portrait():
    """Stands in for a player's picture until it has loaded."""
    figure = "#a9829c"
    return (rect(0, 0, SIZE, SIZE, 0, linear("#6b2c5b", PLUM)), circle(128, 102, 46, figure),
            ellipse(128, 244, 88, 84, figure))


def _spinner():
    dots = 12
    return document(128, 128, place(64, 64, *(
        place(0, 0, circle(0, -50, 5 + step * 0.45, GOLD), turn=360 * step / dots, opacity=(step + 1) / dots)
        for step in range(dots))))


def _switch(on):
    knob = 116 if on else 44
    track = linear("#0a583d", "#1fae7a") if on else linear(PLUM_DARK, PLUM)
    mark = line("M34 45 44 55 61 34", IVORY, 7) if on else ring(112, 44, 11, "#9b7a8e", 6)
    return document(160, 88, rect(4, 6, 152, 76, 38, track, stroke=GOLD if on else "#8a6a4a", stroke_width=3), mark,
                    circle(knob, 47, 31, BLACK, opacity=0.3),
                    circle(knob, 44, 31, GILT if on else linear("#e2d3da", "#9b8490")))


def pictures():
    props = {"hammer": (_hammer(),), "coin": (place(128, 128, _coin()),), "gift_box": _gift_box(),
             "treasure": _treasure(), "crown": _crown(), "dealer_badge": _dealer_badge(), "jester": _jester(),
             "portrait": _portrait()}
    for name, layers in props.items():
        yield name, document(SIZE, SIZE, *layers)
    yield "spinner", _spinner()
    yield "notification1", _switch(on=False)
    yield "notification2", _switch(on=True)
