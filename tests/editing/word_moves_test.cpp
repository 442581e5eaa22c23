#include <gtest/gtest.h>

#include "support/drive.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::numbered_lines;
using test::show;
using test::where;

struct Case {
  const char* picture;
  const char* keys;
  const char* expected;  // element, offset and status line
};

// one 9-11, blank 12, two 13-15, blanks 16 and 17, three 18-22, return 23;
// four 9-12, blank 13, five 14-17 (status columns are one more).
constexpr const char* Text = "one [_] two [_] [_] three [ret] four [_] five";

TEST(WordMoves, LandingsOfCtrlRightAndCtrlLeft) {
  const Case cases[] = {
      // Ctrl-Right: to the next word's first character, skipping blanks.
      {Text, "<Right><Right><Right><Right><Right><C-Right>", "three 0 Page 1  Line 1  Col 19"},
      {Text, "<C-Right>", "two 0 Page 1  Line 1  Col 14"},
      {Text, "<C-Right><C-Right><C-Right>", "four 0 Page 1  Line 2  Col 10"},
      {"ab [tab] cd", "<C-Right>", "[tab] 0 Page 1  Line 1  Col 12"},
      {"ab [tab] cd", "<C-Right><C-Right>", "cd 0 Page 1  Line 1  Col 15"},
      {"ab [_] cd", "<C-Right><C-Right>", "cd 0 Page 1  Line 1  Col 13"},
      // Ctrl-Left: onto the (first) blank before the word, then the one
      // before the word before.
      {Text, "<C-Right><C-Right><C-Left>", "[_] 0 Page 1  Line 1  Col 17"},
      {Text, "<C-Right><C-Right><C-Left><C-Left>", "[_] 0 Page 1  Line 1  Col 13"},
      {Text, "<Down><C-Left>", "[ret] 0 Page 1  Line 1  Col 24"},
      {"ab [tab] cd", "<C-Right><C-Right><C-Left>", "[tab] 0 Page 1  Line 1  Col 12"},
      // From a line's end back over a tab: by the tab's width.
      {"ab [tab] [ret] x", "<End><C-Left>", "ab 1 Page 1  Line 1  Col 11"},
      // At the start of the document.
      {Text, "<Right><Right><Right><C-Left>", "[_] 0 Page 1  Line 1  Col 13"},
      {Text, "<Right><Right><C-Left>", "one 0 Page 1  Line 1  Col 10"},
      {"abc [_] [_] def", "<Right><Right><Right><Right><C-Left>", "abc 0 Page 1  Line 1  Col 10"},
      {"[_] [_] [ret] x", "<Down><Left><C-Left>", "[_] 0 Page 1  Line 1  Col 10"},
      // Back across page ends.
      {"l1 [ret] l2 [ret] [page] l3", "<Down><Down><C-Left>", "[ret] 0 Page 1  Line 2  Col 12"},
  };
  for (const Case& c : cases) {
    Harness h;
    show(h, c.picture);
    h.run(c.keys);
    EXPECT_EQ(where(h), c.expected) << c.picture << " after " << c.keys;
  }
}

TEST(WordMoves, CtrlLeftFromTheFirstLineOfAPageEndsTheLastLineOfThePageBefore) {
  Harness h;
  show(h, numbered_lines(1, 60));
  h.run("<PgDn><C-Left>");
  EXPECT_EQ(where(h), "[ret] 0 Page 1  Line 52  Col 13");
  EXPECT_EQ(h.row(0), "         l52");
}

// A column left behind by a change around the cursor never puts the cursor
// left of the margin or before its element's first character.
TEST(WordMoves, CtrlRightFromABreakWithAStaleColumnLandsOnTheMargin) {
  Harness h;
  show(h, "abc [ret] def");
  h.put_cursor(1, 0, 11);  // the break stands at column 12
  h.run("<C-Right>");
  EXPECT_EQ(where(h), "def 0 Page 1  Line 2  Col 10");
}

// From a line's end back over a word that begins its line, the cursor goes
// onto the break above with no offset into the word it came from.
TEST(WordMoves, CtrlLeftOntoTheBreakAboveLeavesNoOffset) {
  Harness h;
  show(h, "[page] abcde [ret] x");
  h.put_cursor(2, 0, 14, 1, 1, 2);
  h.run("<C-Left>");
  EXPECT_EQ(h.current(), "[page]");
  EXPECT_EQ(h.ed.cursor.offset, 0);
}

}  // namespace
}  // namespace quillora
