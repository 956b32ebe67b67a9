#!/usr/bin/env python3
"""Writes the sample book into book/ as DOS text page scripts.

The pages are plain page scripts and can be edited by hand; this script only
keeps the house style (frame, title, rule, footer) in one place and writes
the command words so that their numbers land on the right column. The book
is written to a scratch folder first and checked there with `folio check`,
which reads it exactly as the viewer does; only a book with no error is
written out (warnings are shown).

    python3 docs/book-src/make_book.py            # writes book/ and the README's pictures
    python3 docs/book-src/make_book.py OUT_DIR    # writes the book elsewhere, no pictures

The README's pictures, docs/contact-sheet.png and docs/page-NN.png, are the
book as `folio render` paints it: each page as the reader sees it, the sheet
labelled with page names. docs/sample-book-html/ is the book's first pages,
the index, the charts and help as `folio export --html` writes them.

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
    in_tree = len(sys.argv) <= 1
    out = sys.argv[1] if not in_tree else os.path.join(here, "..", "..", "book")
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
    if in_tree:
        docs = os.path.normpath(os.path.join(here, ".."))
        render_pictures(find_folio(here), out, docs)
        export_sample(find_folio(here), out, docs)


# The README's pictures: the contact sheet, and three pages at full size.
README_PAGES = ["0", "26", "48"]


def render_pictures(folio, book, docs):
    def render(*args):
        done = subprocess.run([folio, "render", book, *args], capture_output=True, text=True)
        print(done.stderr, end="", file=sys.stderr)
        if done.returncode != 0:
            sys.exit(1)

    render("--sheet", os.path.join(docs, "contact-sheet.png"))
    with tempfile.TemporaryDirectory() as scratch:
        render("--out", scratch, *README_PAGES)
        for page in README_PAGES:
            shutil.copyfile(os.path.join(scratch, page + ".png"),
                            os.path.join(docs, f"page-{int(page):02d}.png"))


# The pages of the web export kept in docs/: the first chapters, up to the
# first command's page.
SAMPLE_PAGES = [str(page) for page in range(8)] + ["help"]


def export_sample(folio, book, docs):
    target = os.path.join(docs, "sample-book-html")
    with tempfile.TemporaryDirectory() as scratch:
        html = os.path.join(scratch, "html")
        done = subprocess.run([folio, "export", book, "--html", html, *SAMPLE_PAGES],
                              capture_output=True, text=True)
        print(done.stderr.replace(html, target), end="", file=sys.stderr)
        if done.returncode != 0:
            sys.exit(1)
        # Made whole first, so that no page of an earlier export stays.
        shutil.rmtree(target, ignore_errors=True)
        shutil.copytree(html, target)


if __name__ == "__main__":
    main()
