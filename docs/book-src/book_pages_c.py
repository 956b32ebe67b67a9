"""Pages 58 to 77: the reference cards, one command or topic a page, and
the last page."""

from page_kit import (THICK, THIN, big, circle, clear_box, copy, delay, dots,
                      draw, ellipse, fill, flood, keep_box, lines, move, note,
                      pattern, polygon, rect, round_point, sound, standard, star, text)

ART = (420, 36, 628, 160)  # the right-hand panel of a card


def card(n, code, name, rows, art, hint):
    body = []
    for label, value in rows:
        values = value if isinstance(value, list) else [value]
        for k, v in enumerate(values):
            body.append((label if k == 0 else "").ljust(10) + v)
    out = rect(ART[0] - 6, ART[1] - 2, ART[2] + 2, ART[3] + 2)
    return standard(n, f"Card: {code} - {name}", body, out + art, hint=hint,
                    comment=f"reference card for {code}")


def page58():
    art = lines([(480, 44, 480, 152), (560, 44, 560, 152), (430, 80, 618, 80),
                 (430, 116, 618, 116)])
    art += lines([(440, 50, 470, 74), (470, 50, 440, 74)])
    art += circle(520, 98, 16) + circle(590, 134, 16)
    rows = [("code", "li"), ("numbers", "x1/y1/x2/y2, each data line"),
            ("from", "column 1 of the lines below"), ("ends", "at the first empty line"),
            ("draws", "one straight line a data line"), ("", ""),
            ("example", ["lines", "480/44/480/152", "560/44/560/152", "(an empty line)"]),
            ("", ""), ("see", "page 9")]
    return card(58, "li", "lines", rows, art, "card: dr")


def page59():
    art = draw([(440, 150), (470, 110), (500, 140), (530, 60), (560, 120), (590, 80),
                (616, 150)])
    art += draw([(440, 50), (600, 50), (600, 64), (440, 64), (440, 50)])
    rows = [("code", "dr"), ("numbers", "x/y, each data line"),
            ("from", "column 1 of the lines below"), ("ends", "at the first empty line"),
            ("draws", "a line through the points"), ("note", ["one point draws nothing;",
                                                            "under style3 only the first",
                                                            "segment is thick"]),
            ("example", ["draw", "440/50", "600/50", "600/64", "440/64", "440/50"])]
    return card(59, "dr", "polylines", rows, art, "card: fa")


def page60():
    pixels = []
    for k in range(120):
        r = 4 + k * 0.75
        x, y = round_point(524, 98, r, k * 23)
        pixels.append((x, y, 1))
    art = dots(pixels)
    rows = [("code", "fa"), ("numbers", "x/y/colour, each data line"),
            ("from", "column 1 of the lines below"), ("ends", "at the first empty line"),
            ("draws", "one dot: colour 1 lights it,"), ("", "colour 0 clears it"),
            ("", ""), ("example", ["fa dots", "%d/%d/1" % pixels[0][:2],
                                   "%d/%d/1" % pixels[1][:2], "... 120 dots"])]
    return card(60, "fa", "dots", rows, art, "card: re")


def page61():
    art = []
    for k in range(5):
        w = 100 - 20 * k
        h = round(w * 0.4167)
        art += rect(524 - w, 98 - h, 524 + w, 98 + h)
    rows = [("code", "re"), ("numbers", "x1/y1/x2/y2"), ("from", "column 11"),
            ("draws", "the outline of a box"), ("spell", "'rectangle ' is ten letters"),
            ("note", ["a box that looks square is", "2.4 times as wide as high"]),
            ("", ""), ("example", "rectangle 424/56/624/140")]
    return card(61, "re", "rectangles", rows, art, "card: ci")


