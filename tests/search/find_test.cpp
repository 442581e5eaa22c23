// Alt-F 1 and 2: finding forward and backward from the cursor, and where
// the match is shown.
#include <gtest/gtest.h>

#include <string>

#include "search/highlight.hpp"
#include "search/search_texts.hpp"
#include "search/search_walk.hpp"
#include "support/drive.hpp"
#include "support/harness.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::where;

// A line that ends at column 64, so that a word after it reaches the
// wrap column and a hyphen break after that word stays.
std::string long_line_start() {
  std::string out;
  for (int i = 0; i < 11; ++i) out += "wwww [_] ";
  return out;
}

struct Case {
  std::string document;
  const char* keys;
  std::string cursor;  // where the cursor ends: element, offset, status line
};

void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Harness h;
    test::show(h, c.document);
    h.run(c.keys);
    EXPECT_EQ(where(h), c.cursor) << c.document << " / " << c.keys;
    EXPECT_EQ(h.store_problems(), "") << c.document << " / " << c.keys;
  }
}

TEST(Find, MatchesIgnoreTheCaseOfAToZOnly) {
  expect_cases({
      {"xx [_] THE [_] the", "<A-f>1the<Enter>", "THE 0 Page 1  Line 1  Col 13"},
      {"xx [_] other", "<A-f>1THE<Enter>", "other 1 Page 1  Line 1  Col 14"},
      // é (0x82) and É (0x90) are different letters to the search.
      {"xx [_] \x90 [_] \x82", "<A-f>1<Char-130><Enter>", "\x82 0 Page 1  Line 1  Col 15"},
      {"xx [_] \x82 [_] \x90", "<A-f>1<Char-144><Enter>", "\x90 0 Page 1  Line 1  Col 15"},
  });
}

// A blank of the search text stands for any one separator, so a phrase is
// found across a line end; two separators are not one blank.
TEST(Find, ABlankMatchesOneSeparator) {
  expect_cases({
      {"x [_] end [ret] of", "<A-f>1end of<Enter>", "end 0 Page 1  Line 1  Col 12"},
      {"x [_] end [tab] of", "<A-f>1end of<Enter>", "end 0 Page 1  Line 1  Col 12"},
      {"x [_] end [_] [_] of", "<A-f>1end of<Enter>", "x 0 Page 1  Line 1  Col 10"},
      {"x [_] end [ret] [ret] of", "<A-f>1end of<Enter>", "x 0 Page 1  Line 1  Col 10"},
  });
}

// A failed partial match does not hide a match that begins inside it.
TEST(Find, AMatchMayBeginInsideAFailedOne) {
  expect_cases({
      {"aab", "<A-f>1ab<Enter>", "aab 1 Page 1  Line 1  Col 11"},
      {"x [_] abababc", "<A-f>1ababc<Enter>", "abababc 2 Page 1  Line 1  Col 14"},
  });
}

// A word split by a hyphen break at a line end is found whole, in both
// directions, and the cursor goes to its first part.
TEST(Find, AHyphenatedWordIsFoundWhole) {
  std::string doc = long_line_start() + "hel [hyph] lo [_] x";
  expect_cases({
      {doc, "<A-f>1hello<Enter>", "hel 0 Page 1  Line 1  Col 65"},
      {doc, "<Down><End><A-f>2hello<Enter>", "hel 0 Page 1  Line 1  Col 65"},
      {doc, "<A-f>1llo x<Enter>", "hel 2 Page 1  Line 1  Col 67"},
  });
}

TEST(Find, BackwardFindsMatchesThatBeginAtOrBeforeTheCursor) {
  expect_cases({
      // Inside a word: the match that begins before the cursor in it.
      {"concatenate", "<Right><Right><Right><Right><Right><A-f>2cat<Enter>",
       "concatenate 3 Page 1  Line 1  Col 13"},
      // On a word's first letter: that word.
      {"x [_] cat [_] y", "<Right><Right><A-f>2cat<Enter>", "cat 0 Page 1  Line 1  Col 12"},
      // A match that begins after the cursor is not "backward".
      {"cat [_] concatenate", "<Right><Right><Right><Right><Right><A-f>2cat<Enter>",
       "cat 0 Page 1  Line 1  Col 10"},
      {"one [ret] two [_] x", "<Down><End><A-f>2one two<Enter>", "one 0 Page 1  Line 1  Col 10"},
  });
}

// Alt-F right after a find keeps the search text: Enter alone at the
// prompt finds the next occurrence past the one at the cursor.
TEST(Find, AKeptTextFindsTheNextOccurrence) {
  expect_cases({
      {"the [_] x [_] the [_] the", "<A-f>1the<Enter><A-f>1<Enter>",
       "the 0 Page 1  Line 1  Col 16"},
      {"the [_] x [_] the [_] the", "<A-f>1the<Enter><A-f>1<Enter><A-f>1<Enter>",
       "the 0 Page 1  Line 1  Col 20"},
      {"aaa", "<A-f>1aa<Enter><A-f>1<Enter>", "aaa 1 Page 1  Line 1  Col 11"},
      {"the [_] x [_] the", "<End><A-f>2the<Enter><A-f>2<Enter>", "the 0 Page 1  Line 1  Col 10"},
      // Another key after the find gives the text back: Enter alone then
      // has nothing to search for, and the action keys are read again.
      {"the [_] x [_] the", "<A-f>1the<Enter><Right><A-f>1<Enter><Esc>",
       "the 1 Page 1  Line 1  Col 11"},
  });
}

