"""Command writers and the house style of the sample book.

Each writer returns a list of page-script lines. The command words are
spelled so that the first number falls on the command's column:
"rectangle " is ten characters (numbers from column 11), "circle " seven
(column 8), "ellipse " eight (column 9), "flood " six (column 7),
"text " five (column 6), "choose fill: " thirteen (column 14), "delay "
six (column 7), "bi 2C " six (column 7), "KC " three (column 4).
"""

import math

ASPECT = 0.4167  # a circle's vertical radius per unit of its radius


def nums(*values):
    return "/".join(str(int(v)) for v in values)


def note(text):
    return ["* " + text]


def rect(x1, y1, x2, y2):
    return ["rectangle " + nums(x1, y1, x2, y2)]


def circle(x, y, r):
    return ["circle " + nums(x, y, r)]


def ellipse(x, y, a0, a1, rx, ry):
    return ["ellipse " + nums(x, y, a0, a1, rx, ry)]


def flood(x, y):
    return ["flood " + nums(x, y)]


def pattern(n):
    return ["choose fill: " + str(n)]


def fill(n, *points):
    """Chooses pattern n and flood-fills from each point."""
    out = pattern(n)
    for x, y in points:
        out += flood(x, y)
    return out


def text(x, y, rows):
    return ["text " + nums(x, y)] + [r.rstrip() for r in rows] + ["~"]


def big(size, align, x, y, words):
    return ["bi " + str(size) + align + " " + nums(x, y), words]


def delay(ms):
    return ["delay " + str(ms)]


def sound(notes):
    return ["sound"] + [nums(f, ms) for f, ms in notes] + [""]


def lines(segments):
    return ["lines"] + [nums(*s) for s in segments] + [""]


def draw(points):
    return ["draw"] + [nums(x, y) for x, y in points] + [""]


def dots(pixels):
    return ["fa dots"] + [nums(*p) for p in pixels] + [""]


def copy(x1, y1, x2, y2, x, y):
    return ["KC " + nums(x1, y1, x2, y2, x, y)]


def move(x1, y1, x2, y2, x, y):
    return ["KV " + nums(x1, y1, x2, y2, x, y)]


def keep_box(x1, y1, x2, y2):
    return ["KB " + nums(x1, y1, x2, y2)]


def clear_box():
    return ["KY"]


THICK = ["style3"]
THIN = ["style1"]


def center_x(chars):
    """Left x of a text row of `chars` characters centred on the screen."""
    return (640 - 9 * chars + 1) // 2


def centred_text(y, rows):
    width = max(len(r.rstrip()) for r in rows)
    return text(center_x(width), y, rows)


def polygon(points):
    """A closed polyline."""
    return draw(list(points) + [points[0]])


def round_point(cx, cy, r, degrees):
    a = math.radians(degrees)
    return (round(cx + r * math.cos(a)), round(cy - r * ASPECT * math.sin(a)))


def star(cx, cy, r_out, r_in, points=5, turn=90):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        pts.append(round_point(cx, cy, r, turn + k * 180 / points))
    return polygon(pts)


# The house style: a frame over the page area, a title in big text at size
# 2, a rule under it, body text from y 34 on the 9-dot grid, and a footer
# under a second rule that says where to go next.
BODY_Y = 34
ROW = 9
FOOT_RULE_Y = 168
FOOT_Y = 173


def row_y(k):
    return BODY_Y + ROW * k


def footer(n, hint):
    left = f"N: {hint}"
    right = f"B: back  G: index  {n:>2}/77"
    return lines([(8, FOOT_RULE_Y, 631, FOOT_RULE_Y)]) + text(
        16, FOOT_Y, [left.ljust(66 - len(right)) + right])


def standard(n, title, body=None, art=(), hint="the next page", body_x=16,
             body_y=BODY_Y, comment=None):
    out = note(f"page {n}: {comment or title}")
    out += rect(0, 0, 639, 185)
    out += big(2, "C", 320, 14, title)
    out += lines([(8, 28, 631, 28)])
    if body:
        out += text(body_x, body_y, body)
    out += list(art)
    out += footer(n, hint)
    return out
