// What the printer receives: margins, page numbers, spacing, form feeds,
// copies, and the page of a Page job.
#include <gtest/gtest.h>

#include "print/print_fixture.hpp"

namespace quillora {
namespace {

using test::PrintFixture;
using test::sheets;
using Sheet = std::vector<std::string>;

// The left margin of nine blanks, so text starts in the tenth column.
const std::string Margin(9, ' ');

std::string text(int k) {
  return Margin + "line" + std::to_string(k);
}

// A sheet line holding a page number that starts in 1-based column `col`.
std::string number_at(int col, int number) {
  // The column is where the first digit stands: number_at(42, 1) is 41 blanks and a "1".
  return std::string(static_cast<std::size_t>(col - 1), ' ') + std::to_string(number);
}

// A sheet: the top margin (number on line 5 when given), the text lines
// from line 7, and with a bottom number blank lines down to line 60.
Sheet sheet(std::vector<std::string> lines, std::string top = "", std::string bottom = "",
            int spacing = 1) {
  Sheet s = {"", "", "", "", top, ""};
  for (const std::string& l : lines) {
    s.push_back(l);
    // The blank follows the last text line as well, so a double-spaced sheet ends in one.
    if (spacing == 2) s.push_back("");
  }
  if (!bottom.empty()) {
    s.resize(59);
    s.push_back(bottom);
  }
  return s;
}

// Both ends are included, so texts(53, 53) is a single line.
std::vector<std::string> texts(int from, int to) {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) out.push_back(text(k));
  return out;
}

struct PageLayout : PrintFixture, ::testing::Test {
  void numbers(int position, int first = 1) {
    h.print.options.page_number_position = position;
    h.print.options.starting_page_number = first;
  }
};

// The printout is cut at its form feeds, and what follows the last one counts as a piece too. One
// sheet therefore gives two pieces, the second of them empty, and the size checks in the other
// tests are one above the number of sheets for the same reason.
TEST_F(PageLayout, AnEmptyDocumentGivesItsMarginsAndOneFormFeed) {
  struct Case {
    int position;
    Sheet first;
  } cases[] = {
      {NotDisplayed, sheet({})},
      {TopCenter, sheet({}, number_at(42, 1))},
      {BottomRight, sheet({}, "", number_at(75, 1))},
  };
  for (const Case& c : cases) {
    // A file printer is appended to, so it is emptied first; otherwise the printout of the row
    // before would be read again.
    dir.write("printer.out", "");
    numbers(c.position);
    auto got = sheets(print());
    ASSERT_EQ(got.size(), 2u) << c.position;
    EXPECT_EQ(got[0], c.first) << c.position;
    EXPECT_TRUE(got[1].empty());
  }
}

// Numbers are aligned by their last digit: at the centre 9 stands in column 42 and 10 starts in
// 41, while at the right 100 starts in 73 and ends in 75. A page number of 0 is printed like any
// other.
TEST_F(PageLayout, PageNumbersStandInTheirColumns) {
  struct Case {
    int position, number, line, column;
  } cases[] = {
      {TopCenter, 9, 5, 42},    {TopCenter, 10, 5, 41},     {TopRight, 9, 5, 75},
      {TopRight, 10, 5, 74},    {BottomCenter, 10, 60, 41}, {BottomRight, 100, 60, 73},
      {BottomRight, 0, 60, 75},
  };
  h.load_chain("line1 [ret]");
  for (const Case& c : cases) {
    dir.write("printer.out", "");
    numbers(c.position, c.number);
    Sheet first = sheets(print())[0];
    ASSERT_GE(first.size(), static_cast<std::size_t>(c.line));
    EXPECT_EQ(first[c.line - 1], number_at(c.column, c.number)) << c.position << " " << c.number;
    EXPECT_EQ(first[6], text(1));
  }
}

TEST_F(PageLayout, APageBreakEndsThePageAndTheBottomNumberStaysOnLine60) {
  h.load_chain("line1 [ret] line2 [ret] [page] line3 [ret]");
  numbers(BottomCenter);
  auto got = sheets(print());
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], sheet(texts(1, 2), "", number_at(42, 1)));
  EXPECT_EQ(got[1], sheet(texts(3, 3), "", number_at(42, 2)));
}

TEST_F(PageLayout, APageBreakAfterTextOnItsLineEndsThePageToo) {
  h.load_chain("line1 [ret] line2 [page] line3 [ret]");
  auto got = sheets(print());
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], sheet(texts(1, 2)));
  EXPECT_EQ(got[1], sheet(texts(3, 3)));
}

TEST_F(PageLayout, FiftyTwoLinesFillASheet) {
  h.load_chain(numbered_lines(1, 53));
  numbers(TopRight);
  auto got = sheets(print());
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], sheet(texts(1, 52), number_at(75, 1)));
  EXPECT_EQ(got[1], sheet(texts(53, 53), number_at(75, 2)));
}

// The text fills page 1 exactly, yet a second sheet still comes out, carrying just its margins and
// the number 2.
TEST_F(PageLayout, TextEndingOnAFullPageIsFollowedByAnEmptyNumberedPage) {
  h.load_chain(numbered_lines(1, 52));
  numbers(BottomCenter);
  auto got = sheets(print());
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], sheet(texts(1, 52), "", number_at(42, 1)));
  EXPECT_EQ(got[1], sheet({}, "", number_at(42, 2)));
}

