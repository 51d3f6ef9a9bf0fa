"""Rings, glows and the frames of the winner's celebration."""

import random

from chips import COLOURS, chip, stack
from motifs import GOLD, GOLD_LIGHT, WHITE, glow, sparkle
from svg import around, document, group, path, place, polar, radial, ring, star

FRAMES = 12


def _star_burst(frame):
    time = (frame + 1) / FRAMES
    reach = 1 - (1 - time) ** 2
    flash = min(3 * time, 1.5 * (1.05 - time))
    return document(400, 400, place(
        200, 200, glow(0, 0, round(80 + 120 * reach), WHITE, 0.8 * flash),
        ring(0, 0, round(170 * reach), WHITE, 1 + 8 * (1 - time), opacity=0.7 * (1 - time)),
        sparkle(0, 0, 170 * flash, turn=45 * time), sparkle(0, 0, 90 * flash, turn=45 + 45 * time),
        around(8, path(star(5, 18, 8, 0, -round(50 + 128 * reach))), sparkle(*polar(30 + 100 * reach, 22), 13),
               start=24 * time, fill=WHITE, opacity=min(1.0, 2.5 * (1.06 - time)))))


def _chip_rain(frame):
    # Seeded alike for every frame, so that each chip keeps to its own course.
    chance = random.Random(3)
    falling = []
    for index in range(24):
        colour = list(COLOURS)[index % len(COLOURS)]
        x, spin, size = 44 + index * 193 % 312, chance.uniform(-25, 25), chance.uniform(0.44, 0.6)
        age = (frame + 1.5 - index * 0.3) / 7
        if 0 < age < 1:
            falling.append(place(x, 42 + 320 * age ** 1.5, stack(colour, 1) if index % 3 else chip(colour),
                                 scale=size, turn=index * 47 + spin * frame, opacity=min(1.0, 0.3 + 6 * (1 - age))))
    return document(400, 400, *falling)


def pictures():
    yield "effects/ring", document(200, 200, ring(100, 100, 97, WHITE, 4))
    yield "effects/challenge_ring", document(200, 200, place(
        100, 100, ring(0, 0, 84, WHITE, 28, opacity=0.14), ring(0, 0, 84, WHITE, 16, opacity=0.3),
        ring(0, 0, 84, WHITE, 7), around(4, sparkle(0, -84, 16))))
    yield "effects/timer_ring", document(200, 200, ring(100, 100, 90, WHITE, 20))
    yield "effects/glow", document(256, 256, glow(128, 128, 128, GOLD_LIGHT))
    yield "effects/sparkle", document(
        256, 256, glow(128, 128, 100, GOLD, 0.9), sparkle(128, 128, 76, GOLD_LIGHT, turn=45), sparkle(128, 128, 120),
        sparkle(204, 54, 28, GOLD_LIGHT), sparkle(52, 198, 20, GOLD_LIGHT))
    beam = radial((0, GOLD_LIGHT), (0.5, GOLD, 0.8), (1, GOLD, 0), cx=0, cy=0, r=256, units="userSpaceOnUse")
    yield "effects/rays", document(512, 512, place(
        256, 256, glow(0, 0, 220, GOLD, 0.8), around(12, path("M0 0-30-254H30zM0 0 54-222 62-220z", beam))))
    yield "effects/impact", document(256, 256, place(
        128, 128, glow(0, 0, 128, "#ff8a2a"), path(star(9, 108, 50), "#f2701d"),
        group(path(star(9, 84, 40), GOLD), path(star(9, 52, 26), WHITE), transform="rotate(6)"),
        around(9, path("M0-82-5-122H5z"), start=20, fill=GOLD_LIGHT)))
    for frame in range(FRAMES):
        yield f"effects/star_{frame}", _star_burst(frame)
        yield f"effects/drop_chips_{frame}", _chip_rain(frame)
