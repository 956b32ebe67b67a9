#!/usr/bin/env python3
"""Writes the sample book into book/ as DOS text page scripts.

The pages are plain page scripts and can be edited by hand; this script only
keeps the house style (frame, title, rule, footer) in one place and writes
the command words so that their numbers land on the right column. The book
is written to a scratch folder first and checked there with `folio check`,
which reads it exactly as the viewer does; only a book with no error is
written out (warnings are shown).

    python3 docs/book-src/make_book.py            # writes book/
    python3 docs/book-src/make_book.py OUT_DIR    # writes elsewhere

The folio binary is $FOLIO, or build/folio in this tree, or folio on PATH.
"""

import os
import shutil
import subprocess
import sys
import tempfile

from book_pages_a import add_pages_a
from book_pages_b import add_pages_b
from book_pages_c import add_pages_c
from book_extras import add_extras


def find_folio(here):
    if os.environ.get("FOLIO"):
        return os.environ["FOLIO"]
    built = os.path.normpath(os.path.join(here, "..", "..", "build", "folio"))
    if os.access(built, os.X_OK):
        return built
    found = shutil.which("folio")
    if not found:
        sys.exit("make_book: no folio to check the book with (set FOLIO)")
    return found


def write_book(book, out):
    os.makedirs(out, exist_ok=True)
    for name, lines in book.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "book")
    book = {}
    add_pages_a(book)
    add_pages_b(book)
    add_pages_c(book)
    add_extras(book)
    with tempfile.TemporaryDirectory() as scratch:
        write_book(book, scratch)
        check = subprocess.run([find_folio(here), "check", scratch],
                               capture_output=True, text=True)
    report = check.stdout.replace(scratch + "/", "")
    if report:
        print(report, end="", file=sys.stderr)
    if check.returncode != 0:
        print(check.stderr.replace(scratch + "/", ""), end="", file=sys.stderr)
        sys.exit(1)
    write_book(book, out)
    print(f"wrote {len(book)} files to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
