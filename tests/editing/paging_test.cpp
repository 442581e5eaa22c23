#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "display/text_window.hpp"
#include "platform/window.hpp"
#include "support/drive.hpp"
#include "support/key_case.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::KeyCase;
using test::numbered_lines;
using test::numbered_row;
using test::show;
using test::where;

std::string repeat(const std::string& key, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += key;
  return s;
}

// A document and keys, then where the cursor stands (its element, offset
// and status line), its row, and the window's top row.
KeyCase paging(std::string picture, std::string keys, std::string cursor, int cursor_row,
               std::string top_row) {
  return {std::move(picture),
          std::move(keys),
          std::move(cursor),
          cursor_row,
          {{0, std::move(top_row)}}};
}

// Pages of 52 lines: l1, l53, l105 and l157 begin them; the empty line
// after l170's return is line 15 of page 4.
const std::string Long = numbered_lines(1, 170);
const std::string MidPage3 = "<PgDn><PgDn>" + repeat("<Down>", 20);

TEST(PageUp, ShowsThePageFromItsFirstLine) {
  const KeyCase cases[] = {
      paging(Long, MidPage3 + "<PgUp>", "l105 0 Page 3  Line 1  Col 10", 0, numbered_row(105)),
      paging(Long, MidPage3 + "<PgUp><PgUp>", "l53 0 Page 2  Line 1  Col 10", 0, numbered_row(53)),
      paging(Long, "<Home><Home><Down><PgUp><PgUp><PgUp><PgUp>", "l1 0 Page 1  Line 1  Col 10", 0,
             numbered_row(1)),
      paging(Long, "<Down><Down><PgUp>", "l1 0 Page 1  Line 1  Col 10", 0, numbered_row(1)),
      paging("l1 [ret] l2 [ret] [page] l3 [ret] l4", "<Down><Down><Down><PgUp>",
             "l3 0 Page 2  Line 1  Col 10", 0, numbered_row(3)),
      paging("l1 [ret] l2 [ret] [page] l3 [ret] l4", "<Down><Down><PgUp>",
             "l1 0 Page 1  Line 1  Col 10", 0, numbered_row(1)),
  };
  test::check_key_cases(cases);
}

TEST(PageDown, ShowsTheNextPageOrTheEndOfTheLast) {
  const KeyCase cases[] = {
      paging(Long, "<Down><Down><Down><Right><PgDn>", "l53 0 Page 2  Line 1  Col 10", 0,
             numbered_row(53)),
      paging(Long, MidPage3 + "<PgDn>", "l157 0 Page 4  Line 1  Col 10", 0, numbered_row(157)),
      // On the last page: its last line, ten lines of the page above it.
      paging(Long, MidPage3 + "<PgDn><PgDn>", "<end> 0 Page 4  Line 15  Col 10", 10,
             numbered_row(161)),
      paging(Long, MidPage3 + "<PgDn><PgDn><PgDn>", "<end> 0 Page 4  Line 15  Col 10", 10,
             numbered_row(161)),
      // Fewer lines on the last page: the window starts at its first line.
      paging(numbered_lines(1, 54) + "l55", "<PgDn><PgDn>", "l55 0 Page 2  Line 3  Col 10", 2,
             numbered_row(53)),
      paging("l1 [ret] l2 [ret] [page] l3 [ret] l4", "<PgDn>", "l3 0 Page 2  Line 1  Col 10", 0,
             numbered_row(3)),
      paging("l1 [ret] l2 [ret] [page] l3 [ret] l4", "<PgDn><PgDn>", "l4 0 Page 2  Line 2  Col 10",
             1, numbered_row(3)),
      // The empty line after a full page's last return starts a page.
      paging(numbered_lines(1, 52), "<PgDn>", "<end> 0 Page 2  Line 1  Col 10", 0, ""),
      // A one-page document: from its first line to its empty last line,
      // or to its last word, the lines above it shown.
      paging(numbered_lines(1, 15), "<PgDn>", "<end> 0 Page 1  Line 16  Col 10", 10,
             numbered_row(6)),
      paging("one [ret] two [ret] three", "<PgUp><PgDn>", "three 0 Page 1  Line 3  Col 10", 2,
             "         one"),
      paging("l1 [ret] l2 [ret] [page] l3", "<Down><PgDn><PgDn>", "l3 0 Page 2  Line 1  Col 10", 0,
             numbered_row(3)),
  };
  test::check_key_cases(cases);
}

// The next page begins with a line holding only a soft break, which
// drawing it joins to the line after: the cursor goes to what is left.
TEST(PageDown, TopLineMergedAwayLeavesTheCursorOnWhatTookItsPlace) {
  Harness h;
  show(h, numbered_lines(1, 52) + "[soft] x [ret] y");
  h.run("<PgDn>");
  EXPECT_EQ(h.chain(), numbered_lines(1, 52) + "x [ret] y");
  EXPECT_EQ(where(h), "x 0 Page 2  Line 1  Col 10");
}

TEST(PageDown, DoesNothingOnTheEndMark) {
  Harness h;
  show(h, "ab");
  h.run("<Right><Right><PgDn>");
  EXPECT_EQ(where(h), "<end> 0 Page 1  Line 1  Col 12");
}

TEST(PleaseWait, ShownPastPageTwo) {
  for (int page : {2, 3}) {
    Harness h;
    show(h, numbered_lines(1, 30));
    h.ed.cursor.page = page;
    show_please_wait(h.ed);
    bool shown = page > 2;
    EXPECT_EQ(h.row(8), shown ? std::string(33, ' ') + "Please wait" : numbered_row(9)) << page;
    EXPECT_EQ(h.row(0), shown ? "" : numbered_row(1)) << page;
    if (shown) {
      EXPECT_EQ(h.ed.screen.at(8, 33).attr, on_black(h.ed.layout.highlight_colour));
    }
    EXPECT_EQ(h.ed.layout.text_window.attr, on_black(h.ed.layout.text_colour));
  }
}

}  // namespace
}  // namespace quillora
