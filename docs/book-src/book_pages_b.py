"""Pages 26 to 57: pictures, animation, sound, finding your way, layout
craft, the gallery, pitfalls and the publishing checklist."""

from book_pages_a import crescent, house, lcg_points, tree
from page_kit import (THICK, THIN, big, circle, clear_box, copy, delay, dots, draw,
                      ellipse, fill, flood, keep_box, lines, move, pattern,
                      polygon, rect, round_point, sound, standard, text)


def sun(cx, cy, r, ray_from, ray_to, count=12):
    out = circle(cx, cy, r)
    segs = []
    for k in range(count):
        a = k * 360 / count
        x1, y1 = round_point(cx, cy, ray_from, a)
        x2, y2 = round_point(cx, cy, ray_to, a)
        segs.append((x1, y1, x2, y2))
    return out + lines(segs)


def bird(x, y):
    return ellipse(x - 6, y, 20, 160, 6, 3) + ellipse(x + 6, y, 20, 160, 6, 3)


def scene():
    art = lines([(1, 150, 638, 150)])
    art += ellipse(158, 150, 0, 180, 150, 46)
    art += ellipse(380, 150, 0, 180, 80, 26)
    art += sun(84, 58, 18, 24, 34)
    art += house(470, 150)
    art += tree(616, 150)
    art += ellipse(230, 50, 0, 360, 36, 8) + ellipse(262, 44, 0, 360, 26, 7)
    art += bird(330, 48) + bird(362, 58) + bird(390, 44)
    art += lines([(518, 150, 492, 164), (542, 150, 572, 164)])
    art += fill(1, (84, 58))
    art += fill(11, (158, 140))
    art += fill(10, (380, 144))
    art += fill(4, (530, 92))
    art += fill(1, (530, 140))
    art += fill(11, (616, 130))
    grass = [(x, 156 + (x * 7) % 8, x + 2, 152 + (x * 7) % 8) for x in range(24, 470, 22)]
    art += lines(grass)
    return art


def page26():
    return standard(26, "Pictures: a scene", None, scene(), hint="how the scene was built",
                    comment="the scene of chapter 5, every command drawn to order")


def page27():
    body = [
        "A picture grows in layers, back to front, outline before fill:",
        "1  the horizon (li) and two hills, upper halves of ellipses",
        "2  the sun: a circle and twelve rays, one li block",
        "3  the house: re for walls, door and windows, dr for the roof",
        "4  the tree, a closed dr; clouds, whole ellipses; birds, arcs",
        "5  the fills, each once its area is closed: ch 1 sun, ch 11",
        "   the big hill, ch 10 the small one, ch 4 the roof, ch 1 door",
        "6  last, the grass: short lines laid over the finished fills",
        "",
        "Fill after every line around an area is drawn: a line added",
        "later cuts through the dots. Lit dots stop a fill, so letters",
        "inside an area split it: write text last. Plan on squared",
        "paper, 640 across and 200 down, and remember that a dot is",
        "2.4 times as tall as it is wide.",
    ]
    return standard(27, "How the scene was built", body, hint="animation, chapter 7")


def page28():
    art = text(16, 34, [
        "Animation is a picture moved in steps with a pause after each.",
        "This ball is a circle filled solid, then moved fourteen times:",
        "each KV lifts the box round the ball, clears it and sets it",
        "down 40 dots on. To see it again, press B and then N.",
        "Source: delay 60 / KV 14/130/58/149/54/118 / delay 60 / ...",
    ])
    art += lines([(8, 150, 631, 150)])
    art += circle(36, 140, 20) + fill(1, (36, 140))
    heights = [130, 118, 110, 106, 110, 118, 130, 120, 114, 112, 114, 120, 130, 130, 130]
    for k in range(14):
        x = 14 + 40 * k
        art += delay(60) + move(x, heights[k], x + 44, heights[k] + 19, x + 40, heights[k + 1])
    return standard(28, "Animation: a ball", None, art, hint="a blinking sign")


