"""Pages 0 to 25: the welcome chapter, the anatomy of a book, and the
commands one by one."""

from page_kit import (THICK, THIN, big, centred_text, circle, clear_box,
                      copy, delay, dots, draw, ellipse, fill, flood, footer,
                      keep_box, lines, move, note, pattern, polygon, rect,
                      row_y, sound, standard, star, text)


def cover():
    out = note("page 0: the cover. No sound and no pauses here: every")
    out += note("command of the menu bar paints the current page again.")
    out += THICK + rect(4, 3, 635, 183) + THIN
    out += rect(10, 8, 629, 178)
    out += big(5, "C", 320, 34, "The folio Book")
    out += big(2, "C", 320, 66, "a guided tour, and how to write your own")
    # An open book: two pages whose top and bottom edges are arcs.
    top, bottom = 92, 136
    out += ellipse(270, top, 0, 180, 50, 9) + ellipse(370, top, 0, 180, 50, 9)
    out += ellipse(270, bottom, 0, 180, 50, 9) + ellipse(370, bottom, 0, 180, 50, 9)
    out += lines([(220, top, 220, bottom), (420, top, 420, bottom), (320, top, 320, bottom)])
    # The cover boards under the pages.
    out += draw([(220, bottom), (214, bottom + 4), (214, top + 4), (220, top)])
    out += draw([(420, bottom), (426, bottom + 4), (426, top + 4), (420, top)])
    out += draw([(214, bottom + 4), (270, bottom + 12), (320, bottom + 6), (370, bottom + 12),
                 (426, bottom + 4)])
    out += fill(9, (216, 116), (424, 116))
    out += fill(2, (270, bottom + 6), (370, bottom + 6))
    # Lines of print on both pages.
    rows = []
    for k in range(4):
        y = top + 8 + 7 * k
        rows += [(232, y, 308, y), (332, y, 408 - (24 if k == 3 else 0), y)]
    out += lines(rows)
    # A few stars.
    out += dots([(60, 92, 1), (92, 118, 1), (140, 98, 1), (170, 132, 1),
                 (116, 148, 1), (498, 94, 1), (530, 126, 1), (574, 104, 1),
                 (600, 142, 1), (470, 146, 1), (48, 140, 1), (612, 84, 1)])
    out += star(100, 110, 14, 6) + star(548, 118, 14, 6)
    out += centred_text(159, [
        "Press N or the Down arrow to turn the page.",
        "H: help on the keys   G: index of chapters   Q: quit"])
    return out


def page1():
    body = [
        "folio shows books made of pages. Each page is a small text",
        "file: a list of drawing, sound and timing commands that folio",
        "carries out from top to bottom on a screen of 640 by 200 dots",
        "in two colours, the high-resolution screen of an early PC.",
        "",
        "This book was written that way. Every picture, every line of",
        "text and every sound in it is a command in a plain text file",
        "that you can open in any editor. The chapters that follow",
        "show the commands one by one, with the very lines that drew",
        "the page you are looking at.",
        "",
        "At the bottom of the screen is the menu bar: eight buttons",
        "from HELP to COLOR. The next page shows the keys, and the",
        "page after it the buttons.",
    ]
    return standard(1, "What folio is", body, hint="the reading keys")


def key_cap(x, y, w):
    out = rect(x, y, x + w, y + 22)
    out += rect(x + 3, y + 2, x + w - 3, y + 17)
    return out


def page2():
    body = [
        "N or Down arrow .. the next page",
        "B or Up arrow .... the page before",
        "Left, Right ...... move the highlight",
        "Enter ............ run the highlighted button",
        "H or F1 .......... the help page",
        "G ................ the index of chapters",
        "S ................ search every page",
        "R ................ back where you last quit",
        "C ................ the colour of the picture",
        "O ................ the order form (a printer)",
        "Q, Esc or F10 .... quit; folio notes the page",
        "",
        "Capitals or small letters, all the same.",
        "Careful: h is HELP; back is B or Up.",
    ]
    art = []
    # Four arrow keys, drawn as key caps with an arrow on each.
    caps = {"up": (510, 52), "left": (462, 80), "down": (510, 80), "right": (558, 80)}
    for x, y in caps.values():
        art += key_cap(x, y, 44)
    art += lines([(532, 56, 532, 67), (532, 84, 532, 95), (470, 89, 496, 89),
                  (568, 89, 594, 89)])
    art += draw([(527, 60), (532, 56), (537, 60)])
    art += draw([(527, 91), (532, 95), (537, 91)])
    art += draw([(474, 86), (470, 89), (474, 92)])
    art += draw([(590, 86), (594, 89), (590, 92)])
    art += text(562, 59, ["back"])
    art += text(516, 108, ["next"])
    art += text(462, 122, ["<- highlight ->"])
    return standard(2, "Reading keys", body, art, hint="the eight buttons")


