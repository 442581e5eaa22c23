#include "editing/cursor_steps.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/window.hpp"
#include "store/chain.hpp"
#include "support/drive.hpp"
#include "support/key_case.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::KeyCase;
using test::numbered_lines;
using test::separator_row;
using test::show;
using test::status;
using test::where;

TEST(TabMove, GoesToTheNextTabStopButNeverPastTheScreen) {
  struct Case {
    int from, to;
  };
  const Case cases[] = {{9, 14}, {12, 14}, {14, 19}, {70, 74}, {74, 79}, {76, 79}, {79, 79}};
  for (const Case& c : cases) {
    Harness h;
    h.ed.cursor.col = c.from;
    tab_move(h.ed, 1);
    EXPECT_EQ(h.ed.cursor.col, c.to) << "from column " << c.from;
  }
}

// Cases of a document, keys and where the cursor then stands.
TEST(CursorLeftRight, CrossElementsTabsAndLineEnds) {
  const KeyCase cases[] = {
      {"ab [_] cd", "<Right><Right>", "[_] 0 Page 1  Line 1  Col 12"},
      {"ab [_] cd", "<Right><Right><Right>", "cd 0 Page 1  Line 1  Col 13"},
      {"[tab] ab", "<Right>", "ab 0 Page 1  Line 1  Col 15"},
      {"ab [tab] cd", "<Right><Right><Right>", "cd 0 Page 1  Line 1  Col 15"},
      {"ab [tab] cd", "<Right><Right><Right><Left>", "[tab] 0 Page 1  Line 1  Col 12"},
      {"ab [tab] cd", "<Right><Right><Right><Left><Left>", "ab 1 Page 1  Line 1  Col 11"},
      {"ab [ret] cd", "<Right><Right><Right>", "cd 0 Page 1  Line 2  Col 10"},
      {"ab [ret] cd", "<Down><Left>", "[ret] 0 Page 1  Line 1  Col 12"},
      {"ab [ret] [ret] cd", "<Down><Down><Left>", "[ret] 0 Page 1  Line 2  Col 10"},
      {"ab", "<Left>", "ab 0 Page 1  Line 1  Col 10"},
      {"ab", "<Right><Right><Right>", "<end> 0 Page 1  Line 1  Col 12"},
  };
  test::check_key_cases(cases);
}