def page29():
    art = text(16, 34, [
        "A sign that blinks: KB remembers the sign's box, KY clears it,",
        "and KC puts it back from a spare copy kept on the page. Three",
        "times, with a pause between: the blink.",
    ])
    art += THICK + rect(60, 72, 220, 118) + THIN
    art += big(5, "C", 140, 94, "OPEN")
    art += copy(60, 72, 220, 118, 420, 72)
    art += text(430, 124, ["(the spare copy)"])
    art += text(90, 124, ["(the sign)"])
    art += keep_box(60, 72, 220, 118)
    for _ in range(3):
        art += delay(200) + clear_box() + delay(200) + copy(420, 72, 580, 118, 60, 72)
    art += text(16, 140, [
        "Source: KC 60/72/220/118/420/72, KB 60/72/220/118, and three",
        "times: delay 200 / KY / delay 200 / KC 420/72/580/118/60/72",
    ])
    return standard(29, "Animation: a blinking sign", None, art, hint="a ticker")


def page30():
    words = "folio reads a page from top to bottom, line by line."
    art = text(16, 34, [
        "A ticker: the words slide left inside their window. One KV",
        "moves the whole strip 12 dots to the left; ten times, with a",
        "pause of 60 milliseconds between. Each move clears the dots",
        "it leaves behind, so nothing smears.",
    ])
    art += THICK + rect(16, 90, 623, 114) + THIN
    art += text(140, 98, [words])
    for _ in range(10):
        art += delay(60) + move(30, 96, 612, 108, 18, 96)
    art += text(16, 124, [
        "Source, ten times over:",
        "  delay 60",
        "  KV 30/96/612/108/18/96",
    ])
    return standard(30, "Animation: a ticker", None, art, hint="sound and music")


STAFF_TOP = 60
NOTES = [("G", 392, 84), ("C", 523, 72), ("E", 659, 64), ("D", 587, 68),
         ("C", 523, 72), ("A", 440, 80), ("G", 392, 84)]


def page31():
    art = text(16, 34, [
        "This page opened with a short tune. Each note is one line of a",
        "'so' block: hertz, then milliseconds. B then N plays it again.",
    ])
    art += lines([(60, STAFF_TOP + 8 * k, 580, STAFF_TOP + 8 * k) for k in range(5)])
    art += lines([(60, STAFF_TOP, 60, STAFF_TOP + 32), (580, STAFF_TOP, 580, STAFF_TOP + 32),
                  (576, STAFF_TOP, 576, STAFF_TOP + 32)])
    stems = []
    for k, (_, _, y) in enumerate(NOTES):
        x = 100 + 72 * k
        art += ellipse(x, y, 0, 360, 6, 3)
        stems.append((x + 6, y, x + 6, y - 20))
    art += lines(stems)
    art += text(78, 100, ["".join(f"{name} {hz}".ljust(8) for name, hz, _ in NOTES)])
    tune = [(hz, 150) for _, hz, _ in NOTES[:-1]] + [(NOTES[-1][1], 320)]
    art += sound(tune)
    art += text(16, 118, [
        "Source:  sound / 392/150 / 523/150 / 659/150 / 587/150 /",
        "         523/150 / 440/150 / 392/320 / (an empty line)",
        "An octave up doubles the hertz: A is 220, 440, 880. A note",
        "that should repeat needs a rest between: 0/20.",
    ])
    return standard(31, "Sound and music", None, art, hint="sound effects")