BAR_LABELS = [" HELP", "BACK", " NEXT", "RESUME", "QUIT", "GOTO", "SEARCH", " COLOR"]


def page3():
    out = note("page 3: a copy of the menu bar, labels centred with 'bi'")
    out += note("and a blank size digit, which keeps the small 8x8 font.")
    out += rect(0, 0, 639, 185)
    out += big(2, "C", 320, 14, "The eight buttons")
    out += lines([(8, 28, 631, 28)])
    out += rect(0, 40, 639, 52)
    out += lines([(80 * k, 41, 80 * k, 52) for k in range(1, 8)])
    for k, label in enumerate(BAR_LABELS):
        out += big(" ", "C", 80 * k + 40, 47, label.strip())
    out += rect(162, 42, 238, 50)
    left = ["HELP    the keys, on one page", "BACK    the page before",
            "NEXT    the page after", "RESUME  back to the page you",
            "        were on when you quit", ""]
    right = ["QUIT    leave; folio notes", "        the page for RESUME",
             "GOTO    the index: type a", "        number, press Enter",
             "SEARCH  find a word or phrase", "COLOR   the colour of the dots"]
    out += text(16, 60, [a.ljust(33) + b for a, b in zip(left, right)] + [
        "",
        "The arrows Left and Right move the highlight, Enter runs the",
        "button under it. The highlight starts on NEXT, so Enter alone",
        "pages through the book. From page 57 on, the seventh button",
        "reads ORDER and prints an order form; S still searches.",
    ])
    out += footer(3, "the contents")
    return out


CONTENTS = [
    (1, "Welcome", "0"), (2, "Anatomy of a book", "5"),
    (3, "A line, a command", "6"), (4, "The commands", "7"),
    (5, "Pictures", "26"), (6, "How a picture grows", "26"),
    (7, "Animation", "28"), (8, "Sound and music", "31"),
    (9, "Finding your way", "33"), (10, "Layout craft", "41"),
    (11, "Gallery", "48"), (12, "Pitfalls", "54"),
    (13, "Publishing checklist", "55"), (14, "Chart of commands", "chart"),
    (15, "Chart of keys", "chart"), (16, "Reference cards", "58"),
]


def contents_rows(first, last):
    rows = []
    for number, name, page in CONTENTS[first:last]:
        if page == "chart":
            rows.append(f"{number:>2}  {name} (text)")
            continue
        dots_ = "." * (20 - len(name))
        rows.append(f"{number:>2}  {name} {dots_}{page:>5}")
    return rows


def page4():
    head = ["no  chapter" + " " * 15 + "page"]
    art = text(20, 36, head) + text(336, 36, head)
    art += lines([(20, 46, 290, 46), (336, 46, 606, 46)])
    art += text(20, 51, contents_rows(0, 8))
    art += text(336, 51, contents_rows(8, 16))
    art += text(16, 130, [
        "Press G, type an entry's number and press Enter to go there.",
        "Entries 5 and 6 both open the pictures chapter; 14 and 15 open",
        "the two charts, long tables that scroll and print.",
    ])
    art += lines([(313, 34, 313, 122)])
    return standard(4, "Contents", None, art, hint="anatomy of a book")


