#include <gtest/gtest.h>

#include "display/line_navigation.hpp"
#include "display/page_checks.hpp"
#include "display/redisplay.hpp"
#include "display/render_line.hpp"
#include "store/chain.hpp"
#include "support/harness.hpp"

namespace quillora {
namespace {

using test::Harness;

// Words of the given lengths separated by single blanks, e.g. {3, 2} gives
// "aaa [_] bb". Letters run a, b, c... so the words are told apart.
std::string words(std::initializer_list<int> lengths, char first = 'a') {
  std::string out;
  char c = first;
  for (int n : lengths) {
    if (!out.empty()) out += " [_] ";
    out += std::string(static_cast<std::size_t>(n), c++);
  }
  return out;
}

TEST(RenderLine, DrawsTheLineBetweenTheMargins) {
  Harness h;
  h.start_editing();
  h.load_chain("hello [_] world");
  render_line(h.ed);
  EXPECT_EQ(h.row(0), "         hello world");
  EXPECT_EQ(h.ed.screen.cursor.row, 0);
  EXPECT_EQ(h.ed.screen.cursor.col, 9);
}

TEST(RenderLine, SoftBreakStaysWhenTheLineReachesColumn66) {
  Harness h;
  h.start_editing();
  // 9 + 57 = 66: the line before the break is long enough.
  h.load_chain(words({27, 29}) + " [soft] next");
  render_line(h.ed);
  EXPECT_EQ(h.chain(), words({27, 29}) + " [soft] next");
}

TEST(RenderLine, ShortLinePullsUpTheNextWordWithOneBlank) {
  Harness h;
  h.start_editing();
  h.load_chain(words({27, 28}) + " [soft] next [_] more");
  render_line(h.ed);
  // 65 + 1 + 4 reaches the wrap column after "next": the line breaks there.
  EXPECT_EQ(h.chain(), words({27, 28}) + " [_] next [soft] more");
  EXPECT_EQ(h.row(0), "         " + std::string(27, 'a') + " " + std::string(28, 'b') + " next");
}

TEST(RenderLine, BreaksAfterTheWordReachingColumn67AndDropsTwoBlanks) {
  Harness h;
  h.start_editing();
  h.load_chain(words({28, 29}) + " [_] [_] [_] tail");  // the second word ends at column 67
  render_line(h.ed);
  EXPECT_EQ(h.chain(), words({28, 29}) + " [soft] [_] tail");
}

TEST(RenderLine, TabWidthsFollowTheTabStops) {
  struct Case {
    const char* picture;
    const char* row;
  };
  const Case cases[] = {
      {"[tab] x", "              x"},         // column 9: five blanks
      {"abc [tab] x", "         abc  x"},       // column 12: two blanks
      {"abcde [tab] x", "         abcde     x"}, // column 14: five blanks
  };
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    h.load_chain(c.picture);
    render_line(h.ed);
    EXPECT_EQ(h.row(0), c.row) << c.picture;
  }
}

TEST(RenderLine, HyphenBreakShowsADashAndJoinsWhenThereIsRoom) {
  Harness h;
  h.start_editing();
  h.load_chain(words({28, 29}) + " [_] hyph [hyph] enated [_] rest");
  render_line(h.ed);  // the first line reaches column 67: no change
  EXPECT_EQ(h.chain(), words({28, 29}) + " [soft] hyph [hyph] enated [_] rest");

  h.load_chain("short [_] hyph [hyph] enated [_] rest");
  render_line(h.ed);
  EXPECT_EQ(h.chain(), "short [_] hyphenated [_] rest");
  EXPECT_EQ(h.row(0), "         short hyphenated rest");
}

TEST(RenderLine, DashIsShownAfterALongLinesFirstPart) {
  Harness h;
  h.start_editing();
  h.load_chain(words({28, 30}) + " [hyph] end");
  render_line(h.ed);
  EXPECT_EQ(h.row(0), "         " + std::string(28, 'a') + " " + std::string(30, 'b') + "-");
}

TEST(RenderLine, HyphenJoinKeepsTheCursorInTheJoinedWord) {
  struct Case {
    int element, offset, joined_offset;
  };
  const Case cases[] = {{0, 2, 2}, {1, 0, 4}};  // inside the first part; on the break
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    h.load_chain("hyph [hyph] enated");
    h.put_cursor(c.element, c.offset, 9 + c.joined_offset);
    render_line(h.ed);
    EXPECT_EQ(h.current(), "hyphenated");
    EXPECT_EQ(h.ed.cursor.offset, c.joined_offset);
  }
}

// Lines of nothing but a hyphen mark after a wrapped word hyphenate
// nothing: joining the wrap takes them all, and the words stay apart.
TEST(RenderLine, JoinedWrapTakesEveryHyphenBreakAfterIt) {
  for (const char* marks : {"[hyph]", "[hyph] [hyph]", "[hyph] [hyph] [hyph]"}) {
    Harness h;
    h.start_editing();
    h.load_chain(std::string("a [soft] ") + marks + " bc");
    render_line(h.ed);
    EXPECT_EQ(h.chain(), "a [_] bc") << marks;
  }
}