def page32():
    rise = [(400 + 80 * k, 20) for k in range(11)]
    fall = [(1200 - 80 * k, 20) for k in range(1, 11)]
    effect = rise + fall + [(0, 60), (1800, 10), (0, 30), (1800, 10)]
    art = sound(effect)
    # The same tones as a graph: time across, pitch up.
    x0, y0 = 360, 150
    art += lines([(x0, 40, x0, y0), (x0, y0, 626, y0)])
    points = []
    t = 0
    for hz, ms in effect:
        if hz:
            points.append((x0 + t // 2, y0 - (hz - 300) // 10))
        t += ms
    art += draw(points[:21])
    art += lines([(x, y0, x, y0 - 20) for x, _ in points[21:]])
    art += text(x0 + 6, 40, ["hertz"])
    art += text(points[21][0] - 60, y0 - 34, ["clicks"])
    art += text(560, 154, ["time"])
    explain = [
        "Effects are tunes of very short",
        "notes. The siren that played here",
        "rises from 400 to 1200 hertz and",
        "falls back, 20 ms a step, then two",
        "clicks. The graph is the same list.",
        "",
        "A frequency of 0 is silence; 1 to",
        "18 leave the tone as it is for",
        "their time. Every line's time adds",
        "up: keep effects under a second.",
        "  sound / 400/20 / 480/20 / ...",
    ]
    return standard(32, "Sound effects", explain, art, hint="finding your way, chapter 9")


def page33():
    art = THICK + circle(520, 80, 44) + lines([(556, 98, 600, 130)]) + THIN
    art += circle(520, 80, 38)
    art += text(489, 77, ["phrase?"])
    body = [
        "Press S for the search. Type a word or",
        "a phrase - letters show in capitals -",
        "and press Enter. folio reads every page",
        "from page 0 on and shows the first one",
        "that holds your words, without the menu",
        "bar. Any key takes you back to the",
        "search screen; Enter alone there shows",
        "the next page found. When no page is",
        "left, the screen says NO MATCH FOUND.",
        "Esc ends the search and brings you back",
        "to the page you were reading.",
    ]
    return standard(33, "Finding your way: search", body, art, hint="search tips")


def page34():
    body = [
        "The search reads the page files as they are, line by line -",
        "not the screen. So:",
        "- capitals and small letters are the same (a to z only);",
        "- a phrase must stand on one line of the file: words split over",
        "  two rows of text are not found;",
        "- command lines count too: 320 finds every page with a title,",
        "  since titles are placed with 'bi 2C 320/14';",
        "- only the first 80 characters of a line are read.",
        "",
        "For authors: put the words a reader will look for in the text",
        "of the page, each phrase on one line. Notes ('* ...') are found",
        "as well. The figure on the search screen counts pages read:",
        "13 % at page 10, 100 % at page 77.",
    ]
    return standard(34, "Search tips", body, hint="the index")


def page35():
    body = [
        "Press G for the index of sixteen entries. Type the number of",
        "one - nothing shows as you type - and press Enter. Backspace",
        "takes a digit back. Enter alone, or a number that is no entry,",
        "brings you back to your page. Careful: Q or Esc on the index",
        "quits folio.",
        "",
        "For authors: the index is the page file 'goto'. folio draws two",
        "frames round the screen and paints the file inside; keep its",
        "text within them. Where each entry leads is fixed in folio:",
        "",
        "  1 -> 0    2 -> 5    3 -> 6    4 -> 7    5 -> 26   6 -> 26",
        "  7 -> 28   8 -> 31   9 -> 33  10 -> 41  11 -> 48  12 -> 54",
        " 13 -> 55  14 -> chart 'parts'  15 -> chart 'spokes'  16 -> 58",
    ]
    return standard(35, "The index", body, hint="charts and printing")


def page36():
    body = [
        "Entries 14 and 15 of the index open the charts: long tables",
        "shown on the text screen, 20 lines at a time.",
        "",
        "  Up, Down          one line",
        "  PgUp, PgDn        19 lines",
        "  Home, End         the top, the end",
        "  P                 print it (answer Y when asked)",
        "  Esc, Q, Enter     back to the index",
        "",
        "For authors: a chart is a plain text file, one row a line, at",
        "most 60 lines. Keep rows to 78 characters: the screen has 80",
        "columns, and the printer prints 12 letters an inch. After a",
        "print-out folio goes straight back to the index.",
    ]
    return standard(36, "Charts and printing", body, hint="colours")


COLOUR_NAMES = ["black", "blue", "green", "cyan", "red", "magenta", "brown", "grey",
                "dark grey", "light blue", "light green", "light cyan", "light red",
                "light magenta", "yellow", "white"]


def page37():
    art = text(16, 34, [
        "Press C and a box opens over the page. Up and Down step through",
        "the adapter's sixteen colours, each shown at once; Enter or Esc",
        "keeps the one you see. It colours every lit dot until a chart",
        "or the order form resets the screen to white. Colour 0 is",
        "black: the picture vanishes - press Down to bring it back.",
    ])
    for k in range(16):
        x = 26 + 37 * k
        art += rect(x, 84, x + 30, 100)
        label = str(k)
        art += text(x + (31 - 9 * len(label)) // 2 + 1, 89, [label])
    rows = []
    for r in range(4):
        rows.append("".join(f"{k:>2} {COLOUR_NAMES[k]}".ljust(17) for k in (r, r + 4, r + 8, r + 12)))
    art += text(16, 110, rows)
    art += text(16, 152, ["For authors: draw in colour 1 on 0; the reader picks the hue."])
    return standard(37, "Colours", None, art, hint="resume")


def page38():
    body = [
        "Quit with Q, Esc, F10 or the QUIT button, and folio writes the",
        "number of your page into the file 'resume' in the book's",
        "folder. The book always opens at page 0; press R, or the",
        "RESUME button, to jump back to the page you left.",
        "",
        "If the disk is write-protected, folio says so at the top of the",
        "screen for five seconds and ends without a record.",
        "",
        "For authors: ship no 'resume' file with your book. folio makes",
        "one for each reader.",
    ]
    art = rect(440, 122, 600, 150) + rect(444, 125, 596, 147)
    art += lines([(452, 131, 488, 131), (452, 140, 480, 140)])
    art += text(500, 132, ["resume: 38"])
    art += polygon([(560, 150), (560, 164), (565, 159), (570, 164), (570, 150)])
    art += fill(1, (565, 155))
    art += fill(9, (442, 136))
    return standard(38, "Resume", body, art, hint="the help page")


def page39():
    body = [
        "H or F1 shows the help page: the keys, on one screen, without",
        "the menu bar. Any key takes you back to your page.",
        "",
        "For authors: the help page is the page file 'help'. It owns the",
        "whole screen, down to the last row (199), as no bar is drawn.",
        "Only the first half of a key is taken there: an arrow key's",
        "second half goes on to the menu, so Down after the help page",
        "turns the page, and Up shows the help again.",
    ]
    art = rect(200, 120, 440, 160) + text(214, 128, ["H  F1   help", "any key: back"])
    return standard(39, "The help page", body, art, hint="headless runs")


def page40():
    body = [
        "folio can run without a window, its keys read from a script:",
        "",
        "  folio --headless --book mybook --keys nnnq --shots out",
        "",
        "shows pages 0 to 3 and quits. out/0001.png is the screen as",
        "the first key is read, 0002.png as the second is, and so on.",
        "Named keys go in braces: {Down} {Enter} {F1} {PgDn} {Esc}.",
        "Pauses and tones take no time in a headless run.",
        "",
        "  --events log.txt    every tone and pause, with its time",
        "  --printer out.prn   what would go to the printer",
        "  --help              every option",
    ]
    return standard(40, "Headless runs", body, hint="layout craft, chapter 10")


def page41():
    body = [
        "The screen: 640 dots across",
        "and 200 down. On the right,",
        "a page of this book at half",
        "size:",
        "- title: big text at y 14",
        "- rules at y 28 and y 168",
        "- body text from y 34, a row",
        "  every 9 dots, 14 rows",
        "- footer at y 173",
        "- the menu bar: y 187..199",
        "",
        "A row holds 71 letters; keep",
        "66 and start at x 16.",
    ]
    art = rect(316, 40, 636, 140) + rect(316, 40, 636, 132)
    art += rect(316, 133, 636, 140)
    art += lines([(316 + 40 * k, 133, 316 + 40 * k, 140) for k in range(1, 8)])
    art += pattern(1) + flood(416, 136)
    art += lines([(420, 47, 532, 47), (420, 48, 532, 48), (320, 54, 632, 54),
                  (320, 124, 632, 124)])
    art += lines([(324, 58 + 5 * k, 324 + (260 if k % 4 != 3 else 150), 58 + 5 * k)
                  for k in range(12)])
    art += lines([(324, 128, 560, 128)])
    return standard(41, "Layout: the screen grid", body, art, hint="margins and the bar")


def page42():
    body = [
        "folio paints the page first and the menu bar after it, over",
        "rows 187 to 199: whatever is drawn there is covered. Stop at",
        "row 186, and leave air: this book's pages end their frame at",
        "185 and their last text at 181.",
        "",
        "Leave margins at the sides as well: the frame sits at x 0 and",
        "639; text starts at x 16 and ends before x 624 - the dotted",
        "lines on this page.",
        "",
        "The help page and the index have no menu bar and may use the",
        "whole screen. The index is framed twice by folio itself, at",
        "the edge and 6 dots in: keep its text inside x 8 to 631.",
    ]
    art = dots([(16 - 3, y, 1) for y in range(34, 164, 4)] + [(624, y, 1) for y in range(34, 164, 4)])
    return standard(42, "Layout: margins and the menu bar", body, art,
                    hint="titles")


def page43():
    body = [
        "A title is big text at size 2, centred: 'bi 2C 320/14' puts",
        "its middle at x 320, y 14. A size 2 letter is about 12 dots",
        "wide, so 48 letters at most; size 5 letters are about 23 dots",
        "wide: 26 at most, for covers and chapter openings.",
    ]
    art = THICK + lines([(40, 100, 180, 100), (460, 100, 600, 100)]) + THIN
    art += big(5, "C", 320, 98, "Chapter 10")
    art += big(2, "C", 320, 132, "an opening, between two thick rules")
    art += text(16, 150, ["bi 5C 320/98 / Chapter 10 - and the rules: style3, li, style1"])
    return standard(43, "Layout: titles", body, art, hint="diagrams")


def arrow_right(x1, x2, y):
    return lines([(x1, y, x2, y)]) + draw([(x2 - 6, y - 3), (x2, y), (x2 - 6, y + 3)])


def page44():
    art = text(16, 34, [
        "A diagram: boxes (re), arrows (li and a dr head), labels (te).",
        "How folio paints a page:",
    ])
    boxes = [(30, 64, 180, 84, "read a line"), (245, 64, 395, 84, "look at code"),
             (460, 64, 610, 84, "draw or play")]
    for x1, y1, x2, y2, label in boxes:
        art += rect(x1, y1, x2, y2)
        art += text(x1 + (x2 - x1 - 9 * len(label)) // 2 + 1, y1 + 7, [label])
    art += arrow_right(180, 244, 74) + arrow_right(395, 459, 74)
    art += lines([(535, 84, 535, 100), (535, 100, 105, 100)])
    art += lines([(105, 100, 105, 85)]) + draw([(102, 91), (105, 85), (108, 91)])
    art += text(250, 104, ["next line"])
    art += text(16, 124, [
        "A box 20 dots high holds one row of letters: start the text 7",
        "dots below its top. Centre a label: x = left + (width - 9 times",
        "the letters) / 2. Draw the heads of arrows as small polylines.",
    ])
    return standard(44, "Layout: diagrams", None, art, hint="tables")


def page45():
    rows = [("code", "column", "numbers", "draws"),
            ("re", "11", "4", "a box"),
            ("ci", "8", "3", "a circle"),
            ("el", "9", "6", "an arc"),
            ("te", "6", "2", "text")]
    widths = [6, 8, 9, 10]
    x0, y0 = 52, 38
    table = []
    for k, row in enumerate(rows):
        table.append(" " + "".join(c.ljust(w) for c, w in zip(row, widths)))
        if k < len(rows) - 1:
            table.append("")
    art = text(x0, y0, table)
    x_right = x0 + 9 * sum(widths) + 4
    segs = [(x0 - 1, y0 - 5, x_right, y0 - 5), (x0 - 1, y0 + 9 * 8 + 12, x_right, y0 + 9 * 8 + 12)]
    segs += [(x0 - 1, y0 + 9 * (2 * k + 1) + 3, x_right, y0 + 9 * (2 * k + 1) + 3) for k in range(4)]
    edge = 0
    for w in [0] + widths:
        edge += w
        segs.append((x0 + 9 * edge + 4 if edge else x0 - 1, y0 - 5,
                     x0 + 9 * edge + 4 if edge else x0 - 1, y0 + 9 * 8 + 12))
    art += lines(segs)
    art += THICK + lines([(x0 - 1, y0 + 12, x_right, y0 + 12)]) + THIN
    art += text(400, 40, [
        "A table: one text",
        "block, an empty row",
        "between rows, and",
        "rules drawn in the",
        "empty rows. Row k",
        "of a block at y has",
        "its letters at",
        "y + 9k to y + 9k + 7,",
        "so a rule at y + 9k",
        "+ 3 sits between.",
    ])
    art += text(16, 138, ["Column lines fall halfway between letters: x + 9 times the",
                          "column, plus 4. The thick rule under the heads: style3."])
    return standard(45, "Layout: tables", None, art, hint="consistency")


def page46():
    body = [
        "Every page of this book starts from the same skeleton:",
        "",
        "  * page 12: rectangles        a note, skipped",
        "  rectangle 0/0/639/185        the frame",
        "  bi 2C 320/14                 the title, centred",
        "  re: rectangles               (the title's text)",
        "  lines                        the rule under it",
        "  8/28/631/28",
        "  text 16/34 ... ~             the body",
        "  lines / 8/168/631/168        the footer's rule",
        "  text 16/173 ... ~            where to go next",
        "",
        "Things in the same place on every page let the eye settle:",
        "one size for titles, one margin, one way to say 'next'.",
    ]
    return standard(46, "Layout: consistency", body, hint="testing every page")


def page47():
    body = [
        "Paint every page before you ship. One run shows them all:",
        "",
        "  folio --headless --book mybook --shots shots --keys KEYS",
        "",
        "with KEYS 77 letters n. Shot k shows page k-1; final.png the",
        "last. Look at each: text past the edge, a fill that leaked, a",
        "word hidden by the bar. Then try the other doors:",
        "",
        "  --keys h{Esc}               the help page",
        "  --keys g14{Enter}{End}q     the first chart, to its end",
        "  --keys g16{Enter}           an index entry",
        "",
        "A missing page ends the run with 'Runtime error 002' on the",
        "output and exit status 2; a clean run ends with status 0.",
    ]
    return standard(47, "Layout: testing every page", body, hint="the gallery, chapter 11")


def gallery(n, title, art, caption, hint):
    return standard(n, "Gallery: " + title, None, art + caption, hint=hint)


def page48():
    art = lines([(8, 140, 631, 140)])
    art += polygon([(262, 140), (276, 130), (300, 126), (340, 126), (364, 132), (378, 140)])

    def left(y):
        return 302 + 8 * (126 - y) // 64

    def right(y):
        return 338 - 8 * (126 - y) // 64

    art += draw([(302, 126), (310, 62), (330, 62), (338, 126)])
    art += lines([(left(y), y, right(y), y) for y in (78, 94, 110)])
    art += rect(306, 58, 334, 62) + rect(312, 46, 328, 58)
    art += polygon([(308, 46), (320, 36), (332, 46)])
    art += lines([(328, 52, 600, 34), (328, 52, 600, 70), (600, 34, 600, 70),
                  (312, 52, 40, 34), (312, 52, 40, 70), (40, 34, 40, 70)])
    art += fill(9, (320, 133))
    art += fill(1, (320, 70), (320, 102))
    art += fill(11, (320, 52))
    art += fill(10, (500, 52), (140, 52))
    art += fill(1, (320, 42))
    art += dots([(x, y, 1) for x, y in lcg_points(48, 40, 12, 76, 628, 136)])
    art += crescent(94, 94, 16, 7)
    for x in range(24, 250, 36):
        art += ellipse(x, 154 + (x // 36) % 2 * 6, 20, 160, 12, 3)
    caption = text(388, 148, ["tower: dr li fl; waves: el", "beams: li, fl with ch 10"])
    return gallery(48, "the lighthouse", art, caption, "the clock")


def page49():
    art = rect(256, 36, 384, 162) + rect(262, 40, 378, 158)
    art += circle(320, 76, 52) + circle(320, 76, 46)
    segs = []
    for k in range(12):
        a = 90 - 30 * k
        x1, y1 = round_point(320, 76, 38 if k % 3 else 34, a)
        x2, y2 = round_point(320, 76, 44, a)
        segs.append((x1, y1, x2, y2))
    art += lines(segs)
    art += rect(288, 108, 352, 154)
    art += lines([(320, 108, 320, 140)])
    art += circle(320, 144, 8)
    art += fill(9, (265, 44))
    art += fill(1, (320, 145))
    art += THICK + lines([(320, 76, *round_point(320, 76, 22, 145)),
                          (320, 76, *round_point(320, 76, 36, 30))]) + THIN
    art += circle(320, 76, 3)
    caption = text(16, 60, ["The clock:", "", "two circles (ci),", "twelve ticks (li),",
                            "thick hands", "(style3), the case", "filled with ch 9."])
    caption += text(420, 60, ["Ten past ten,", "the time clocks", "wear in shop", "windows."])
    return gallery(49, "the clock", art, caption, "the sailboat")


def page50():
    art = lines([(8, 130, 224, 130), (416, 130, 631, 130)])
    art += polygon([(210, 120), (430, 120), (405, 136), (235, 136)])
    art += THICK + lines([(320, 120, 320, 38)]) + THIN
    art += polygon([(324, 44), (324, 114), (410, 114)])
    art += polygon([(316, 48), (316, 114), (240, 114)])
    art += polygon([(321, 38), (340, 41), (321, 44)])
    art += fill(8, (320, 128))
    art += fill(11, (340, 100))
    art += fill(10, (300, 100))
    art += fill(1, (326, 41))
    art += ellipse(560, 130, 0, 180, 34, 14) + fill(1, (560, 124))
    segs = []
    for a in range(15, 180, 30):
        x1, y1 = round_point(560, 130, 42, a)
        x2, y2 = round_point(560, 130, 60, a)
        segs.append((x1, y1, x2, y2))
    art += lines(segs)
    art += bird(120, 60) + bird(150, 70) + bird(470, 50)
    for x in range(30, 620, 48):
        art += ellipse(x, 146 + (x // 48) % 2 * 8, 20, 160, 14, 3)
    caption = text(16, 34, ["hull, sails: dr, fl", "mast: style3"])
    return gallery(50, "the sailboat", art, caption, "the city at night")


def page51():
    blocks = [(24, 96, 84), (92, 62, 146), (154, 104, 196), (204, 52, 268), (276, 84, 330),
              (338, 40, 392), (400, 98, 452), (460, 70, 522), (530, 112, 562), (570, 64, 624)]
    art = lines([(8, 150, 631, 150)])
    patterns = [10, 11, 10, 9, 10, 11, 10, 9, 10, 11]
    for x1, top, x2 in blocks:
        art += rect(x1, top, x2, 150)
    art += lines([(365, 40, 365, 32), (236, 52, 236, 44), (590, 64, 590, 56), (596, 64, 596, 58)])
    for (x1, top, x2), p in zip(blocks, patterns):
        art += fill(p, ((x1 + x2) // 2, 149))
    art += circle(470, 46, 10) + fill(1, (470, 46))
    art += dots([(x, y, 1) for x, y in lcg_points(51, 50, 10, 32, 630, 100)
                 if not any(x1 - 2 <= x <= x2 + 2 and y >= top - 2 for x1, top, x2 in blocks)
                 and not (455 <= x <= 485 and 38 <= y <= 54)])
    art += text(16, 156, ["buildings: re; windows: fl with ch 9, 10, 11; moon: ci; stars: fa"])
    return gallery(51, "the city at night", art, [], "the apple tree")


def canopy_points(cx, cy, r, bumps=9, count=54):
    """A scalloped, closed outline round cx/cy: a tree's crown."""
    import math
    pts = []
    for k in range(count):
        a = 360 * k / count
        radius = r + 10 * abs(math.sin(math.radians(a * bumps / 2)))
        pts.append(round_point(cx, cy, radius, a))
    return pts


def page52():
    art = lines([(1, 150, 638, 150)])
    art += polygon(canopy_points(320, 74, 80))
    art += draw([(311, 100), (309, 150)]) + draw([(329, 100), (331, 150)])
    apples = [(290, 78), (344, 66), (316, 56), (262, 88), (372, 90), (330, 92), (392, 70),
              (248, 68)]
    for x, y in apples:
        art += circle(x, y, 5)
    art += circle(420, 147, 5) + circle(212, 147, 5)
    art += fill(11, (320, 74))
    art += fill(1, *apples, (420, 147), (212, 147))
    art += fill(9, (320, 130))
    art += lines([(x, 150, x + 3, 144) for x in range(20, 620, 14) if not 200 <= x <= 430])
    art += text(16, 34, ["crown: one closed dr", "of 54 points, filled", "with close dots;",
                         "apples: ci, ch 1;", "trunk: two dr"])
    return gallery(52, "the apple tree", art, [], "the floppy disk")


def page53():
    art = polygon([(220, 48), (420, 48), (420, 68), (414, 68), (414, 76), (420, 76),
                   (420, 131), (220, 131)])
    art += rect(236, 52, 404, 66)
    art += text(257, 55, ["THE folio BOOK"])
    art += circle(320, 94, 32) + circle(320, 94, 22)
    art += rect(312, 110, 328, 128)
    art += circle(352, 94, 3)
    art += fill(9, (228, 118))
    art += fill(1, (320, 79))
    art += fill(11, (320, 118), (320, 94))
    art += text(16, 50, ["5.25 inches of", "floppy disk:", "",
                         "a polygon with a", "notch (dr), a label", "(re, te), the hub",
                         "(ci), the slot (re)", "and three fills."])
    art += text(444, 50, ["A whole book of", "78 pages fits on", "one disk with room",
                          "to spare: pages", "are text."])
    return gallery(53, "the floppy disk", art, [], "pitfalls, chapter 12")


def page54():
    body = [
        " 1  're 10/20/30/40' - numbers at the wrong column draw 0/40/0/0",
        " 2  a blank after the last number of a line makes it 0",
        " 3  'Style3', or 'style3' with a blank after it, does nothing",
        " 4  a line of blanks inside a block is data: all zeros",
        " 5  KY with no KB on the page clears an old box, or dot 0/0",
        " 6  the fill pattern carries over from page to page: set ch",
        " 7  the line after 'bi' is always its text, even when empty",
        " 8  a text block runs to its '~'; forget it and the rest of",
        "    the page is text",
        " 9  lines are cut at 80 characters",
        "10  sounds and pauses play at every repaint: keep them short",
        "11  a fill leaks out of any shape with a gap",
        "12  anything drawn at y 187 and below hides under the menu bar",
    ]
    return standard(54, "Pitfalls", body, hint="the publishing checklist")


def checklist(n, title, items, hint):
    art = []
    rows = []
    for k, item in enumerate(items):
        rows += [item, ""]
        y = 36 + 18 * k
        art += rect(22, y - 2, 38, y + 8)
        art += draw([(25, y + 3), (29, y + 7), (36, y - 1)])
    body_art = text(52, 36, rows[:-1]) + art
    return standard(n, title, None, body_art, hint=hint)


def page55():
    items = [
        "78 pages named 0 to 77, and help, goto, parts, spokes",
        "CR LF at every line end, no tabs, plain ASCII",
        "every page painted headless and its shot looked at",
        "no text under the menu bar, none past the right edge",
        "every page says where to go next",
        "index entries land on the first pages of chapters",
        "tunes short, and none on page 0",
    ]
    return checklist(55, "Publishing checklist", items, "the checklist, continued")


def page56():
    items = [
        "both charts: at most 60 lines of at most 78 characters",
        "every page that fills chooses its pattern (ch) first",
        "every KY has its own KB on the same page",
        "the help page names every key; the index says 'Enter'",
        "words a reader may search for stand on single lines",
        "no 'resume' file in the folder you ship",
        "the order form pages (57 on) said so to the reader",
    ]
    return checklist(56, "Publishing checklist, continued", items, "the order form")


def page57():
    body = [
        "From this page on, the seventh button of the",
        "menu bar reads ORDER in place of SEARCH (S",
        "still searches, and O orders on any page).",
        "",
        "ORDER prints an order form for the maker's",
        "titles. folio asks first whether a printer",
        "is ready (Y or N), then for your name, two",
        "to four lines of address, a telephone",
        "number if you like, and the disk size -",
        "5 for 5.25 inch, 3 for 3.5 inch - and",
        "prints the form.",
        "",
        "Headless, --printer FILE catches the form.",
    ]
    art = rect(440, 90, 610, 130) + rect(470, 60, 580, 90) + rect(470, 130, 580, 150)
    art += lines([(480, 138, 570, 138), (480, 144, 550, 144)])
    art += circle(594, 110, 4) + fill(1, (594, 110))
    art += lines([(470, 60, 470, 44), (470, 44, 580, 44), (580, 44, 580, 60)])
    return standard(57, "Order form", body, art, hint="reference cards, chapter 16")


def add_pages_b(book):
    makers = [page26, page27, page28, page29, page30, page31, page32, page33, page34,
              page35, page36, page37, page38, page39, page40, page41, page42, page43,
              page44, page45, page46, page47, page48, page49, page50, page51, page52,
              page53, page54, page55, page56, page57]
    for n, make in enumerate(makers, start=26):
        book[str(n)] = make()