def page5():
    body = [
        "A book is a folder of text files:",
        "",
        "0 .. 77   the 78 pages, one file each",
        "help      the help page (H or F1)",
        "goto      the index page (G)",
        "parts     chart of the commands (entry 14)",
        "spokes    chart of the keys (entry 15)",
        "resume    written by folio when you quit",
        "",
        "Each file is DOS text: lines end with a",
        "carriage return and a line feed (CR LF),",
        "no tabs, plain ASCII. folio reads the first",
        "80 characters of a line and drops the rest.",
        "A missing page stops folio: run-time error 2.",
    ]
    art = []
    # Page cards standing in a folder's pocket.
    for x, top, label in [(474, 52, "0"), (522, 44, "1"), (570, 56, "goto")]:
        art += draw([(x, 104), (x, top), (x + 44, top), (x + 44, 104)])
        art += text(x + 4, top + 4, [label])
        art += lines([(x + 6, top + 16 + 8 * k, x + 38 - 6 * (k % 2), top + 16 + 8 * k)
                      for k in range(3) if top + 16 + 8 * k < 102])
    art += rect(466, 104, 624, 154)
    art += rect(500, 122, 592, 136)
    art += fill(11, (480, 146))
    art += text(506, 125, ["my book"])
    return standard(5, "Anatomy of a book", body, art, hint="how a line becomes a command")


def page6():
    body = [
        "folio reads a page one line at a time. The first two",
        "characters choose the command: re a rectangle, ci a circle.",
        "The rest of the word is yours; only the code counts. Each",
        "command's numbers begin at a fixed column and are parted",
        "by '/'. For re that is column 11:",
        "",
        "         1111111111222222",
        "1234567890123456789012345",
        "rectangle 300/90/460/112",
        "",
        "'rectangle ' is ten characters, so its numbers start just",
        "there. Some commands (li, dr, fa, so) read the lines that",
        "follow as data, to the first empty line. A line that is no",
        "command is skipped: '* a note' is a safe comment.",
    ]
    art = []
    # Mark column 11 on the ruler and on the command line.
    x11 = 16 + 9 * 10
    art += rect(x11 - 2, row_y(7) - 2, x11 + 9, row_y(8) + 9)
    art += rect(300, 90, 460, 112)
    art += text(476, 97, ["what it draws"])
    art += lines([(244, row_y(8) + 4, 290, 101)])
    art += draw([(284, 98), (290, 101), (284, 104)])
    return standard(6, "How a line becomes a command", body, art, hint="the commands at a glance")


def page7():
    body = [
        "li  col 1   x1/y1/x2/y2 ...   lines, one a data line",
        "dr  col 1   x/y ...           a polyline through points",
        "fa  col 1   x/y/colour ...    single dots",
        "re  col 11  x1/y1/x2/y2       a rectangle",
        "ci  col 8   x/y/radius        a circle",
        "el  col 9   x/y/a1/a2/rx/ry   an ellipse or an arc",
        "ch  col 14  pattern           the fill pattern, 1 to 11",
        "fl  col 7   x/y               a flood fill",
        "te  col 6   x/y               text lines, up to a '~'",
        "bi  col 7   x/y               big text on the next line",
        "so  col 1   hertz/ms ...      a tune",
        "de  col 7   ms                a pause",
        "KC  col 4   x1/y1/x2/y2/x/y   copy an area (KV: move it)",
        "KB  col 4   x1/y1/x2/y2       remember a box; KY clears it",
        "style3, style1 (whole line)   thick lines, thin lines",
    ]
    out = standard(7, "The commands at a glance", body, hint="numbers and their quirks",
                   body_y=32)
    return out


def page8():
    body = [
        "A number field runs from its column to the next",
        "'/' or the end of the line. Only its first five",
        "characters count. Blanks before it are skipped;",
        "then come an optional + or - and digits, or a $",
        "and hexadecimal digits. Anything else makes the",
        "whole field 0, without a word of warning.",
        "",
        " field      reads     why",
        " 120        120",
        " -15        -15",
        " $A0        160       hexadecimal",
        " 12.5       0         a point",
        " 120_       0         _ marks a blank after it",
        " 1234567    12345     five characters",
        " 40000      -25536    16 bits, with a sign",
    ]
    art = circle(540, 96, 64) + ["circle 540/96/$28"]
    art += text(468, 130, ["circle 540/96/$28", "has a radius of 40"])
    art += text(468, 52, ["circle 540/96/64"])
    return standard(8, "Numbers and their quirks", body, art, hint="li: lines", body_y=32)


def code_page(n, title, explain, source, art, hint):
    """A page about one command: explanation and source left, picture right."""
    body = explain + [""] + ["  " + s for s in source]
    return standard(n, title, body, art, hint=hint)


