"""Checks a page the way folio will read it.

It follows the reader's rules (two-letter codes, fixed number columns,
blocks to an empty line, text to "~", the line after "bi") and reports what
would surprise a reader or an author: a line too long, a number that reads
as 0 although digits were written, text that runs off the screen or under
the menu bar, a flood fill without a fill pattern chosen on the same page,
a cleared box that the page did not remember.
"""

import re

COLUMNS = {"KC": (4, 6), "KV": (4, 6), "KB": (4, 4), "re": (11, 4),
           "ci": (8, 3), "el": (9, 6), "fl": (7, 2), "te": (6, 2),
           "ch": (14, 1), "de": (7, 1), "bi": (7, 2)}
BLOCKS = {"so": 2, "fa": 3, "dr": 2, "li": 4}
FIELD = re.compile(r"^ *[+-]?([0-9]+|\$[0-9A-Fa-f]+)$")


def fields(line, column, count):
    rest = line[column - 1:]
    parts = rest.split("/")
    return parts[:count], parts[count:]


def field_value(f):
    f = f[:5]
    if not FIELD.match(f):
        return 0
    f = f.strip()
    sign = -1 if f.startswith("-") else 1
    f = f.lstrip("+-")
    return sign * (int(f[1:], 16) if f.startswith("$") else int(f))


def check_numbers(where, line, column, count):
    problems = []
    if column > 1 and line[column - 2:column - 1] in list("0123456789$+-"):
        problems.append(f"{where}: a number starts before column {column}: {line!r}")
    got, extra = fields(line, column, count)
    for f in got:
        if f and not FIELD.match(f[:5]):
            problems.append(f"{where}: field {f!r} reads as 0: {line!r}")
        if len(f) > 5:
            problems.append(f"{where}: field {f!r} is cut to 5 characters")
    if extra and any(extra):
        problems.append(f"{where}: more fields than the command reads: {line!r}")
    return problems


def lint_page(name, lines):
    problems = []
    bottom = 196 if name in ("help", "goto") else 186
    left, right = (7, 632) if name == "goto" else (0, 639)
    pattern_set = False
    box_kept = False
    footer_rule = "8/168/631/168" in lines
    i = 0
    for n, line in enumerate(lines, 1):
        if len(line) > 80:
            problems.append(f"line {n} longer than 80 characters")
        if "\t" in line or any(ord(c) > 126 or ord(c) < 32 for c in line):
            problems.append(f"line {n} holds a tab or a byte outside ASCII")
    while i < len(lines):
        line = lines[i]
        where = f"line {i + 1}"
        code = line[:2]
        i += 1
        if line in ("style1", "style3"):
            continue
        if line.lower().startswith("style") and line not in ("style1", "style3"):
            problems.append(f"{where}: {line!r} is not a command")
        if code in BLOCKS:
            while i < len(lines) and lines[i] != "":
                problems += check_numbers(f"line {i + 1}", lines[i], 1, BLOCKS[code])
                if code == "fa":
                    x, y, _ = (lines[i].split("/") + ["0", "0", "0"])[:3]
                    if int(y) > bottom:
                        problems.append(f"line {i + 1}: dot below row {bottom}")
                i += 1
            i += 1
            continue
        if code == "KY":
            if not box_kept:
                problems.append(f"{where}: KY without a KB earlier on the page")
            continue
        if code not in COLUMNS:
            if code and code[0] not in "* " and line.strip():
                problems.append(f"{where}: not a command, skipped: {line!r}")
            continue
        column, count = COLUMNS[code]
        problems += check_numbers(where, line, column, count)
        values = [field_value(f) for f in fields(line, column, count)[0]]
        if code == "KB":
            box_kept = True
        if code == "ch":
            pattern_set = True
        if code == "fl" and not pattern_set:
            problems.append(f"{where}: flood fill before any 'ch' on this page")
        if code == "bi":
            if i >= len(lines):
                problems.append(f"{where}: big text without its text line")
            i += 1
        if code == "te":
            x, y = (values + [0, 0])[:2]
            rows = 0
            while i < len(lines) and lines[i] != "~":
                row = lines[i]
                rows += 1
                if row:
                    if x + 9 * (len(row) - 1) + 8 > right:
                        problems.append(f"line {i + 1}: text runs past x {right}: {row!r}")
                    if x < left:
                        problems.append(f"line {i + 1}: text starts left of x {left}")
                    row_top = y + 9 * (rows - 1)
                    if row_top + 8 > bottom:
                        problems.append(f"line {i + 1}: text row below y {bottom}: {row!r}")
                    if footer_rule and row_top < 168 and row_top + 8 >= 168:
                        problems.append(f"line {i + 1}: text row over the footer rule: {row!r}")
                i += 1
            if i >= len(lines):
                problems.append(f"{where}: text block without its '~'")
            i += 1
    return problems


def lint_chart(lines):
    problems = []
    if len(lines) > 60:
        problems.append(f"{len(lines)} lines, the chart holds 60")
    if len(lines) < 20:
        problems.append(f"{len(lines)} lines, fewer than a screen of 20")
    for n, line in enumerate(lines, 1):
        if len(line) > 78:
            problems.append(f"line {n} longer than 78 characters")
        if "\t" in line or any(ord(c) > 126 or ord(c) < 32 for c in line):
            problems.append(f"line {n} holds a tab or a byte outside ASCII")
        if line != line.rstrip():
            problems.append(f"line {n} ends in blanks")
    return problems