// Right on the soft break of a short line re-flows the line first, which
// takes the break away: the cursor stays on what now stands in its place.
TEST(CursorLeftRight, RightOnASoftBreakThatTheReflowTakesAway) {
  struct Case {
    const char* picture;
    int element, col, row;
    const char* chain;
    const char* expected;
  } cases[] = {
      {"one [soft] two", 1, 12, 0, "one [_] two", "[_] 0 Page 1  Line 1  Col 13"},
      {"one [soft] [soft]", 2, 9, 1, "one [soft]", "<end> 0 Page 1  Line 2  Col 10"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    h.load_chain(c.picture);
    h.put_cursor(c.element, 0, c.col, c.row, c.row + 1);
    h.run("<Right>");
    EXPECT_EQ(h.chain(), c.chain) << c.picture;
    EXPECT_EQ(where(h), c.expected) << c.picture;
    EXPECT_EQ(h.ed.cursor.row, c.row) << c.picture;
  }
}

TEST(CursorLeftRight, LeftFromTheMarginOfLineFiveEndsLineFour) {
  Harness h;
  show(h, numbered_lines(1, 6));
  h.run("<Down><Down><Down><Down><Left>");
  EXPECT_EQ(where(h), "[ret] 0 Page 1  Line 4  Col 12");
}

// A run of Right presses draws the line only at its first press: a row
// spoiled in between stays spoiled until a Right follows another key.
TEST(CursorLeftRight, RunOfRightPressesRedrawsTheLineOnce) {
  Harness h;
  show(h, "one [soft] two");
  h.run("<Right>");
  EXPECT_EQ(h.chain(), "one [_] two");  // the short line was re-flowed
  write_at(h.ed.screen, h.ed.layout.text_window, 0, 0, "spoiled");
  h.run("<Right><Right>");
  EXPECT_EQ(h.row(0), "spoiled");
  h.run("<Left><Right>");
  EXPECT_EQ(h.row(0), "         one two");
}

TEST(CursorUpDown, KeepTheColumnOrGoToTheEndOfAShorterLine) {
  const std::string w20(20, 'a'), w50(50, 'b');
  const std::string doc =
      w20 + " [ret] " + w50 + " [ret] " + w50 + " [ret] " + w20 + " [ret] ab [tab] cd";
  // Down, then 31 Right presses: line 2, column 40 (shown as 41).
  const std::string to_col_40 = "<Down>" + [] {
    std::string s;
    for (int i = 0; i < 31; ++i) s += "<Right>";
    return s;
  }();
  const KeyCase cases[] = {
      {doc, to_col_40 + "<Up>", "[ret] 0 Page 1  Line 1  Col 30"},
      {doc, to_col_40 + "<Down>", w50 + " 31 Page 1  Line 3  Col 41"},
      {doc, to_col_40 + "<Down><Down>", "[ret] 0 Page 1  Line 4  Col 30"},
      // Column 12 lies inside the tab's blanks: the cursor goes to the tab stop.
      {doc, "<Down><Down><Down><Right><Right><Right><Down>", "cd 0 Page 1  Line 5  Col 15"},
      {doc, "<Up>", w20 + " 0 Page 1  Line 1  Col 10"},
  };
  test::check_key_cases(cases);
}

TEST(CursorUpDown, ShorterLastLineLeavesTheCursorWhereTypingGoes) {
  Harness h;
  show(h, std::string(50, 'b') + " [ret] ab");
  std::string rights;
  for (int i = 0; i < 40; ++i) rights += "<Right>";
  h.run(rights + "<Down>");
  EXPECT_EQ(where(h), "<end> 0 Page 1  Line 2  Col 12");
  h.run("<Left>");
  EXPECT_EQ(where(h), "ab 1 Page 1  Line 2  Col 11");
}

// Line 52 of page 1 sits on the bottom row after 51 Down presses.
std::string downs(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "<Down>";
  return s;
}

TEST(CursorUpDown, PageEndsDrawSeparatorsAndCountPages) {
  struct Case {
    std::string keys;
    const char* status;
    int separator_row;
    int cursor_row;
  };
  const Case cases[] = {
      {downs(52), "Page 2  Line 1  Col 10", 18, 19},
      {downs(52) + "<Up>", "Page 1  Line 52  Col 10", 18, 17},
      {downs(53), "Page 2  Line 2  Col 10", 17, 19},
      // From the top row of page 2 up: the window scrolls down one row.
      {"<PgDn><Up>", "Page 1  Line 52  Col 10", 1, 0},
      {"<PgDn><Up><Down>", "Page 2  Line 1  Col 10", 1, 2},
  };
  for (const Case& c : cases) {
    Harness h;
    show(h, numbered_lines(1, 70));
    h.run(c.keys);
    EXPECT_EQ(status(h), c.status);
    EXPECT_EQ(h.row(c.separator_row), separator_row());
    EXPECT_EQ(h.ed.cursor.row, c.cursor_row);
  }
}

TEST(CursorUpDown, LonePageBreakLineIsPassedBothWays) {
  Harness h;
  show(h, "l1 [ret] l2 [ret] [page] l3 [ret] l4");
  EXPECT_EQ(h.row(2), separator_row());
  EXPECT_EQ(h.row(3), "         l3");
  h.run("<Down><Down>");
  EXPECT_EQ(where(h), "l3 0 Page 2  Line 1  Col 10");
  EXPECT_EQ(h.ed.cursor.row, 3);
  h.run("<Up>");
  EXPECT_EQ(where(h), "l2 0 Page 1  Line 2  Col 10");
  EXPECT_EQ(h.ed.cursor.row, 1);
  h.run("<Down><Right><Right><Right>");
  EXPECT_EQ(where(h), "l4 0 Page 2  Line 2  Col 10");
  h.run("<Left><Left><Left><Left>");
  EXPECT_EQ(where(h), "[ret] 0 Page 1  Line 2  Col 12");
  EXPECT_EQ(h.ed.cursor.row, 1);
}

// Cutting the first line leaves the document beginning with a page break.
TEST(CursorUpDown, UpStaysWhenOnlyALeadingPageBreakIsAbove) {
  Harness h;
  show(h, "one [ret] [page] two [ret] three");
  h.run("<C-End><Up>");
  EXPECT_EQ(h.chain(), "[page] two [ret] three");
  EXPECT_EQ(where(h), "two 0 Page 2  Line 1  Col 10");
}

TEST(LineStartEnd, HomeLeftAndEnd) {
  const KeyCase cases[] = {
      {"one [_] two [ret] three", "<Right><Right><Right><Right><Home><Left>",
       "one 0 Page 1  Line 1  Col 10"},
      {"one [_] two [ret] three", "<End>", "[ret] 0 Page 1  Line 1  Col 17"},
      {"one [_] two [ret] three", "<Home><End>", "[ret] 0 Page 1  Line 1  Col 17"},
      {"one [_] two [ret] three", "<Home><Right>", "[ret] 0 Page 1  Line 1  Col 17"},
      // A tab just before the end mark counts one column.
      {"ab [tab]", "<End>", "<end> 0 Page 1  Line 1  Col 13"},
      {"ab", "<Right><Right><End>", "<end> 0 Page 1  Line 1  Col 12"},
  };
  test::check_key_cases(cases);
}

}  // namespace
}  // namespace quillora