TEST(RenderLine, HyphenBreakBeforeASeparatorIsRemovedWithoutJoining) {
  Harness h;
  h.start_editing();
  h.load_chain("hyph [hyph] [_] next");
  render_line(h.ed);
  EXPECT_EQ(h.chain(), "hyph [_] next");
}

// A hyphen break that starts a line stands for a word that moved down
// whole: when the line above pulls that word up, the two stay two words.
TEST(RenderLine, ShortLineKeepsTheWordAfterALoneHyphenBreakApart) {
  Harness h;
  h.start_editing();
  h.load_chain("short [soft] [hyph] next [_] more");
  render_line(h.ed);
  EXPECT_EQ(h.chain(), "short [_] next [_] more");
  EXPECT_EQ(h.row(0), "         short next more");
}

// Parts of a hyphenated word too long together for one Word stay side by
// side, the break gone, and no letter is lost.
TEST(RenderLine, HyphenJoinTooLongForOneWordKeepsBothParts) {
  const std::string first(3, 'a'), second(MaxWordLength - 2, 'b');
  Harness h;
  h.start_editing();
  h.load_chain(first + " [hyph] " + second);
  render_line(h.ed);
  std::string chain;  // the letters: cuts are no text
  for (const std::string& e : test::picture_elements(h.chain())) {
    if (e != "[cut]") chain += e;
  }
  EXPECT_EQ(chain, first + second);
}

TEST(RenderLine, WordPastTheRightMarginStartsTheHyphenPrompt) {
  Harness h;
  h.start_editing();
  // The ten-letter word starts at column 68 and would end at column 78.
  h.load_chain(words({28, 28}) + " [_] [_] abcdefghij");
  h.keys("<Esc>");
  render_line(h.ed);
  EXPECT_EQ(h.chain(), words({28, 28}) + " [_] [_] abcdef [hyph] ghij");
  EXPECT_EQ(h.platform.sounds(), (std::vector<Sound>{Sound{0, 0}}));
}

TEST(RenderLine, LongestWordNeverOverrunsTheRowImage) {
  Harness h;
  h.start_editing();
  h.load_chain("x [_] " + std::string(135, 'w'));
  render_line(h.ed);
  // No line could hold the word: it is cut at column 74, with no hyphen
  // asked for; 63 characters stay on the line.
  EXPECT_EQ(h.chain(), "x [_] " + std::string(63, 'w') + " [cut] " + std::string(72, 'w'));
  EXPECT_EQ(h.text_row(0), "         x " + std::string(63, 'w'));
  EXPECT_TRUE(h.platform.sounds().empty());
}

TEST(LineEndColumn, TabBeforeTheEndMarkCountsOneColumn) {
  Harness h;
  h.load_chain("ab [tab]");
  EXPECT_EQ(line_end_column(h.ed), 12);
  h.load_chain("ab [tab] c");
  EXPECT_EQ(line_end_column(h.ed), 15);
  h.load_chain("ab [ret] [ret] cd");
  h.put_cursor(2, 0, 9, 1, 2);
  EXPECT_EQ(line_end_column(h.ed), 9);  // an empty line
}

TEST(LocateCursor, ColumnInsideATabLandsOnTheTabStop) {
  Harness h;
  h.start_editing();
  h.load_chain("[tab] word");
  h.ed.cursor.col = 11;
  locate_cursor(h.ed);
  EXPECT_EQ(h.current(), "word");
  EXPECT_EQ(h.ed.cursor.col, 14);
  EXPECT_EQ(h.ed.cursor.offset, 0);
}

TEST(LocateCursor, FindsTheElementAndOffsetUnderTheColumn) {
  struct Case {
    int col;
    const char* element;
    int offset;
  };
  const Case cases[] = {{9, "abc", 0}, {11, "abc", 2}, {12, "[_]", 0}, {14, "def", 1}, {16, "[ret]", 0}};
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    h.load_chain("abc [_] def [ret] next");
    h.ed.cursor.col = c.col;
    locate_cursor(h.ed);
    EXPECT_EQ(h.current(), c.element) << "column " << c.col;
    EXPECT_EQ(h.ed.cursor.offset, c.offset) << "column " << c.col;
  }
}

TEST(PageCheck, LineAfterTheLastOfAPageDrawsASeparator) {
  Harness h;
  h.start_editing();
  h.load_chain("a [ret] b");
  h.put_cursor(2, 0, 9, 5, 53, 1);
  page_check(h.ed);
  EXPECT_EQ(h.ed.cursor.page, 2);
  EXPECT_EQ(h.ed.cursor.line, 1);
  EXPECT_EQ(h.ed.cursor.row, 6);
  EXPECT_EQ(h.row(5), " " + std::string(77, '-'));
}