def page62():
    art = []
    for k, r in enumerate((12, 24, 36, 48, 60, 72, 84, 96)):
        art += circle(524, 98, r - 2)
    rows = [("code", "ci"), ("numbers", "x/y/radius"), ("from", "column 8"),
            ("draws", "a circle, round on the screen"), ("spell", "'circle ' is seven letters"),
            ("note", ["the height is the radius", "times 0.4167; radius 0 is", "a dot"]),
            ("example", "circle 524/98/12")]
    return card(62, "ci", "circles", rows, art, "card: el")


def page63():
    art = []
    for k in range(6):
        a0 = 60 * k
        art += ellipse(524, 98, a0 + 5, a0 + 55, 40 + 10 * k, 18 + 5 * k)
    art += ellipse(524, 98, 0, 360, 96, 56)
    rows = [("code", "el"), ("numbers", "x/y/start/end/xr/yr"), ("from", "column 9"),
            ("draws", "an ellipse or a part of one"), ("angles", ["degrees, anticlockwise",
                                                             "from three o'clock"]),
            ("spell", "'ellipse ' is eight letters"), ("", ""),
            ("example", "ellipse 524/98/0/360/96/56")]
    return card(63, "el", "ellipses", rows, art, "card: fl")


def page64():
    art = star(524, 98, 96, 40)
    art += fill(11, (524, 98))
    rows = [("code", "fl"), ("numbers", "x/y"), ("from", "column 7"),
            ("does", ["fills outwards from x/y to", "the lit dots around it, in",
                      "the pattern of the last ch"]),
            ("note", ["close the shape first; a", "fill started on a lit dot",
                      "does nothing"]),
            ("example", ["choose fill: 11", "flood 524/98"])]
    return card(64, "fl", "flood fill", rows, art, "card: ch")


