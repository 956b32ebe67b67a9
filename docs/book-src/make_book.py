#!/usr/bin/env python3
"""Writes the sample book into book/ as DOS text page scripts.

The pages are plain page scripts and can be edited by hand; this script only
keeps the house style (frame, title, rule, footer) in one place, writes the
command words so that their numbers land on the right column, and checks
every page before writing it: ASCII, no tabs, lines of at most 80
characters, text blocks inside the screen and above the menu bar, fills
that choose their own pattern, cleared boxes that were remembered first.

    python3 docs/book-src/make_book.py            # writes book/
    python3 docs/book-src/make_book.py OUT_DIR    # writes elsewhere
"""

import os
import sys

from book_pages_a import add_pages_a
from book_pages_b import add_pages_b
from book_pages_c import add_pages_c
from book_extras import add_extras
from book_lint import lint_page, lint_chart


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "book")
    book = {}
    add_pages_a(book)
    add_pages_b(book)
    add_pages_c(book)
    add_extras(book)
    expected = [str(n) for n in range(78)] + ["help", "goto", "parts", "spokes"]
    missing = [name for name in expected if name not in book]
    problems = []
    if missing:
        problems.append("missing pages: " + ", ".join(missing))
    for name, lines in book.items():
        if name in ("parts", "spokes"):
            problems += [f"{name}: {p}" for p in lint_chart(lines)]
        else:
            problems += [f"{name}: {p}" for p in lint_page(name, lines)]
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(1)
    os.makedirs(out, exist_ok=True)
    for name, lines in book.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))
    print(f"wrote {len(book)} files to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
