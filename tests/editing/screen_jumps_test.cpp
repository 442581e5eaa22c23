#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/drive.hpp"
#include "support/key_case.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::KeyCase;
using test::numbered_lines;
using test::numbered_row;
using test::separator_row;
using test::show;
using test::where;

// Keys over 100 numbered lines (page 1 is l1..l52, page 2 l53..l100 and
// the empty line after the last return), then where the cursor stands (its
// element, offset and status line), its row, and the window's top and
// bottom rows.
KeyCase jump(std::string keys, std::string cursor, int cursor_row, std::string top_row,
             std::string bottom_row) {
  return {numbered_lines(1, 100),
          std::move(keys),
          std::move(cursor),
          cursor_row,
          {{0, std::move(top_row)}, {19, std::move(bottom_row)}}};
}

TEST(HomePrefix, ScreenTopAndBottom) {
  const KeyCase cases[] = {
      jump("<Down><Down><Home><Down>", "l20 0 Page 1  Line 20  Col 10", 19, numbered_row(1),
           numbered_row(20)),
      jump("<Down><Down><Right><Home><Up>", "l1 0 Page 1  Line 1  Col 10", 0, numbered_row(1),
           numbered_row(20)),
      // At the bottom row: the next screenful, ending on its last line.
      jump("<Home><Down><Home><Down>", "l40 0 Page 1  Line 40  Col 10", 19, numbered_row(21),
           numbered_row(40)),
      jump("<Home><Down><Home><Down><Home><Down>", "l59 0 Page 2  Line 7  Col 10", 19,
           numbered_row(41), numbered_row(59)),
      // At the top row: the previous screenful, which ends at the page end.
      jump("<PgDn><Home><Up>", "l34 0 Page 1  Line 34  Col 10", 0, numbered_row(34),
           separator_row()),
      jump("<PgDn><Down><Down><Home><Up>", "l53 0 Page 2  Line 1  Col 10", 0, numbered_row(53),
           numbered_row(72)),
      // On the document's last line Home, Down does nothing.
      jump("<Home><Home><Down><Home><Down>", "<end> 0 Page 2  Line 49  Col 10", 15,
           numbered_row(86), ""),
  };
  test::check_key_cases(cases);
}

TEST(HomePrefix, DocumentTopAndEnd) {
  const KeyCase cases[] = {
      jump("<PgDn><Down><Home><Home><Up>", "l1 0 Page 1  Line 1  Col 10", 0, numbered_row(1),
           numbered_row(20)),
      jump("<PgDn><Home><Home><Home><Up>", "l1 0 Page 1  Line 1  Col 10", 0, numbered_row(1),
           numbered_row(20)),
      jump("<Home><Home><Down>", "<end> 0 Page 2  Line 49  Col 10", 15, numbered_row(86), ""),
  };
  test::check_key_cases(cases);
}

TEST(HomePrefix, OtherKeysDoNothingAndACharacterBeeps) {
  Harness h;
  show(h, numbered_lines(1, 30));
  h.run("<Down><Right><Home>a<Home><F1><Home><Home>x");
  EXPECT_EQ(where(h), "l2 1 Page 1  Line 2  Col 11");
  EXPECT_EQ(h.platform.sounds(), (std::vector<Sound>{{524, 2}, {524, 2}}));
}

// The last line of the document ends a page or starts one.
TEST(DocumentEnd, CountsThePageOfTheLastLine) {
  struct EndCase {
    int lines;
    const char* cursor;
    int separator_row;
  };
  const EndCase cases[] = {
      {52, "l52 0 Page 1  Line 52  Col 10", -1},
      {53, "l53 0 Page 2  Line 1  Col 10", 14},
      {67, "l67 0 Page 2  Line 15  Col 10", 1},
  };
  for (const EndCase& c : cases) {
    Harness h;
    show(h, numbered_lines(1, c.lines - 1) + "l" + std::to_string(c.lines));
    h.run("<Home><Home><Down>");
    EXPECT_EQ(where(h), c.cursor) << c.lines << " lines";
    for (int r = 0; r < 20; ++r) {
      EXPECT_EQ(h.row(r) == separator_row(), r == c.separator_row)
          << c.lines << " lines, row " << r;
    }
  }
}

// Page 2 is l53..l104; l105 begins page 3.
TEST(DocumentEnd, PageBreakAfterAFullPageStartsOnePage) {
  Harness h;
  show(h, numbered_lines(1, 52) + "[page] " + numbered_lines(53, 130));
  h.run("<Home><Home><Down>");
  EXPECT_EQ(where(h), "<end> 0 Page 3  Line 27  Col 10");
}

TEST(NextScreen, SeparatorOnTheBottomRowCountsItsPageOnce) {
  Harness h;
  show(h, numbered_lines(1, 39) + "[page] " + numbered_lines(40, 60));
  h.run("<Home><Down><Home><Down>");
  EXPECT_EQ(where(h), "l40 0 Page 2  Line 1  Col 10");
  EXPECT_EQ(h.row(18), separator_row());
  EXPECT_EQ(h.row(19), numbered_row(40));
}

}  // namespace
}  // namespace quillora