TEST(Find, TheTextIsKeptOnlyWhenAltFFollows) {
  Harness h;
  test::show(h, "the [_] the");
  h.run("<A-f>1the<Enter><A-f>");
  EXPECT_EQ(find_text(h.ed, h.search), "the");
  Harness other;
  test::show(other, "the [_] the");
  other.run("<A-f>1the<Enter><Right>");
  EXPECT_FALSE(has_find_text(other.ed, other.search));
  EXPECT_EQ(other.store_problems(), "");
}

// A match in a word longer than a line, further down than the window has
// drawn: the window cuts the word at the right margin, and the cursor
// stands on the match's character in the part past the cut.
TEST(Find, AMatchPastTheMarginInALongWordIsFollowedThere) {
  std::string doc = test::numbered_lines(1, 30) + std::string(80, 'a') + "zq" +
                    std::string(20, 'b') + " [ret] end";
  // The part past the cut: 15 more letters a, the match, the b's.
  std::string rest = std::string(15, 'a') + "zq" + std::string(20, 'b');
  std::string replaced = std::string(15, 'a') + "ZQ" + std::string(20, 'b');
  expect_cases({
      {doc, "<A-f>1zq<Enter>", rest + " 15 Page 1  Line 32  Col 25"},
      {doc, "<Home><Home><Down><A-f>2zq<Enter>", rest + " 15 Page 1  Line 32  Col 25"},
      {doc, "<A-f>3nzq<Enter>ZQ<Enter>", replaced + " 15 Page 1  Line 32  Col 25"},
  });
}

// A match further down than row 10 comes up with its line on row 10; one
// on a row above it stays where it is, also across a page end.
TEST(Find, AMatchBelowRowTenIsShownOnRowTen) {
  struct Row {
    const char* search;
    int row;
    std::string status;
  } rows[] = {
      {"l5 ", 4, "Page 1  Line 5  Col 10"},
      {"l30 ", 10, "Page 1  Line 30  Col 10"},
      {"l60 ", 10, "Page 2  Line 8  Col 10"},
  };
  for (const Row& r : rows) {
    Harness h;
    test::show(h, test::numbered_lines(1, 80));
    h.run(std::string("<A-f>1") + r.search + "<Enter>");
    EXPECT_EQ(h.ed.cursor.row, r.row) << r.search;
    EXPECT_EQ(test::status(h), r.status) << r.search;
    EXPECT_EQ(h.text_row(r.row), test::numbered_row(std::stoi(r.search + 1))) << r.search;
  }
}

TEST(Find, AMatchOnThePageBeforeIsCountedBackOverThePageEnd) {
  Harness h;
  test::show(h, test::numbered_lines(1, 80));
  h.run("<A-f>1l60 <Enter>");
  h.run("<Esc><A-f>2l50 <Enter>");
  EXPECT_EQ(test::status(h), "Page 1  Line 50  Col 10");
  EXPECT_EQ(h.text_row(h.ed.cursor.row), test::numbered_row(50));
}

// The match shows in reverse video where it stands, across a line end
// (which is not painted); the next key takes the highlight away.
TEST(Find, TheMatchIsHighlightedUntilTheNextKey) {
  auto marks = [](const Harness& h, int row) {
    std::string out;
    for (int c = 9; c < 16; ++c) out += h.ed.screen.at(row, c).attr == MatchAttribute ? '#' : '.';
    return out;
  };
  for (const char* next_key : {"", "<Right>"}) {
    Harness h;
    test::show(h, "xx [_] big [ret] cat [_] y");
    h.run(std::string("<A-f>1big cat<Enter>") + next_key);
    bool shown = *next_key == 0;
    EXPECT_EQ(marks(h, 0), shown ? "...###." : ".......");
    EXPECT_EQ(marks(h, 1), shown ? "###...." : ".......");
  }
}

// Nothing found: "No match" blinks for a moment, and the cursor, its page
// and line and the window are as they were.
TEST(Find, AFailedSearchLeavesEverythingWhereItWas) {
  Harness h;
  test::show(h, test::numbered_lines(1, 80));
  h.run("<PgDn><Down><Down><Right>");
  auto cursor = [&] {
    const Editor& ed = h.ed;
    return h.current() + " " + std::to_string(ed.cursor.offset) + " row " +
           std::to_string(ed.cursor.row) + " col " + std::to_string(ed.cursor.col) + " line " +
           std::to_string(ed.cursor.line) + " page " + std::to_string(ed.cursor.page);
  };
  std::string before = cursor();
  std::vector<std::string> rows;
  for (int r = 0; r < 20; ++r) rows.push_back(h.text_row(r));
  long long ticks = h.platform.ticks();

  for (Direction d : {Direction::Forward, Direction::Backward}) {
    SearchRequest request;
    request.direction = d;
    EXPECT_FALSE(search_text(h.ed, "ZZQX", request).found);
    EXPECT_EQ(cursor(), before);
    for (int r = 0; r < 20; ++r) EXPECT_EQ(h.text_row(r), rows[static_cast<std::size_t>(r)]) << r;
    EXPECT_EQ(h.menu_row(1).substr(10, 8), "No match");
    EXPECT_EQ(h.ed.screen.at(22, 12).attr, on_black(h.ed.layout.highlight_colour) | 0x80);
  }
  EXPECT_GT(h.platform.ticks(), ticks);
}

}  // namespace
}  // namespace quillora
