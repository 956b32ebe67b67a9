"""The help page, the index page and the two charts."""

from book_pages_a import CONTENTS, contents_rows
from page_kit import THICK, THIN, big, center_x, lines, note, rect, text


def section(x, y, title, rows):
    """A heading, underlined, and its rows 13 dots under it."""
    out = text(x, y, [title]) + text(x, y + 13, rows)
    out += lines([(x, y + 10, x + 9 * len(title) - 2, y + 10)])
    return out


def help_page():
    out = note("help: the help page. No menu bar is drawn here, so it may")
    out += note("use the whole screen; any key takes the reader back.")
    out += THICK + rect(1, 1, 638, 198) + THIN
    out += big(2, "C", 320, 14, "Help: the keys of folio")
    out += lines([(8, 28, 631, 28), (322, 34, 322, 160)])
    out += section(20, 36, "On a page", [
        "N, Down arrow    next page",
        "B, Up arrow      page before",
        "Left, Right      move highlight",
        "Enter            run highlighted",
        "H, F1            this help page",
        "G                the index",
        "S                search the book",
        "R                resume where you",
        "                 quit last time",
        "O                order form",
        "C                colour",
        "Q, Esc, F10      quit",
    ])
    out += section(334, 36, "In the index", [
        "a number, Enter  go there",
        "Enter alone      back again",
        "Q, Esc           quit",
    ])
    out += section(334, 81, "In the search", [
        "words, Enter     find them",
        "any key          search again",
        "Enter alone      next page",
        "Esc              end the search",
    ])
    out += section(334, 135, "In a chart", [
        "arrows, PgUp, PgDn, Home, End",
        "P: print    Esc, Q, Enter: leave",
    ])
    out += THICK + rect(156, 172, 484, 192) + THIN
    out += text(center_x(35), 178, ["Press any key to return to the page"])
    return out


def goto_page():
    out = note("goto: the index. folio frames it at 0/0/639/199 and 6/3/633/196,")
    out += note("then paints this file; the entries' pages are fixed in folio.")
    out += big(2, "C", 320, 18, "Index")
    out += lines([(40, 32, 600, 32), (40, 34, 600, 34), (320, 42, 320, 140)])
    for k, row in enumerate(contents_rows(0, 8)):
        out += text(30, 42 + 13 * k, [row])
    for k, row in enumerate(contents_rows(8, 16)):
        out += text(340, 42 + 13 * k, [row])
    out += lines([(40, 150, 600, 150)])
    out += text(center_x(62), 158, [
        "Type the number of an entry and press Enter. Nothing shows as",
        "you type; Backspace takes a digit back. Enter alone returns to",
        "your page. Q or Esc here quits folio.",
    ])
    return out


RULE = "  " + "=" * 75

