#pragma once

#include <memory>
#include <vector>

#include "check/book_text.h"
#include "check/page_check.h"

namespace folio {

// Where pages are painted in memory: a PC and its screens, made once and
// used for file after file, since making them (and handing their memory
// back) costs more than painting most pages does.
class PaintingRoom {
 public:
  PaintingRoom();
  ~PaintingRoom();
  PaintingRoom(const PaintingRoom&) = delete;
  PaintingRoom& operator=(const PaintingRoom&) = delete;

  struct Bench;
  Bench& bench() { return *bench_; }

 private:
  std::unique_ptr<Bench> bench_;
};

// Paints the page in memory piece by piece, as the viewer would, and reports
// what shows only in the picture: a flood fill that would pour over more
// than half of the screen or that paints nothing, drawing under the menu bar,
// big text that runs off the screen. Each page starts from a cleared screen
// and an empty page memory, whatever `room` painted before.
void CheckPagePainting(const BookText& text, PageKind kind,
                       const std::vector<PageSegment>& segments, Findings& findings,
                       PaintingRoom& room);

}  // namespace folio