def page65():
    art = []
    for k, n in enumerate((2, 3, 4, 5, 6, 7, 8, 9)):
        x, y = 430 + (k % 4) * 49, 44 + (k // 4) * 60
        art += rect(x, y, x + 42, y + 40) + pattern(n) + flood(x + 21, y + 20)
        art += text(x + 13, y + 44, [str(n)])
    rows = [("code", "ch"), ("numbers", "the pattern"), ("from", "column 14"),
            ("patterns", ["0 empty, 1 solid, 2 to 10", "lines, hatches, dots,",
                          "11 close dots"]),
            ("note", ["0 picks 11; the number", "keeps its low 8 bits;",
                      "it lasts for the whole run"]),
            ("example", "choose fill: 7")]
    return card(65, "ch", "fill patterns", rows, art, "card: te")


def page66():
    art = text(430, 44, ["Letters sit on", "a grid of nine", "dots. Rows are",
                         "nine dots apart.", "", "Empty lines are", "empty rows.", "",
                         "A line with just", "a ~ ends it."])
    rows = [("code", "te"), ("numbers", "x/y: the first letter's"), ("", "top left corner"),
            ("from", "column 6"), ("ends", "at a line holding only ~"),
            ("note", ["lines inside are text, never", "commands; 66 letters a row",
                      "with margins"]),
            ("example", ["text 430/44", "Letters sit on", "(more lines)", "~"])]
    return card(66, "te", "text blocks", rows, art, "card: bi")


def page67():
    art = big(5, "C", 524, 70, "Ab")
    art += big(2, "L", 430, 112, "Left")
    art += big(2, "R", 618, 140, "Right")
    rows = [("code", "bi"), ("numbers", "x/y from column 7"),
            ("column 4", "size: 2 or 5; else 8x8"), ("column 5", "L, C or R"),
            ("text", "the next line, always"), ("note", ["y is the middle of the text;",
                                                      "x its left, centre or right"]),
            ("", ""), ("example", ["bi 5C 524/70", "Ab"])]
    return card(67, "bi", "big text", rows, art, "card: so")


def page68():
    art = []
    heights = [(880, 60), (0, 30), (880, 60), (0, 30), (1320, 120)]
    x = 440
    for hz, ms in heights:
        w = ms // 2
        if hz:
            y = 150 - hz // 16
            art += rect(x, y, x + w - 4, 150)
        x += w
    art += lines([(436, 150, 620, 150)])
    art += text(430, 44, ["a blip-blip-beep,", "hertz up, time across"])
    art += sound(heights)
    rows = [("code", "so"), ("numbers", "hertz/milliseconds a line"), ("from", "column 1"),
            ("ends", "at the first empty line,"), ("", "which also stops the sound"),
            ("note", ["0 hertz is a rest; 1 to 18", "leave the tone as it was"]),
            ("example", ["sound", "880/60", "0/30", "... (empty line)"])]
    return card(68, "so", "sound", rows, art, "card: de")


def page69():
    art = polygon([(484, 44), (564, 44), (528, 98), (564, 152), (484, 152), (520, 98)])
    art += lines([(476, 44, 572, 44), (476, 152, 572, 152)])
    art += lines([(520, 98, 528, 98)])
    art += delay(250)
    art += pattern(11) + flood(524, 140)
    rows = [("code", "de"), ("numbers", "milliseconds"), ("from", "column 7"),
            ("does", "holds the page still"), ("spell", "'delay ' is six letters"),
            ("note", ["0 to 65535 ms; every repaint", "waits again, so keep it short"]),
            ("", ""), ("example", "delay 250")]
    return card(69, "de", "pauses", rows, art, "card: KC")


def page70():
    art = circle(444, 56, 12) + fill(11, (444, 56))
    art += copy(430, 48, 458, 64, 480, 48) + copy(430, 48, 508, 64, 530, 48)
    art += copy(430, 48, 608, 64, 430, 80) + copy(430, 48, 608, 96, 430, 112)
    rows = [("code", "KC"), ("numbers", "x1/y1/x2/y2/x/y"), ("from", "column 4"),
            ("does", ["copies the box x1/y1/x2/y2", "so that its top left lands",
                      "at x/y, over what is there"]),
            ("note", "copy a copy to grow fast"),
            ("example", ["KC 430/48/458/64/480/48", "KC 430/48/508/64/530/48",
                         "KC 430/48/608/64/430/80"])]
    return card(70, "KC", "copy an area", rows, art, "card: KV")


def page71():
    art = polygon([(430, 60), (460, 50), (460, 70)]) + fill(1, (450, 60))
    spots = [(430 + 34 * k, 48 + 16 * k) for k in range(6)]
    for (x, y), (nx, ny) in zip(spots, spots[1:]):
        art += delay(100) + move(x, y, x + 32, y + 24, nx, ny)
    rows = [("code", "KV"), ("numbers", "x1/y1/x2/y2/x/y"), ("from", "column 4"),
            ("does", ["as KC, but the old place is", "cleared to colour 0 before",
                      "the copy goes down"]),
            ("note", "with pauses: animation"),
            ("example", ["delay 100", "KV 430/48/462/72/464/64", "..."])]
    return card(71, "KV", "move an area", rows, art, "card: KB and KY")


def page72():
    art = rect(440, 60, 610, 140) + fill(8, (520, 100))
    art += keep_box(480, 80, 570, 120)
    art += delay(400) + clear_box()
    art += text(489, 96, ["cleared"])
    rows = [("codes", "KB, then KY"), ("numbers", "KB x1/y1/x2/y2, column 4"),
            ("does", ["KB remembers the box, KY", "clears it to colour 0"]),
            ("note", ["the box is kept from page", "to page; before any KB, KY",
                      "clears the dot at 0/0"]),
            ("example", ["KB 480/80/570/120", "delay 400", "KY"])]
    return card(72, "KB", "a box to clear", rows, art, "card: thick lines")


def page73():
    art = THICK + rect(430, 44, 520, 90) + circle(570, 68, 36)
    art += lines([(430, 108, 510, 150)])
    art += draw([(536, 150), (562, 110), (588, 150), (614, 110)]) + THIN
    rows = [("codes", "style3, style1"), ("numbers", "none"),
            ("must be", "the whole line, small s"),
            ("does", ["lines, boxes, circles and", "ellipses 3 dots wide, or 1"]),
            ("note", ["a polyline is thick in its", "first segment only; text",
                      "is never thick"]),
            ("example", ["style3", "rectangle 430/44/520/90", "style1"])]
    return card(73, "style3", "thick lines", rows, art, "card: numbers")


def page74():
    body = [
        "A field starts at its column and ends at '/' or the line end.",
        "",
        "  first 5 characters count     1234567 -> 12345",
        "  blanks before it skipped     '  120' -> 120",
        "  a blank after it             '120 '  -> 0",
        "  sign                         -15 -> -15   +15 -> 15",
        "  hexadecimal                  $1F -> 31    $FFFF -> -1",
        "  16 bits, signed              40000 -> -25536",
        "  letters, points              12a -> 0     1.5 -> 0",
        "  missing                      -> 0",
        "",
        "Pauses read their number as 0 to 65535: 'delay 40000' waits 40",
        "seconds. The fill pattern keeps the low 8 bits: 256 -> 0.",
    ]
    return standard(74, "Card: number fields", body, hint="card: files and lines")


def page75():
    body = [
        "Files       0..77, help, goto, parts, spokes in one folder",
        "Lines       end in CR LF; a lone LF is a character of the line",
        "Length      80 characters read; the rest of a line dropped",
        "End         the file's last byte, or a Ctrl-Z",
        "Codes       the first two characters, case counts: re, not RE",
        "Notes       any line that is no command: start it with '*'",
        "Blocks      li dr fa so: to the first line with nothing on it",
        "Text        te: to a line that is only '~'",
        "Big text    the line after bi, whatever it holds",
        "Per page    lines thin, fill colour 1",
        "Whole run   the fill pattern (ch) and the box (KB)",
        "Charts      plain text, at most 60 lines, 78 characters",
        "Errors      a missing page stops folio with error 2",
    ]
    return standard(75, "Card: files and lines", body, hint="card: the keys")


def page76():
    body = [
        "Menu bar    Left/Right move, Enter runs the button",
        "Pages       N or Down: next    B or Up: back",
        "Help        H or F1; any key leaves",
        "Index       G, a number, Enter; Enter alone: back",
        "Search      S, words, Enter; any key; Enter: more; Esc: done",
        "Resume      R: the page you quit on",
        "Colour      C, then Up/Down, Enter or Esc",
        "Order       O (ORDER from page 57): printer needed",
        "Quit        Q, Esc or F10",
        "Charts      Up Down PgUp PgDn Home End, P prints, Esc leaves",
        "",
        "The full list is the chart of keys: index entry 15.",
    ]
    return standard(76, "Card: the keys", body, hint="the end")


def page77():
    out = note("page 77: the last page")
    out += THICK + rect(4, 3, 635, 183) + THIN
    out += rect(10, 8, 629, 178)
    out += big(5, "C", 320, 30, "The End")
    # A closed book with its ribbon.
    out += polygon([(250, 54), (390, 54), (400, 60), (400, 106), (260, 106), (250, 100)])
    out += lines([(250, 54, 260, 60), (260, 60, 400, 60), (260, 60, 260, 106)])
    out += rect(296, 72, 364, 90)
    out += text(308, 78, ["folio"])
    out += polygon([(376, 106), (376, 118), (380, 114), (384, 118), (384, 106)])
    out += fill(8, (255, 80), (330, 57), (280, 100))
    out += fill(1, (380, 110))
    out += text(40, 126, [
        "Thank you for reading. This book was written for folio by its",
        "makers as a tour and a teacher; every page is a script you can",
        "read, change and learn from. Where next? G and 16 for the",
        "reference cards, G and 14 for the chart of commands - or make",
        "a folder, write a file named 0, and begin a book of your own.",
    ])
    return out


def add_pages_c(book):
    makers = [page58, page59, page60, page61, page62, page63, page64, page65, page66,
              page67, page68, page69, page70, page71, page72, page73, page74, page75,
              page76, page77]
    for n, make in enumerate(makers, start=58):
        book[str(n)] = make()