PARTS = [
    "  THE folio BOOK - CHART 14: THE PAGE-SCRIPT COMMANDS",
    RULE,
    "  A page is a text file read one line at a time. The first two characters",
    "  of a line choose the command; its numbers start at the command's column",
    "  and are parted by \"/\". A line that is no command is skipped.",
    "",
    "  CODE    COLUMN  NUMBERS              WHAT IT DOES",
    "  ------  ------  -------------------  ------------------------------------",
    "  li      1 *     x1/y1/x2/y2          a line for each data line",
    "  dr      1 *     x/y                  a polyline through the data points",
    "  fa      1 *     x/y/colour           a dot a data line: 1 lights, 0 clears",
    "  so      1 *     hertz/ms             a note a data line; 0 hertz rests",
    "  re      11      x1/y1/x2/y2          a rectangle's outline",
    "  ci      8       x/y/radius           a circle, height radius x 0.4167",
    "  el      9       x/y/from/to/xr/yr    ellipse or arc, degrees anticlockwise",
    "  ch      14      pattern              the fill pattern, 1 to 11 (0 gives 11)",
    "  fl      7       x/y                  flood fill with the last pattern",
    "  te      6       x/y                  text: the lines below, up to \"~\"",
    "  bi      7       x/y                  big text: the next line (below)",
    "  de      7       ms                   a pause, 0 to 65535 milliseconds",
    "  KC      4       x1/y1/x2/y2/x/y      copy an area to x/y",
    "  KV      4       x1/y1/x2/y2/x/y      move an area; its old place cleared",
    "  KB      4       x1/y1/x2/y2          remember a box",
    "  KY      -       -                    clear the remembered box",
    "  style3  the whole line               lines 3 dots wide from here on",
    "  style1  the whole line               lines 1 dot wide again",
    "",
    "  * block commands: their numbers stand on the lines that follow, one set",
    "    a line, read from column 1, up to the first line with no characters.",
    "",
    "  BIG TEXT (bi)      column 4: size 2 or 5 (anything else: the 8x8 font)",
    "                     column 5: L, C or R - x is the left end, the centre",
    "                     or the right end of the text; y is its middle",
    "  SPELLINGS THAT     \"rectangle \" \"circle \" \"ellipse \" \"flood \" \"text \"",
    "  LAND ON COLUMN     \"choose fill: \" \"delay \" \"bi 2C \" \"KC \"",
    "  NUMBER FIELDS      5 characters count; blanks before them are skipped;",
    "                     + - and $hex are allowed; anything else reads 0;",
    "                     16 bits with a sign: 40000 reads -25536",
    "  FILL PATTERNS      0 empty, 1 solid, 2 lines, 3 thin slashes, 4 thick",
    "                     slashes, 5 thick backslashes, 6 thin backslashes,",
    "                     7 hatch, 8 cross-hatch, 9 interleave, 10 wide dots,",
    "                     11 close dots",
    "  KEPT FOR THE RUN   the fill pattern (ch) and the remembered box (KB)",
    "  SET ON EVERY PAGE  thin lines; fill colour and border colour 1",
    "  THE SCREEN         640 x 200 dots; letters on a 9-dot grid; the menu bar",
    "                     covers rows 187 to 199",
    "  THE FILES          0 to 77, help, goto, parts, spokes; CR LF line ends;",
    "                     80 characters a line are read",
    RULE,
]

SPOKES = [
    "  THE folio BOOK - CHART 15: THE KEYS",
    RULE,
    "  ON A PAGE (the menu bar)",
    "    Left, Right arrows    move the highlight along the eight buttons",
    "    Enter                 run the highlighted button",
    "    N, Down arrow         NEXT: the next page",
    "    B, Up arrow           BACK: the page before",
    "    H, F1                 HELP: the help page; any key leaves it",
    "    R                     RESUME: the page you were on when you quit",
    "    G                     GOTO: the index",
    "    S                     SEARCH: find a word or phrase (on any page)",
    "    O                     ORDER: print the order form (on any page)",
    "    C                     COLOR: the colour of the picture",
    "    Q, Esc, F10           QUIT: folio notes your page for RESUME",
    "",
    "  THE INDEX (G)",
    "    0 to 9                the entry's number (not shown as you type)",
    "    Backspace             take back the last digit",
    "    Enter                 go there; Enter alone goes back to your page",
    "    Q, Esc                quit folio",
    "",
    "  THE SEARCH (S)",
    "    letters, blanks       the phrase, shown in capitals",
    "    Backspace             take back the last character",
    "    Enter                 search; Enter alone: the next page found",
    "    any key on a page     back to the search screen",
    "    Esc                   end the search, back to your page",
    "",
    "  THE COLOUR BOX (C)",
    "    Up, Down arrows       the colour before, the colour after",
    "    Enter, Esc            keep the colour shown",
    "",
    "  A CHART (index entries 14 and 15)",
    "    Up, Down arrows       one line up, one line down",
    "    PgUp, PgDn            19 lines up, 19 lines down",
    "    Home, End             the top, the end",
    "    H, G, O, I            the same as Up, Home, End, PgUp",
    "    P                     print the chart (answer Y when asked)",
    "    Esc, Q, Enter         back to the index",
    "",
    "  THE ORDER FORM (O)",
    "    Y, N                  a printer is ready, or not",
    "    typing, Enter         your name, address and telephone",
    "    5, 3                  the disk size",
    "",
    "  FOR AUTHORS: folio ON THE COMMAND LINE",
    "    folio --book DIR                open the book in DIR",
    "    folio --headless --keys KEYS    run without a window, keys scripted",
    "    --shots DIR                     a picture of each screen",
    "    --events FILE                   tones and pauses, with their times",
    "    --printer FILE                  what would go to the printer",
    RULE,
]


def add_extras(book):
    book["help"] = help_page()
    book["goto"] = goto_page()
    book["parts"] = PARTS
    book["spokes"] = SPOKES
    assert len(CONTENTS) == 16
