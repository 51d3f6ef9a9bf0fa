"""Builds SVG Tiny 1.2 markup, the subset that QtSvg draws: no clip paths, masks, filters or CSS."""

import math
import re

_definitions = {}


def _text(value):
    return f"{round(value, 2):g}" if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    pairs = "".join(f' {name.replace("_", "-")}="{_text(value)}"'
                    for name, value in attributes.items() if value is not None)
    return f"<{tag}{pairs}>{''.join(children)}</{tag}>" if children else f"<{tag}{pairs}/>"


def _define(markup):
    return _definitions.setdefault(markup, f"def{len(_definitions)}x")


def document(width, height, *children):
    """A whole picture, holding only the definitions that it uses."""
    body = "\n".join(children)
    used = ""
    # A definition refers only to earlier ones, so one backward pass finds them all.
    for markup, name in reversed(_definitions.items()):
        if name in body or name in used:
            used = re.sub(r"^<\w+", rf'\g<0> id="{name}"', markup) + "\n" + used
    content = f"<defs>\n{used}</defs>\n{body}" if used else body
    # Numbered afresh, so that a change to one picture leaves the other files alone.
    names = {}
    content = re.sub(r"def\d+x", lambda found: names.setdefault(found[0], f"d{len(names)}"), content)
    xlink = ' xmlns:xlink="http://www.w3.org/1999/xlink"' if "xlink:" in content else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg"{xlink} width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{content}\n</svg>\n')


def _stops(stops):
    """A stop is a colour (evenly spaced) or (offset, colour[, opacity])."""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, x2=0, y2=1):
    return f"url(#{_define(element('linearGradient', *_stops(stops), x1=0, y1=0, x2=x2, y2=y2))})"


def radial(*stops, cx=0.5, cy=0.5, r=0.5, units=None):
    return f"url(#{_define(element('radialGradient', *_stops(stops), cx=cx, cy=cy, r=r, gradientUnits=units))})"


def group(*children, **style):
    return element("g", *children, **style)


def reused(*children):
    """Markup that is stored once, however often it is drawn."""
    return f'<use xlink:href="#{_define(group(*children))}"/>'


def place(x, y, *children, scale=1, turn=0, **style):
    """Moves, turns and scales; scale is a number or an (x, y) pair."""
    factors = " ".join(f"{factor:.3g}" for factor in (scale if isinstance(scale, tuple) else (scale,)))
    steps = [(x or y, f"translate({x:.0f} {y:.0f})"), (turn, f"rotate({turn:.4g})"), (scale != 1, f"scale({factors})")]
    return group(*children, transform=" ".join(step for needed, step in steps if needed) or None, **style)


def mirrored(axis, *children):
    return "".join(children) + place(2 * axis, 0, *children, scale=(-1, 1))


def around(count, *children, start=0, **style):
    """Repeats a drawing evenly around the origin."""
    copy = reused(*children)
    return group(*(copy.replace("/>", f' transform="rotate({start + 360 * step / count:.4g})"/>')
                   for step in range(count)), **style)


def path(d, fill=None, **style):
    return element("path", d=d, fill=fill, **style)


def line(d, colour, width, fill="none", **style):
    return path(d, fill, stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **style)


def circle(x, y, radius, fill=None, **style):
    return element("circle", cx=x or None, cy=y or None, r=radius, fill=fill, **style)


def ring(x, y, radius, colour, width, **style):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **style)


def ellipse(x, y, rx, ry, fill=None, **style):
    return element("ellipse", cx=x or None, cy=y or None, rx=rx, ry=ry, fill=fill, **style)


def rect(x, y, width, height, radius=0, fill=None, **style):
    return element("rect", x=x or None, y=y or None, width=width, height=height, rx=radius or None, fill=fill, **style)


def polar(radius, degrees, x=0, y=0):
    """The point at a clockwise angle from straight up."""
    angle = math.radians(degrees)
    return round(x + radius * math.sin(angle)), round(y - radius * math.cos(angle))


def star(points, outer, inner, x=0, y=0):
    corners = (polar(inner if step % 2 else outer, 180 * step / points, x, y) for step in range(2 * points))
    return "M" + " ".join(f"{px} {py}" for px, py in corners) + "z"
