#include "editing/hyphenation.hpp"

#include <gtest/gtest.h>

#include <string>

#include "display/line_navigation.hpp"
#include "display/render_line.hpp"
#include "platform/window.hpp"
#include "print/printed_line.hpp"
#include "store/chain.hpp"
#include "support/drive.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::show;

const std::string W57(57, 'w');
const std::string Margin(9, ' ');

// The 10-character word after two blanks starts at column 68 and would end
// at 77: the hyphen prompt starts with the hyphen at column 74 (6
// characters before it).
const std::string At68 = W57 + " [_] [_] abcdefghij";
// The 16-character word starts at column 60; 14 characters fit.
const std::string At60 = std::string(50, 'w') + " [_] abcdefghijklmnop";

struct Case {
  const std::string& picture;
  const char* keys;
  const char* parts;  // the word's parts around the hyphen break
  int hyphen_col;
};

TEST(HyphenPrompt, SplitsTheWordWhereTheHyphenIsLeft) {
  const Case cases[] = {
      {At68, "<Esc>", "abcdef [hyph] ghij", 74},
      {At68, "<Left><Left><Esc>", "abcd [hyph] efghij", 72},
      {At68, "<Right><Esc>", "abcdef [hyph] ghij", 74},
      {At68, "<Left>x<Down><Left><Esc>", "abcd [hyph] efghij", 72},
      // Left stops at the word's first character.
      {At68, "<Left><Left><Left><Left><Left><Left><Left><Esc>", "a [hyph] bcdefghij", 69},
      // Left stops at column 67 and Right at column 74.
      {At60, "<Left><Left><Left><Left><Left><Left><Left><Left><Esc>", "abcdefg [hyph] hijklmnop",
       67},
      {At60, "<Left><Left><Left><Left><Left><Left><Left><Esc>", "abcdefg [hyph] hijklmnop", 67},
      {At60, "<Left><Right><Right><Esc>", "abcdefghijklmn [hyph] op", 74},
  };
  for (const Case& c : cases) {
    Harness h;
    h.keys(c.keys);
    show(h, c.picture);
    std::string chain = h.chain();
    EXPECT_EQ(chain.substr(chain.rfind(" [_] ") + 5), c.parts) << c.keys;
    std::string row = h.row(0);
    EXPECT_EQ(row.size(), static_cast<std::size_t>(c.hyphen_col + 1)) << c.keys;
    EXPECT_EQ(row.back(), '-') << c.keys;
    EXPECT_EQ(h.platform.sounds(), std::vector<Sound>{Sound{}}) << c.keys;  // one bell
  }
}

TEST(HyphenPrompt, SecondPartShowsOnTheNextRow) {
  Harness h;
  h.keys("<Left><Left><Esc>");
  show(h, At68);
  EXPECT_EQ(h.row(0), Margin + W57 + "  abcd-");
  EXPECT_EQ(h.row(1), Margin + "efghij");
  EXPECT_EQ(h.menu_row(0).substr(2, 10), "MAIN MENU:");
}

// A word that starts at column 74 (after tabs) cannot keep a character on
// its line: it moves to the next line whole, and the line stays settled.
TEST(HyphenPrompt, WordStartingAtTheRightMarginMovesWhole) {
  Harness h;
  h.keys("<Esc>");
  show(h, std::string(55, 'w') + " [tab] [tab] abcd");
  EXPECT_EQ(h.chain(), std::string(55, 'w') + " [tab] [tab] [hyph] abcd");
  render_line(h.ed);
  EXPECT_EQ(h.platform.sounds().size(), 1u);  // no second prompt
  EXPECT_EQ(h.row(0), Margin + std::string(55, 'w') + std::string(10, ' ') + "-");
}

TEST(HyphenPrompt, WhilePrintingTheLineShowsAloneOnRow12) {
  Harness h;
  h.start_editing();
  h.load_chain("top [ret] " + At68);
  h.keys("<Left><Esc>");
  go_to_next_line(h.ed);
  lay_out_printed_line(h.ed);
  EXPECT_EQ(h.chain(), "top [ret] " + W57 + " [_] [_] abcde [hyph] fghij");
  EXPECT_EQ(h.row(12), Margin + W57 + "  abcde-");
  for (int r : {0, 1, 11, 13}) EXPECT_EQ(h.row(r), "") << r;
  EXPECT_EQ(h.menu_row(1), std::string(10, ' ') + "Please wait...");
}

TEST(HyphenPrompt, TypedWordPastTheMarginKeepsTheRestPending) {
  Harness h;
  h.start_editing();
  h.keys("<Esc>");
  const std::string word = std::string(60, 'a') + "bcdefgh";
  h.ed.EditLine.assign(word);
  write_at(h.ed.screen, h.ed.layout.text_window, 0, h.ed.LeftMargin, word);  // as typed
  h.ed.cursor.col = h.ed.LeftMargin + 67;                             // column 76
  int rest = hyphenate_typed_word(h.ed, 67);
  EXPECT_EQ(rest, 2);
  EXPECT_EQ(h.ed.EditLine.str(), "gh");
  EXPECT_EQ(h.chain(), std::string(60, 'a') + "bcdef [hyph]");
  EXPECT_EQ(h.ed.cursor.row, 1);
  EXPECT_EQ(h.ed.cursor.col, 11);
  EXPECT_EQ(h.row(0), Margin + std::string(60, 'a') + "bcdef-");
  EXPECT_EQ(h.row(1), Margin + "gh");
  EXPECT_EQ(h.ed.LastKey, Key::character(1));
}

// A word that starts its line, typed past the right margin from inside,
// is split where it stands: the line break before it stays before it.
TEST(HyphenPrompt, AWordStartingItsLineKeepsTheBreakBeforeIt) {
  const std::string word = std::string(63, 'a') + "b";  // ends at column 72
  for (const char* before : {"[ret]", "[soft]"}) {
    Harness h;
    h.start_editing();
    h.load_chain(std::string("top ") + before + " " + word + " [_] end");
    h.put_cursor(2, 63, 72, 1, 2);
    h.run("xyz<Esc>");
    EXPECT_EQ(h.chain(), std::string("top ") + before + " " + std::string(63, 'a') +
                             "xy [hyph] zb [_] end")
        << before;
  }
}

// Split from inside, the rest of a word that ends the text goes on the
// next line with the cursor after the typed part: what is typed next goes
// there, not after the rest.
TEST(HyphenPrompt, TypingGoesOnInsideTheRestOfAWordThatEndsTheText) {
  const std::string word = std::string(63, 'a') + "b";  // ends at column 72
  for (const char* after : {" [_] end", ""}) {
    Harness h;
    h.start_editing();
    h.load_chain("top [ret] " + word + after);
    h.put_cursor(2, 63, 72, 1, 2);
    h.run("xyz<Esc>i<Left>");
    EXPECT_EQ(h.chain(), "top [ret] " + std::string(63, 'a') + "xy [hyph] zib" + after) << after;
  }
}

}  // namespace
}  // namespace quillora