TEST(PageCheck, LineZeroTakesItsNumberFromThePreviousPage) {
  Harness h;
  h.start_editing();
  std::string picture;
  for (int i = 0; i < 53; ++i) picture += "w [ret] ";
  h.load_chain(picture);
  h.put_cursor(102, 0, 9, 5, 0, 2);  // the 52nd line, seen from page 2
  page_check(h.ed);
  EXPECT_EQ(h.ed.cursor.page, 1);
  EXPECT_EQ(h.ed.cursor.line, 52);
  EXPECT_EQ(h.ed.cursor.row, 4);
  EXPECT_EQ(h.row(5), " " + std::string(77, '-'));
}

TEST(Redisplay, KeepsTheCursorsLineOnItsRowAndBlanksTheRest) {
  Harness h;
  h.start_editing();
  h.load_chain("l1 [ret] l2 [ret] l3 [ret] l4 [ret] l5 [ret] l6 [ret] l7 [ret] l8");
  h.put_cursor(10, 0, 9, 3, 6);  // "l6" on row 3: l3 belongs on row 0
  redisplay(h.ed);
  EXPECT_EQ(h.row(0), "         l3");
  EXPECT_EQ(h.row(3), "         l6");
  EXPECT_EQ(h.row(5), "         l8");
  EXPECT_EQ(h.row(6), "");
  EXPECT_EQ(h.current(), "l6");
  EXPECT_EQ(h.ed.cursor.row, 3);
}

TEST(Redisplay, SeparatorAboveTheTopLineMovesTheWindowDownOneRow) {
  Harness h;
  h.start_editing();
  h.load_chain("end [ret] [page] start [ret] more");
  h.put_cursor(3, 0, 9, 1, 1, 2);
  redisplay(h.ed);
  // The line before the page end takes row 0, so everything moves down.
  EXPECT_EQ(h.row(0), "         end");
  EXPECT_EQ(h.row(1), " " + std::string(77, '-'));
  EXPECT_EQ(h.row(2), "         start");
  EXPECT_EQ(h.row(3), "         more");
  EXPECT_EQ(h.ed.cursor.row, 2);
  EXPECT_EQ(h.menu_row(2).substr(51), "Page 2  Line 1  Col 10");
}

// A word split while the window is drawn, at the hyphen prompt or by a
// cut at the margin: a cursor past the split goes with its character into
// the second part.
TEST(Redisplay, CursorInAWordSplitWhileDrawnFollowsItsCharacter) {
  struct Case {
    std::string picture;
    int element, offset, col;
    std::string chain, current;
    int new_offset;
  };
  const std::string w63(63, 'w'), w65(65, 'w'), w7(7, 'w');
  const Case cases[] = {
      {"l1 [ret] " + words({28, 28}) + " [_] [_] abcdefghij", 7, 8, 76,
       "l1 [ret] " + words({28, 28}) + " [_] [_] abcdef [hyph] ghij", "ghij", 2},
      {"l1 [ret] x [_] " + std::string(135, 'w'), 4, 70, 81,
       "l1 [ret] x [_] " + w63 + " [cut] " + w65 + " [cut] " + w7, w65, 7},
  };
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    h.load_chain(c.picture);
    h.put_cursor(c.element, c.offset, c.col, 1, 2);
    h.keys("<Esc>");
    redisplay(h.ed);
    EXPECT_EQ(h.chain(), c.chain);
    EXPECT_EQ(h.current(), c.current);
    EXPECT_EQ(h.ed.cursor.offset, c.new_offset);
  }
}

TEST(Redisplay, CursorOnABreakThatIsMergedAwayMovesToWhatTookItsPlace) {
  Harness h;
  h.start_editing();
  h.load_chain("[soft] abc [_] def");
  h.put_cursor(0, 0, 9);
  redisplay(h.ed);
  EXPECT_EQ(h.chain(), "abc [_] def");
  EXPECT_EQ(h.current(), "abc");
  EXPECT_EQ(h.row(0), "         abc def");
}

// The cursor's word is joined to the part before it while the window is
// drawn: the cursor keeps its character.
TEST(Redisplay, CursorInTheSecondPartOfAJoinedWordKeepsItsCharacter) {
  Harness h;
  h.start_editing();
  h.load_chain("x [_] hyph [hyph] enated [_] y");
  h.put_cursor(4, 2, 11, 1, 2);  // "enated" on the line after the break
  redisplay(h.ed);
  EXPECT_EQ(h.chain(), "x [_] hyphenated [_] y");
  EXPECT_EQ(h.current(), "hyphenated");
  EXPECT_EQ(h.ed.cursor.offset, 6);
}

}  // namespace
}  // namespace quillora
