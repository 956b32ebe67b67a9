/*
 * Builds the text printed for --help and --version. UsageText joins one long literal, the key
 * table from KeyTableText and a closing literal into a single string. VersionText's text is chosen
 * when the program is built, from whether FOLIO_VERSION is defined.
 */
#include "app/usage_text.h"

#include "app/key_table.h"

namespace folio {

// The option lines are written out by hand, not read from the option table. An option that is
// added, renamed or moved to another command needs its line changed here too, and the synopses at
// the top must be kept in step with what the parser accepts.
std::string UsageText() {
  // The compiler joins the adjacent literals into one array up to KeyTableText. The first + then
  // needs KeyTableText to return a type that joins to a literal, such as std::string, because two
  // pointers cannot be added. Descriptions start in the twenty-first column and continuation lines
  // are indented by twenty spaces; keep that when adding an option so the columns line up. Every
  // line ends in a newline, so the text can be written as it is. The key table must end its own
  // last line, or "In the window" runs on from it.
  return "Usage: folio [options] [BOOK]\n"
         "       folio check [--format text|json] [--fix] [BOOK]\n"
         "       folio render [BOOK] --out DIR [--scale N] [--sheet FILE.png] [PAGE...]\n"
         "       folio export [BOOK] [--pdf FILE] [--html DIR] [PAGE...]\n"
         "       folio new DIR\n"
         "       folio --help\n"
         "       folio --version\n"
         "Shows the book in the current folder, or in BOOK, in a window. The names of\n"
         "the book's files are found whatever their case, as on DOS. BOOK may also be an\n"
         "archive (.zip, .lzh, .lha, .7z, .tar, .tar.gz, .iso) or a FAT floppy or disk\n"
         "image (.img, .ima), read without unpacking.\n"
         "\n"
         "Options:\n"
         "  --book DIR        the book's folder, the same as a plain BOOK (default: the\n"
         "                    current folder)\n"
         "  --headless        no window, sound or real waiting; keys come from the key script\n"
         "  --watch           with a window: show the page, help, index or chart on screen\n"
         "                    again as soon as its file changes on disk; a file that fails to\n"
         "                    load is named in the title and on standard error and the\n"
         "                    run goes on (for writing books; not with --headless)\n"
         "  --keys SCRIPT     keys pressed first, e.g. \"{Down}{Enter}q\"; {{ types {,\n"
         "                    {#N} gives byte N, {Name} a named key (Enter, Esc, F1, Alt+X, ...)\n"
         "  --keys-file FILE  the key script read from FILE (line ends ignored), after --keys\n"
         "  --shots DIR       write the screen to DIR/0001.png (or .txt) at each scripted key,\n"
         "                    and to DIR/final.* when a headless script runs out\n"
         "  --events FILE     write tones, silences, pauses, palette and mode changes to FILE\n"
         "                    as JSON Lines\n"
         "  --printer FILE    append what is printed to FILE (default: lpt1.prn in the folder\n"
         "                    folio was started from); a FILE ending in .pdf gets the\n"
         "                    printed pages as a PDF\n"
         "  --monitor KIND    the window's colours: colour (the CGA's, the default), or\n"
         "                    green, amber or white: a monochrome monitor's phosphor,\n"
         "                    each colour shown as its brightness\n"
         "  --scaling HOW     how the picture fills the window: smooth (the default: whole\n"
         "                    multiples, smoothed the rest of the way) or sharp (whole\n"
         "                    multiples past the window, then reduced: hard pixel edges)\n"
         "                    Neither changes shots, events or printing; both are accepted\n"
         "                    with --headless, where they do nothing\n"
         "  --speak           read the screen aloud through speech-dispatcher as the window\n"
         "                    shows it (Ctrl+Shift+S switches it on and off); accepted\n"
         "                    with --headless, where it does nothing\n"
         "  --fullscreen      with a window: start in full screen (the picture keeps\n"
         "                    4:3); Alt+Enter or F11 goes back to a window\n"
         "  --help            show this text\n"
         "  --version         show the version\n"
         "\n"
         "Commands for writing books:\n"
         "  check             read every file of the book as the viewer does and report each\n"
         "                    mistake as FILE:LINE:COL: error|warning|note: message; exit\n"
         "                    status 1 when there is an error\n"
         "    --format json   one JSON object a line instead, for editors\n"
         "    --fix           first rewrite LF line ends as CR LF (nothing else changes)\n"
         "  render --out DIR  write pages as PNGs, DIR/0.png ... DIR/77.png and DIR/help.png,\n"
         "    [PAGE...]       each as the viewer shows it waiting for a key there, menu bar\n"
         "                    included (PAGE: 0 to 77 or help; default: every page the book\n"
         "                    has, and help). Pages are painted in book order as a reader\n"
         "                    paging on from page 0 sees them: the fill pattern and the\n"
         "                    remembered box carry over; help comes after page 77. A page\n"
         "                    the book lacks is refused (status 64); a folder named like a\n"
         "                    page is given as a path: ./12\n"
         "    --scale N       the 4:3 shape of a monitor, 640N x 480N pixels, N from 1 to\n"
         "                    6 (--scale 2 gives 1280x960); default: the screen's 640x200\n"
         "    --sheet FILE.png  also a contact sheet: each page rendered as a 320x240 grey\n"
         "                    thumbnail in rows of six, labelled with its name (--out\n"
         "                    may then be left out)\n"
         "  export            the whole book as one document: every page's picture and\n"
         "                    the words it draws as text, the index with its entries as\n"
         "                    links, the charts and help; PAGE...: only these pages (0 to\n"
         "                    77, help), painted as render paints them. At least one of:\n"
         "    --pdf FILE      as a PDF, one page a part, the index's chapters as its\n"
         "                    outline\n"
         "    --html DIR      as web pages in DIR (made if missing), index.html first;\n"
         "                    the arrow keys page as in folio\n"
         "  new DIR           make a skeleton book in DIR (new or empty) that check accepts\n"
         "\n"
         "Keys (letters in either case), on each screen:\n" +
         KeyTableText() +
         "In the window, a click on a menu button is that button, the wheel turns the\n"
         "page, and a click on an entry of the index goes there.\n";
}

// The text is chosen at build time. With FOLIO_VERSION defined, its text sits between "folio " and
// a newline, so the macro must be a string literal or a character pointer.
std::string VersionText() {
#ifdef FOLIO_VERSION
  return std::string("folio ") + FOLIO_VERSION + "\n";
#else
  // The same single line ending in a newline, so callers print both cases alike.
  return "folio (unknown version)\n";
#endif
}

}  // namespace folio