def page9():
    segs = [(350, 40 + 11 * k, 350 + 24 * k, 160) for k in range(11)]
    segs += [(622, 40 + 11 * k, 622 - 24 * k, 160) for k in range(11)]
    art = lines(segs)
    art += lines([(350, 40, 622, 40)])
    explain = [
        "'li' starts a block of lines. Each",
        "line after it holds x1/y1/x2/y2 and",
        "draws one straight line, from dot",
        "to dot. An empty line ends the",
        "block. x runs 0..639 from the left,",
        "y 0..199 from the top.",
        "The string art on the right:",
    ]
    source = ["lines", "350/40/350/160", "350/51/374/160", "350/62/398/160",
              "... 22 lines in all", "(an empty line)"]
    return code_page(9, "li: lines", explain, source, art, "dr: polylines")


def page10():
    art = star(420, 92, 60, 24)
    first = art[1:4]
    zig = [(500, 150), (524, 110), (540, 128), (566, 70), (590, 118), (604, 104), (626, 150)]
    art += draw(zig)
    art += lines([(496, 150, 630, 150)])
    art += draw([(560, 80), (566, 70), (573, 84), (566, 80), (560, 80)])
    explain = [
        "'dr' draws one line through all the",
        "points of its block, one point a",
        "line. To close a shape, end where",
        "you began. A block with a single",
        "point draws nothing. The star:",
    ]
    source = ["draw"] + first + ["... eleven points", first[0], "(an empty line)"]
    return code_page(10, "dr: polylines", explain, source, art, "fa: dots")


def lcg_points(seed, count, x1, y1, x2, y2):
    points = []
    state = seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        x = x1 + state % (x2 - x1)
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        y = y1 + state % (y2 - y1)
        points.append((x, y))
    return points


