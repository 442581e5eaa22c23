#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "support/drive.hpp"
#include "support/key_case.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::KeyCase;
using test::numbered_lines;
using test::separator_row;
using test::show;
using test::where;

const std::string W56(56, 'w');

// A document and keys, then the chain and text rows 0..2 (joined by "|").
KeyCase command(std::string picture, std::string keys, std::string chain, std::string_view rows) {
  return {.picture = std::move(picture),
          .keys = std::move(keys),
          .rows = test::top_rows(rows),
          .chain = std::move(chain)};
}

TEST(DeleteToLineEnd, CutsTheLineAtTheCursor) {
  const KeyCase cases[] = {
      // Inside a word: the characters before the cursor stay; the words
      // after the soft break move up.
      command(W56 + " [_] alpha [soft] three [_] four [ret] five",
              "<Right><Right><Right><Right><C-End>", "wwww [_] three [_] four [ret] five",
              "         wwww three four|         five|"),
      // On the document's first element: the whole line and its break go.
      command("one [_] two [ret] three [ret] four", "<C-End>", "three [ret] four",
              "         three|         four|"),
      // On a later line the break stays.
      command("one [ret] two [_] three [ret] four", "<Down><C-End>", "one [ret] [ret] four",
              "         one||         four"),
      // A hyphenated word's first part cut: a soft break, and no "-".
      command(W56 + " [_] abcdefgh [hyph] klm", "<C-Right><Right><Right><C-End>",
              W56 + " [_] ab [soft] klm", "         " + W56 + " ab|         klm|"),
      // On a line break or the end mark: nothing.
      command("one [ret] two", "<End><C-End>", "one [ret] two", "         one|         two|"),
      command("one", "<End><C-End>", "one", "         one||"),
  };
  test::check_key_cases(cases);
}

TEST(DeleteToLineEnd, FirstLineGoesAfterTypingWasTakenBack) {
  Harness h;
  h.start_editing();
  h.run("one two<Enter>ab<BS><BS><Home><Home><Up><C-End>");
  EXPECT_EQ(h.chain(), "");
  EXPECT_EQ(h.current(), "<end>");
}

TEST(NewPage, EndsThePageAtTheCursor) {
  const KeyCase cases[] = {
      // Inside a word: the first part ends the page, the rest starts the next.
      command("one [_] alpha [_] two", "<C-Right><Right><Right><A-n>",
              "one [_] al [ret] [page] pha [_] two",
              "         one al|" + separator_row() + "|         pha two"),
      // At the left margin: the separator takes the cursor's row.
      command("l1 [ret] l2 [ret] l3", "<Down><A-n>", "l1 [ret] [page] l2 [ret] l3",
              "         l1|" + separator_row() + "|         l2"),
      // On a word's last character: the whole word moves.
      command("one [_] alpha", "<C-Right><End><Left><A-n>", "one [_] [ret] [page] alpha",
              "         one|" + separator_row() + "|         alpha"),
      // On a blank between words.
      command("one [_] two", "<Right><Right><Right><A-n>", "one [ret] [page] [_] two",
              "         one|" + separator_row() + "|          two"),
  };
  test::check_key_cases(cases);
}

// The rest of the split word is in the chain while the line before it is
// drawn: a hyphen asked for on that line can't take its place.
TEST(NewPage, TheSplitWordKeepsItsRestThroughAHyphenPrompt) {
  Harness h;
  h.start_editing();
  h.load_chain(std::string(55, 'a') + " [_] crossingword [_] splitme");
  h.put_cursor(4, 3, 12);
  h.run("<A-n><Esc>");
  EXPECT_EQ(h.chain(), std::string(55, 'a') + " [_] crossingw [hyph] ord [_] spl [ret] [page] itme");
  EXPECT_EQ(h.current(), "itme");
}

TEST(NewPage, CursorStartsTheNewPage) {
  const char* keys[] = {"<C-Right><Right><Right><A-n>", "<C-Right><End><Left><A-n>",
                        "<C-Right><A-n>"};
  for (const char* k : keys) {
    Harness h;
    show(h, "one [_] alpha [_] two");
    h.run(k);
    EXPECT_EQ(where(h).substr(where(h).find(' ') + 1), "0 Page 2  Line 1  Col 10") << k;
    EXPECT_EQ(h.ed.cursor.row, 2) << k;
  }
}

// A page of 52 lines ends without a page break; Alt-N where it ends adds
// no page of its own.
TEST(NewPage, WhereAFullPageEndsCountsOnePage) {
  std::string to_line_52;
  for (int i = 0; i < 51; ++i) to_line_52 += "<Down>";
  struct PageCase {
    std::string keys;
    int separator_row;
  };
  const PageCase cases[] = {{"<PgDn><A-n>", 0}, {to_line_52 + "<End><A-n>", 18}};
  for (const PageCase& c : cases) {
    Harness h;
    show(h, numbered_lines(1, 60));
    h.run(c.keys);
    EXPECT_EQ(where(h), "l53 0 Page 2  Line 1  Col 10") << c.keys;
    EXPECT_EQ(h.row(c.separator_row), separator_row()) << c.keys;
    EXPECT_EQ(h.row(c.separator_row + 1), "         l53") << c.keys;
  }
}

}  // namespace
}  // namespace quillora
