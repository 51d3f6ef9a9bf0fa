"""Chips from above, in stacks and in heaps."""

from motifs import BLACK, BLUE, GOLD, GREEN, IVORY, RED, SPADE, WHITE, glow, sparkle
from svg import around, circle, document, ellipse, linear, path, place, reused, ring

# Face, edge and inlay.
COLOURS = {
    "red": (RED, "#8c1022", IVORY),
    "blue": (BLUE, "#1a3380", IVORY),
    "green": (GREEN, "#0a583d", IVORY),
    "black": ("#2e2a38", "#141119", GOLD),
    "gold": ("#e9b13d", "#a86c18", "#fff6d6"),
}
_THICKNESS = 16

# The stacks of each heap, back to front: x, y, chips, colour.
_HEAPS = (
    ((-34, -8, 4, "red"), (52, 22, 2, "blue")),
    ((0, -26, 7, "blue"), (-66, 16, 4, "red"), (64, 24, 3, "green")),
    ((-56, -28, 8, "green"), (60, -28, 6, "blue"), (-112, 22, 2, "blue"), (114, 22, 3, "black"), (0, 32, 5, "red")),
    ((0, -52, 11, "black"), (-104, -22, 8, "blue"), (104, -22, 7, "green"), (-58, 32, 5, "red"), (58, 32, 4, "gold"),
     (-158, 44, 2, "green"), (160, 44, 1, "red")),
    ((0, -66, 14, "gold"), (-108, -48, 11, "black"), (108, -48, 10, "red"), (-166, 4, 6, "blue"),
     (166, 4, 7, "green"), (-56, 0, 8, "red"), (56, 0, 7, "black"), (-112, 50, 3, "gold"), (112, 50, 2, "gold"),
     (0, 54, 4, "gold")),
)
_HEAP_SCALES = (1.3, 1.15, 1, 0.88, 0.86)


def chip(colour):
    """Seen from above, radius 60."""
    face, edge, inlay = COLOURS[colour]
    return reused(
        circle(0, 0, 60, face), around(6, path("M-12-58Q0-61 12-58L9-44Q0-46-9-44z"), fill=inlay),
        around(6, circle(0, -51, 3), start=30, fill=inlay), circle(0, 0, 39, edge), ring(0, 0, 34, inlay, 2),
        place(0, 0, path(SPADE, inlay), scale=0.42), ring(0, 0, 59, edge, 2),
        circle(0, 0, 60, linear((0, WHITE, 0.3), (0.5, WHITE, 0), (0.5, BLACK, 0), (1, BLACK, 0.2), x2=0.6)))


def _edge(colour, inlays):
    face, edge, inlay = COLOURS[colour]
    side = f"M-60 0v{_THICKNESS}a60 27 0 0 0 120 0V0z"
    shade = linear((0, BLACK, 0.45), (0.3, BLACK, 0), (0.6, BLACK, 0.12), (1, BLACK, 0.55), x2=1, y2=0)
    return reused(path(side, face), path(inlays, inlay), path(side, shade, stroke=edge, stroke_width=2))


def stack(colour, count):
    """Seen from the side, standing on the origin."""
    inlays = ("M-12 26h24v16h-24zM-55 11l13 8v16l-13-8zM55 11l-13 8v16l13-8z",
              "M-39 20l21 6v16l-21-6zM39 20l-21 6v16l21-6z")
    levels = [(0, 2, -1, 1, -2)[level % 5] for level in range(count)]
    edges = (place(x, -_THICKNESS * (level + 1), _edge(colour, inlays[level % 2])) for level, x in enumerate(levels))
    return "".join(edges) + place(levels[-1], -_THICKNESS * count, chip(colour), scale=(1, 0.45))


def _heap(stacks):
    return "".join(place(x, y, ellipse(0, 6, 66, 30, BLACK, opacity=0.25), stack(colour, count))
                   for x, y, count, colour in stacks)


def pictures():
    for colour in COLOURS:
        yield f"chips/{colour}", document(128, 128, circle(64, 67, 60, BLACK, opacity=0.3), place(64, 63, chip(colour)))
    yield "chips/stack", document(256, 256, place(128, 188, _heap(_HEAPS[1]), scale=0.94))
    glints = ((40, 92, 22), (356, 76, 26), (116, 34, 16), (288, 30, 14))
    for size, (stacks, scale) in enumerate(zip(_HEAPS, _HEAP_SCALES), 1):
        yield f"chips/pile_{size}", document(
            400, 380, glow(200, 190, 190, GOLD, 0.12 * size), place(200, 290, _heap(stacks), scale=scale),
            *(sparkle(*glint, IVORY) for glint in glints[:size - 1]))