// The blank lines count towards the 52 of a page, so 26 lines fit; the other 4 of the 30 go to the
// second sheet.
TEST_F(PageLayout, DoubleSpacingPrints26LinesASheet) {
  h.load_chain(numbered_lines(1, 30));
  h.print.options.line_spacing = 2;
  auto got = sheets(print());
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], sheet(texts(1, 26), "", "", 2));
  EXPECT_EQ(got[1], sheet(texts(27, 30), "", "", 2));
}

TEST_F(PageLayout, EachCopyOfTheWholeTextIsNumberedFromTheStartingNumber) {
  h.load_chain(numbered_lines(1, 53));
  h.print.options.copies = 3;
  numbers(TopCenter, 7);
  auto got = sheets(print());
  // Three copies of two sheets each, and the empty piece after the last form feed.
  ASSERT_EQ(got.size(), 7u);
  for (int copy = 0; copy < 3; ++copy) {
    EXPECT_EQ(got[2 * copy], sheet(texts(1, 52), number_at(42, 7))) << copy;
    EXPECT_EQ(got[2 * copy + 1], sheet(texts(53, 53), number_at(42, 8))) << copy;
  }
}

TEST_F(PageLayout, APageJobPrintsTheCursorsPageWithItsNumber) {
  // Pages of 52 lines: line 60 is line 8 of page 2.
  h.load_chain(numbered_lines(1, 120));
  h.put_cursor(2 * 59, 0, 9, 7, 8, 2);
  numbers(TopCenter, 1);
  // The argument 0 asks for a Page job; without it the whole text is printed.
  auto got = sheets(print(0));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], sheet(texts(53, 104), number_at(42, 2)));
}

TEST_F(PageLayout, APageJobStopsAtAPageBreak) {
  h.load_chain("line1 [ret] [page] line2 [ret] line3 [ret] [page] line4 [ret]");
  // The index counts the words and marks of the chain from 0: line1 is 0, the first break 2, line3
  // is 5 and the second break 7. A cursor on a break belongs to the page that the break opens.
  struct Case {
    int index, line;
    std::vector<std::string> printed;
  } cases[] = {
      {0, 1, texts(1, 1)},  // the first page
      {5, 2, texts(2, 3)},  // the cursor on line 3 of page 2
      {2, 1, texts(2, 3)},  // on the page break: the page after it
      {7, 1, texts(4, 4)},
  };
  for (const Case& c : cases) {
    dir.write("printer.out", "");
    h.put_cursor(c.index, 0, 9, 0, c.line, 2);
    auto got = sheets(print(0));
    ASSERT_EQ(got.size(), 2u) << c.index;
    EXPECT_EQ(got[0], sheet(c.printed)) << c.index;
  }
}

TEST_F(PageLayout, PageJobCopiesCarryTheSameNumber) {
  h.load_chain(numbered_lines(1, 3));
  h.print.options.copies = 2;
  numbers(BottomRight);
  // The cursor is said to be on page 4, and that is the number printed, although the text before
  // it would not fill a single page.
  h.put_cursor(2, 0, 9, 1, 2, 4);
  auto got = sheets(print(0));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], sheet(texts(1, 3), "", number_at(75, 4)));
  EXPECT_EQ(got[1], sheet(texts(1, 3), "", number_at(75, 4)));
}

TEST_F(PageLayout, AFullPageJobRepeatsItsBottomNumber53LinesLower) {
  h.load_chain(numbered_lines(1, 52));
  numbers(BottomCenter);
  auto got = sheets(print(0));
  ASSERT_EQ(got.size(), 2u);
  Sheet expected = sheet(texts(1, 52), "", number_at(42, 1));
  expected.resize(expected.size() + 52);
  expected.push_back(number_at(42, 1));
  EXPECT_EQ(got[0], expected);
}

// A word that needs a hyphen asks for it while the document is spooled;
// the line is then printed once, as the split left it, and the rest of the
// word starts the next line.
TEST_F(PageLayout, AHyphenatedLinePrintsOnceAsReflowed) {
  // With the margin the long word reaches 66 columns. Two blanks and "abcdef-" bring the line to
  // 75, the full width, so six letters are the most that fit before the hyphen.
  const std::string w57(57, 'w');
  struct Case {
    // Answers to the hyphen prompt: <Left> moves the split one letter back and <Esc> accepts it.
    // Two steps back leave a line of 73 columns, which justifying widens by two blanks to 75
    // again.
    const char* keys;
    int justify;
    std::vector<std::string> printed;
  } cases[] = {
      {"<Esc>", 0, {text(1), Margin + w57 + "  abcdef-", Margin + "ghij", text(2)}},
      {"<Left><Left><Esc>", 0, {text(1), Margin + w57 + "  abcd-", Margin + "efghij", text(2)}},
      // Inside its paragraph the line is widened to column 74.
      {"<Left><Left><Esc>", 1, {text(1), Margin + w57 + "    abcd-", Margin + "efghij", text(2)}},
  };
  for (const Case& c : cases) {
    dir.write("printer.out", "");
    // Loaded anew for each row, so the word is whole again and the prompt comes up each time.
    h.load_chain("line1 [ret] " + w57 + " [_] [_] abcdefghij [ret] line2 [ret]");
    h.print.options.right_justify = c.justify;
    // Has to come before print, because the prompt takes its keys while print is running.
    h.keys(c.keys);
    auto got = sheets(print());
    ASSERT_EQ(got.size(), 2u) << c.keys;
    EXPECT_EQ(got[0], sheet(c.printed)) << c.keys << " " << c.justify;
  }
}

}  // namespace
}  // namespace quillora
