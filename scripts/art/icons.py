"""Interface icons: pure white on a 96 grid, so that the game can tint them."""

from motifs import CROWN, HEART, WHITE
from svg import around, circle, document, group, path, place, rect, star


def _solid(d):
    return path(d, WHITE)


def _dots(*centres, radius=5):
    return "".join(circle(x, y, radius, WHITE, stroke="none") for x, y in centres)


def _bold(d):
    return path(d, stroke_width=10)


_DISC = circle(48, 48, 37)
_SPEAKER = _solid("M13 38H27L45 22V74L27 58H13z")
_PERSON = circle(36, 31, 12, WHITE) + _solid("M11 78C11 50 61 50 61 78z")

# A string that is not markup is path data for the standard pen.
ICONS = {
    "menu": _bold("M18 25H78M18 48H78M18 71H78"),
    "info": _DISC + path("M48 45V67") + _dots((48, 30)),
    "chat": path("M24 16H72Q85 16 85 29V55Q85 68 72 68H46L27 83V68Q11 68 11 55V29Q11 16 24 16z")
    + _dots((31, 42), (48, 42), (65, 42)),
    "plus": _bold("M48 19V77M19 48H77"),
    "minus": _bold("M19 48H77"),
    "close": _bold("M24 24 72 72M72 24 24 72"),
    "check": _bold("M18 51 39 71 79 27"),
    "back": _bold("M61 18 31 48 61 78"),
    "forward": _bold("M35 18 65 48 35 78"),
    "up": _bold("M18 61 48 31 78 61"),
    "down": _bold("M18 35 48 65 78 35"),
    "settings": place(48, 48, circle(0, 0, 22, stroke_width=17),
                      around(8, path("M-6-26-4-38H4L6-26z", WHITE, stroke_width=6))),
    "mail": rect(11, 21, 74, 54, 8) + path("M14 27 48 53 82 27"),
    "friends": _PERSON + path("M62 20C77 22 77 41 62 43M71 57Q86 62 86 78H75"),
    "add_friend": _PERSON + path("M75 28V54M62 41H88"),
    "gift": "M13 33H83V48H13zM20 48V83H76V48M48 33V83M48 32C36 0 12 24 38 32M48 32C60 0 84 24 58 32",
    "store": path("M9 16H20L31 63H73L84 29H24") + _dots((36, 79), (68, 79), radius=7),
    "crown": place(48, 44, _solid(CROWN), scale=0.74) + path("M20 80H76"),
    "bank": _solid("M14 33 48 13 82 33z") + path("M23 46V69M48 46V69M73 46V69M13 82H83"),
    "wallet": path("M72 30V16H22Q12 16 12 26V70Q12 80 22 80H83V31H20") + _dots((66, 55), radius=6),
    "history": "M15 37A36 36 0 1 1 16 63M12 17V38H33M50 30V50L63 58",
    "trophy": _solid("M30 14H66V38C66 62 30 62 30 38z")
    + path("M28 22H13Q12 46 32 47M68 22H83Q84 46 64 47M48 58V76M31 82H65M38 77H58"),
    "sound_on": _SPEAKER + path("M60 36Q69 48 60 60M72 24Q92 48 72 72"),
    "sound_off": _SPEAKER + path("M63 37 85 59M85 37 63 59"),
    "vibrate": rect(31, 14, 34, 68, 7) + path("M17 30 9 42 17 54 9 66M79 30 87 42 79 54 87 66", stroke_width=6),
    "language": path("M11 15C27 4 37 27 19 30 40 32 29 62 8 42M24 31H45M45 12V55M38 12H56"
                     "M50 86 69 42 88 86M57 73H81", stroke_width=6),
    "lock": rect(19, 42, 58, 42, 8) + path("M31 41V30C31 7 65 7 65 30V41M48 58V68"),
    "key": circle(30, 65, 17) + path("M43 52 79 16M72 24 84 36M59 37 68 46"),
    "user": circle(48, 29, 14, WHITE) + _solid("M18 81C18 49 78 49 78 81z"),
    "camera": path("M18 28H30L36 18H60L66 28H78Q86 28 86 36V70Q86 78 78 78H18Q10 78 10 70V36Q10 28 18 28z")
    + circle(48, 51, 13),
    "edit": "M15 81 19 61 66 14 82 30 35 77zM56 25 71 40",
    "share": path("M70 21 25 48 70 75") + _dots((70, 21), (25, 48), (70, 75), radius=13),
    "copy": rect(34, 33, 48, 51, 8) + path("M20 62Q14 62 14 54V21Q14 13 22 13H54Q62 13 62 19"),
    "star": _solid(star(5, 38, 17, 48, 51)),
    "help": _DISC + path("M37 38C38 23 60 24 60 38 60 46 48 46 48 54") + _dots((48, 68)),
    "exit": "M56 14H80V82H56M58 48H14M30 31 13 48 30 65",
    "switch": "M16 31H79M64 15 80 31 64 47M80 65H17M32 49 16 65 32 81",
    "send": path("M14 16 85 48 14 80 22 55 50 48 22 41z", WHITE, stroke_width=4),
    "play": _solid("M30 19 78 48 30 77z"),
    "video": rect(10, 20, 76, 56, 12) + _solid("M41 38 58 48 41 58z"),
    "eye": path("M8 48C28 13 68 13 88 48 68 83 28 83 8 48z") + _dots((48, 48), radius=13),
    "trash": "M15 26H81M36 25V13H60V25M23 27 27 83H69L73 27M41 43V67M55 43V67",
    "refresh": "M79 37A33 33 0 1 0 78 63M82 15V38H59",
    "globe": _DISC + path("M48 11C25 30 25 66 48 85 71 66 71 30 48 11M14 36H82M14 60H82", stroke_width=5),
    "clock": _DISC + path("M48 27V49L63 58"),
    "warning": path("M48 13 87 81H9zM48 39V55") + _dots((48, 68)),
    "link": place(48, 48, path("M-10-16H-25A16 16 0 0 0-25 16H-10M10-16H25A16 16 0 0 1 25 16H10M-15 0H15"), turn=-45),
    "document": "M20 12H56L76 32V84H20zM54 13V34H75M35 52H61M35 68H61",
    "cards": place(58, 48, rect(-23, -32, 46, 64, 7, stroke_width=7),
                   place(0, 0, path(HEART, WHITE), scale=0.24), turn=10)
    + path("M26 23 13 26Q8 28 9 33L19 74", stroke_width=7),
    "table": rect(9, 29, 78, 38, 19) + path("M37 48H59") + _dots((33, 15), (63, 15), (33, 81), (63, 81), radius=6),
    "hammer": place(46, 50, _solid("M-23-33H23V-15H-23z"), path("M0-12V40", stroke_width=12), turn=45),
    "logout": "M40 14H16V82H40M38 48H82M66 31 83 48 66 65",
}


def pictures():
    for name, drawing in ICONS.items():
        yield f"icons/{name}", document(96, 96, group(
            drawing if drawing.startswith("<") else path(drawing),
            fill="none", stroke=WHITE, stroke_width=8, stroke_linecap="round", stroke_linejoin="round"))
