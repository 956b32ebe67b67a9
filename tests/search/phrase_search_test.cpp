// The SEARCH command in-process: what it leaves in the shared state.

#include <gtest/gtest.h>

#include "search/search_fixture.h"

namespace folio::testing {
namespace {

using PhraseSearchState = SearchTest;

TEST_F(PhraseSearchState, EscAtOnceChangesNothingButTheScreen) {
  Viewer& viewer = Start("{Esc}");
  viewer.state.current_page = 42;
  viewer.state.selected_button = 6;
  viewer.state.search_phrase = "LAMP";
  Search(viewer);
  EXPECT_EQ(viewer.state.current_page, 42);
  EXPECT_EQ(viewer.state.selected_button, 6);
  EXPECT_EQ(viewer.state.search_phrase, "LAMP");
}

TEST_F(PhraseSearchState, TheKeyThatLeavesAHitRunsNoCommand) {
  AddLines(33, "Lamp\n");
  // The hit is left with "s", the SEARCH key itself.
  Viewer& viewer = Start("lamp{Enter}s{Esc}");
  viewer.state.current_page = 42;
  Search(viewer);
  EXPECT_EQ(viewer.state.current_page, 42);
  EXPECT_EQ(viewer.state.search_phrase, "LAMP");
}

TEST_F(PhraseSearchState, TheDialogAfterAHitClearsWithColour0WhateverThePageLeft) {
  // A page that leaves a solid fill in colour 1 behind it.
  AddLines(5, "ch pattern    1\nlamp\n");
  // The hit, a key, then "A" typed: the entry field is cleared and redrawn.
  Viewer& viewer = Start("lamp{Enter}xA{Esc}");
  Search(viewer);
  EXPECT_EQ(Screen().GetPixel(500, 100), 0);
  EXPECT_EQ(Screen().GetPixel(233, 95), 0);
  EXPECT_EQ(Screen().LineThickness(), kNormWidth);
}

}  // namespace
}  // namespace folio::testing