def crescent(x, y, r, thickness):
    """A new moon: the left halves of two ellipses that share their ends."""
    ry = round(r * 0.4167)
    return (ellipse(x, y, 90, 270, r, ry) + ellipse(x, y, 90, 270, r - thickness, ry)
            + fill(1, (x - r + thickness // 2, y)))


def page11():
    sky = [(x, y, 1) for x, y in lcg_points(11, 60, 352, 36, 628, 128)]
    art = rect(348, 34, 630, 132)
    art += dots(sky)
    art += crescent(596, 60, 18, 8)
    # A solid bar with dots of colour 0 punched into it.
    art += rect(348, 140, 630, 160) + fill(1, (400, 150))
    art += dots([(356 + 6 * k, 150, 0) for k in range(46)])
    explain = [
        "'fa' sets single dots: x/y/colour",
        "on each line of its block. Colour 1",
        "lights a dot, colour 0 rubs one out.",
        "The night sky is sixty lines of fa;",
        "the bar below it is solid, with a",
        "row of dots of colour 0 across.",
        "Source:",
    ]
    source = ["fa dots", "%d/%d/1" % sky[0][:2], "%d/%d/1" % sky[1][:2], "... sixty dots",
              "(an empty line)"]
    return code_page(11, "fa: dots", explain, source, art, "re: rectangles")


def page12():
    art = []
    for k in range(7):
        art += rect(350 + 20 * k, 36 + 8 * k, 630 - 20 * k, 160 - 8 * k)
    art += lines([(350, 36, 470, 84), (630, 36, 510, 84), (350, 160, 470, 112),
                  (630, 160, 510, 112)])
    explain = [
        "'re' draws the outline of a box",
        "from corner x1/y1 to corner x2/y2.",
        "Its numbers begin in column 11:",
        "'rectangle ' is exactly ten",
        "characters. Write 're 10/20/30/40'",
        "and column 11 falls on the 0 of 30:",
        "you get a box from 0/40 to 0/0.",
        "The corridor's source:",
    ]
    source = ["rectangle 350/36/630/160", "rectangle 370/44/610/152",
              "... seven boxes, four lines"]
    return code_page(12, "re: rectangles", explain, source, art, "ci: circles")


def page13():
    art = []
    for r in (10, 22, 34, 46, 58):
        art += circle(420, 96, r)
    for k in range(4):
        art += circle(520 + 30 * k, 70 + (24 if k % 2 else 0), 22)
    art += circle(372, 150, 0)
    art += text(384, 147, ["<- radius 0: a dot"])
    explain = [
        "'ci' draws a circle round x/y with",
        "the radius given, from column 8.",
        "The screen's dots are tall: 640 by",
        "200 fill a 4:3 picture, so a circle",
        "is drawn 0.4167 times as high as it",
        "is wide, and looks round on the",
        "screen. A square needs the same.",
        "Source of the target:",
    ]
    source = ["circle 420/96/10", "circle 420/96/22", "... five circles"]
    return code_page(13, "ci: circles", explain, source, art, "el: ellipses and arcs")


def page14():
    art = []
    for k in range(6):
        art += ellipse(490, 120, 0, 180, 130 - 14 * k, 70 - 8 * k)
    art += lines([(350, 120, 630, 120)])
    art += ellipse(400, 134, 0, 360, 34, 10)
    art += ellipse(490, 128, 180, 360, 34, 14)
    art += ellipse(560, 144, 0, 90, 40, 16)
    art += text(378, 150, ["0/360"]) + text(459, 150, ["180/360"]) + text(566, 150, ["0/90"])
    explain = [
        "'el' takes x/y, a start and an end",
        "angle, and two radii: across, and",
        "up and down. Angles are degrees,",
        "counted anticlockwise from three",
        "o'clock: 0/360 is a whole ellipse,",
        "0/180 its upper half, 180/360 the",
        "lower - a smile. The rainbow:",
    ]
    source = ["ellipse 490/120/0/180/130/70", "ellipse 490/120/0/180/116/62",
              "... six arcs"]
    return code_page(14, "el: ellipses and arcs", explain, source, art, "thick lines")


def page15():
    art = THICK + rect(350, 36, 470, 92) + circle(560, 64, 50)
    art += lines([(350, 110, 470, 160)])
    art += draw([(500, 150), (540, 110), (580, 150), (620, 110)])
    art += THIN
    art += text(350, 100, ["line"])
    art += text(556, 156, ["polyline"])
    explain = [
        "A line reading exactly 'style3'",
        "makes later lines, boxes, circles",
        "and ellipses three dots wide;",
        "'style1' makes them thin again.",
        "The whole line must match: 'Style3'",
        "or 'style3 ' with a blank is",
        "skipped. A polyline is thick only",
        "in its first segment. Source:",
    ]
    source = ["style3", "rectangle 350/36/470/92", "circle 560/64/50", "...",
              "style1"]
    return code_page(15, "style3, style1: thick lines", explain, source, art,
                     "fill patterns")


def page16():
    out = note("page 16: the fill patterns, one box each")
    out += rect(0, 0, 639, 185)
    out += big(2, "C", 320, 14, "ch: the fill patterns")
    out += lines([(8, 28, 631, 28)])
    boxes = list(range(1, 12)) + [256]
    for k, n in enumerate(boxes):
        col, row = k % 6, k // 6
        x, y = 28 + col * 100, 38 + row * 52
        out += rect(x, y, x + 84, y + 34)
        out += pattern(n) + flood(x + 42, y + 17)
        label = f"ch {n}" if n != 256 else "256 = 0"
        out += text(x + (84 - 9 * len(label)) // 2 + 1, y + 38, [label])
    out += text(16, 144, [
        "'choose fill: 5' - the code ch, numbers from column 14. 0 picks",
        "11; 256 keeps its low eight bits, 0: the empty pattern.",
    ])
    out += footer(16, "fl: flood fills")
    return out


def house(x, y):
    """A small house whose left corner of the floor is x/y."""
    out = rect(x, y - 50, x + 120, y)
    out += polygon([(x - 10, y - 50), (x + 60, y - 82), (x + 130, y - 50)])
    out += rect(x + 48, y - 30, x + 72, y)
    out += rect(x + 12, y - 40, x + 36, y - 24) + rect(x + 84, y - 40, x + 108, y - 24)
    return out


def page17():
    art = house(440, 150)
    art += fill(11, (500, 80))
    art += fill(9, (445, 140))
    art += fill(2, (60 + 440, 142))
    art += lines([(360, 150, 630, 150)])
    explain = [
        "'fl' pours the fill pattern into",
        "the area round x/y, outwards until",
        "it meets lit dots. Close every",
        "shape: one gap and the paint leaks",
        "over the page. fl uses the pattern",
        "of the last 'ch' - on ANY page read",
        "before - so choose it first. The",
        "roof of the house:",
    ]
    source = ["choose fill: 11", "flood 500/80"]
    return code_page(17, "fl: flood fills", explain, source, art, "te: text blocks")


def page18():
    art = []
    x0, y0, cols, rows_ = 400, 52, 8, 4
    segs = [(x0 - 1 + 9 * c, y0 - 1, x0 - 1 + 9 * c, y0 - 1 + 9 * rows_) for c in range(cols + 1)]
    segs += [(x0 - 1, y0 - 1 + 9 * r, x0 - 1 + 9 * cols, y0 - 1 + 9 * r) for r in range(rows_ + 1)]
    art += lines(segs)
    art += text(x0, y0, ["a 9-dot", "grid of", "8x8", "letters"])
    art += text(480, 40, ["text 400/52"])
    art += text(350, 110, [
        "Empty lines are empty",
        "rows, blanks empty cells.",
        "Lines inside never act",
        "as commands:",
        "lines",
    ])
    explain = [
        "'te' writes the lines after it as",
        "text, to a line holding only '~'.",
        "x/y from column 6 is the top left",
        "of the first letter. Each letter",
        "sits in a cell 9 dots wide and 9",
        "high: 71 letters fill a row, 66",
        "leave margins. The grid example:",
    ]
    source = ["text 400/52", "a 9-dot", "grid of", "8x8", "letters", "~"]
    return code_page(18, "te: text blocks", explain, source, art, "big text")


def page19():
    out = note("page 19: big text at its two sizes")
    out += rect(0, 0, 639, 185)
    out += big(2, "C", 320, 14, "bi: big text, two sizes")
    out += lines([(8, 28, 631, 28)])
    out += big(2, "L", 24, 46, "Size 2: for titles and labels")
    out += big(5, "L", 24, 82, "Size 5: covers")
    out += big(" ", "L", 24, 110, "Any other size digit: the small 8x8 font")
    out += text(16, 124, [
        "bi 2L 24/46      Column 4 holds the size, 2 or 5, and column 5",
        "Size 2: for ...  the alignment: L, C or R. The numbers start in",
        "                 column 7. The line after a bi line is ALWAYS",
        "                 its text, even when empty or a command word.",
    ])
    out += footer(19, "left, centre, right")
    return out


def page20():
    out = note("page 20: big text at its three alignments")
    out += rect(0, 0, 639, 185)
    out += big(2, "C", 320, 14, "bi: left, centre, right")
    out += lines([(8, 28, 631, 28)])
    # A vertical guide at x 320 and a horizontal guide through each y.
    out += lines([(320, 34, 320, 128)])
    for y in (48, 80, 112):
        out += dots([(x, y, 1) for x in range(40, 600, 8)])
    out += big(2, "L", 320, 48, "L: x is the left end")
    out += big(2, "C", 320, 80, "C: x is the centre")
    out += big(2, "R", 320, 112, "R: x is the right end")
    out += text(16, 134, [
        "bi 2L 320/48     bi 2C 320/80     bi 2R 320/112",
        "With each letter, y is the middle of the text (the dotted",
        "lines); the line drawn down the middle is x 320.",
    ])
    out += footer(20, "so: sound")
    return out


def page21():
    tune = [(660, 140), (0, 40), (523, 240)]
    art = []
    # A loudspeaker and its sound waves.
    art += rect(400, 82, 420, 110)
    art += polygon([(420, 82), (450, 60), (450, 132), (420, 110)])
    art += fill(11, (410, 96))
    for k in range(3):
        art += ellipse(462, 96, 0, 50, 20 + 22 * k, 18 + 10 * k)
        art += ellipse(462, 96, 310, 360, 20 + 22 * k, 18 + 10 * k)
    art += sound(tune)
    explain = [
        "'so' plays the lines after it as",
        "notes: a frequency in hertz and a",
        "time in milliseconds. Frequency 0",
        "is a rest. At the empty line the",
        "speaker stops. This page rang a",
        "ding-dong: press C then Enter to",
        "hear it again - every command",
        "paints the page anew. Source:",
    ]
    source = ["sound", "660/140", "0/40", "523/240", "(an empty line)"]
    return code_page(21, "so: sound", explain, source, art, "de: pauses")


def page22():
    art = []
    art += rect(460, 36, 520, 160)
    for k, y in enumerate((56, 98, 140)):
        art += circle(490, y, 18)
    art += text(540, 52, ["stop"])
    art += text(540, 94, ["wait"])
    art += text(540, 136, ["go"])
    art += delay(300) + fill(1, (490, 56))
    art += delay(300) + fill(11, (490, 98))
    art += delay(300) + fill(9, (490, 140))
    explain = [
        "'de' waits: 'delay 300' from",
        "column 7 holds the page still for",
        "300 milliseconds. The lights came",
        "on one after the other, with a",
        "pause before each. Keep pauses",
        "short: they run again whenever",
        "the page is painted. Source:",
    ]
    source = ["delay 300", "choose fill: 1", "flood 490/56", "delay 300", "..."]
    return code_page(22, "de: pauses", explain, source, art, "KC: copies")


def tree(x, y):
    """A small fir tree whose trunk foot is x/y."""
    return polygon([(x, y - 40), (x + 9, y - 28), (x + 5, y - 28), (x + 16, y - 12),
                    (x + 4, y - 12), (x + 4, y), (x - 4, y), (x - 4, y - 12),
                    (x - 16, y - 12), (x - 5, y - 28), (x - 9, y - 28)])


def page23():
    art = tree(370, 150) + fill(11, (370, 130))
    for k in range(1, 7):
        art += delay(80) + copy(354, 110, 386, 150, 354 + 40 * k, 110 - (10 if k % 2 else 0))
    art += lines([(348, 151, 630, 151)])
    explain = [
        "'KC' copies a part of the screen:",
        "x1/y1/x2/y2 is the area, x/y the",
        "place where its top left corner",
        "lands, numbers from column 4. One",
        "tree was drawn; six copies make the",
        "wood. The copy covers what lies",
        "under it. Source:",
    ]
    source = ["KC 354/110/386/150/394/100", "KC 354/110/386/150/434/110", "..."]
    return code_page(23, "KC: copies", explain, source, art, "KV: moves")


def page24():
    art = rect(352, 140, 392, 160)
    art += circle(362, 160, 4) + circle(382, 160, 4)
    art += rect(360, 130, 382, 140)
    art += fill(11, (372, 150))
    art += lines([(348, 165, 630, 165)])
    for k in range(1, 6):
        x = 352 + 46 * (k - 1)
        art += delay(120) + move(x, 128, x + 40, 162, x + 46, 128)
    explain = [
        "'KV' moves an area: it takes a",
        "copy, clears the old place to",
        "colour 0, and puts the copy down",
        "at x/y. The numbers are those of",
        "KC. Moves with pauses between them",
        "make the car drive along the road.",
        "Source:",
    ]
    source = ["delay 120", "KV 352/128/392/162/398/128", "delay 120",
              "KV 398/128/438/162/444/128", "..."]
    return code_page(24, "KV: moves", explain, source, art, "KB and KY")


def page25():
    art = rect(352, 40, 630, 70)
    art += text(362, 46, ["What has keys but opens", "no doors? Wait a moment..."])
    art += keep_box(352, 72, 630, 150)
    art += rect(352, 72, 630, 150)
    art += fill(11, (500, 110))
    art += text(382, 106, ["(thinking)"])
    art += delay(900)
    art += clear_box()
    art += text(380, 90, ["A keyboard - like the", "one under your hands."])
    explain = [
        "'KB' remembers a box, x1/y1/x2/y2",
        "from column 4. 'KY' clears that",
        "box to colour 0, later on the same",
        "page - or on any later page, since",
        "folio keeps the box. Remember it",
        "on the page that clears it. The",
        "riddle's dotted box was cleared",
        "after a pause:",
    ]
    source = ["KB 352/72/630/150", "...", "delay 900", "KY"]
    return code_page(25, "KB and KY: a box to clear", explain, source, art,
                     "pictures, chapter 5")


def add_pages_a(book):
    book["0"] = cover()
    for n, make in enumerate([page1, page2, page3, page4, page5, page6, page7, page8,
                              page9, page10, page11, page12, page13, page14, page15,
                              page16, page17, page18, page19, page20, page21, page22,
                              page23, page24, page25], start=1):
        book[str(n)] = make()
