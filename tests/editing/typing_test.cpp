#include <gtest/gtest.h>

#include "shell/command_keys.hpp"
#include "store/chain.hpp"
#include "store/document_check.hpp"
#include "support/drive.hpp"
#include "support/harness.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::numbered_lines;
using test::separator_row;
using test::show;
using test::where;

TEST(TypingAtTheEnd, WordsAndBlanksBecomeElements) {
  Harness h;
  h.start_editing();
  h.run("two words");
  EXPECT_EQ(h.chain(), "two [_]");  // "words" is still being typed
  EXPECT_EQ(h.ed.PendingCount, 5);
  EXPECT_EQ(h.row(0), "         two words");
  EXPECT_EQ(h.ed.cursor.col, 18);
}

TEST(TypingAtTheEnd, EnterAndTabStoreThePendingWordFirst) {
  Harness h;
  h.start_editing();
  h.run("abc<Enter>de<Tab>f");
  EXPECT_EQ(h.chain(), "abc [ret] de [tab]");
  EXPECT_EQ(h.ed.cursor.row, 1);
  EXPECT_EQ(h.ed.cursor.col, 15);  // the tab from column 11 reaches 14; f follows
}

// Past the wrap column a tab starts the next line: the word before and the
// word after stay two words, and the tab stands at the new line's start.
TEST(TypingAtTheEnd, TabPastTheWrapColumnStartsTheNextLine) {
  Harness h;
  h.start_editing();
  std::string first(40, 'a'), second(20, 'b');
  h.run(first + " " + second + "<Tab>cd");
  EXPECT_EQ(h.chain(), first + " [_] " + second + " [soft] [tab]");
  EXPECT_EQ(h.ed.cursor.row, 1);
  EXPECT_EQ(h.ed.cursor.col, 16);
  EXPECT_EQ(h.row(1), "              cd");
}

TEST(TypingAtTheEnd, ExtendedKeyStoresThePendingWord) {
  Harness h;
  h.start_editing();
  h.run("abc<A-1>");
  EXPECT_EQ(h.chain(), "abc");
  EXPECT_EQ(h.ed.PendingCount, 0);
}

TEST(TypingAtTheEnd, BackspaceTakesBackThePendingCharacter) {
  Harness h;
  h.start_editing();
  h.run("abc<BS>");
  EXPECT_EQ(h.ed.PendingCount, 2);
  EXPECT_EQ(h.ed.cursor.col, 11);
  EXPECT_EQ(h.row(0), "         ab");
  h.run("x ");
  EXPECT_EQ(h.chain(), "abx [_]");
}

TEST(TypingAtTheEnd, TakingBackEveryCharacterLeavesNothingPending) {
  Harness h;
  h.start_editing();
  h.run("ab<BS><BS>");
  EXPECT_EQ(h.ed.PendingCount, 0);
  EXPECT_TRUE(h.ed.EditLine.empty());
  EXPECT_EQ(h.row(0), "");
}

TEST(TypingAtTheEnd, BackspaceAtTheDocumentStartDoesNothing) {
  Harness h;
  h.start_editing();
  h.run("<BS><Right><Del><A-1>");
  EXPECT_EQ(h.chain(), "");
  EXPECT_EQ(h.ed.cursor.node, h.ed.doc.end_mark);
  EXPECT_EQ(h.ed.cursor.col, 9);
}

TEST(TypingAtTheEnd, AWordLongerThan58IsStoredAtOnceAndEndsTheLine) {
  Harness h;
  h.start_editing();
  h.run(std::string(59, 'x'));
  EXPECT_EQ(h.chain(), std::string(59, 'x') + " [soft]");
  EXPECT_EQ(h.ed.cursor.row, 1);
  EXPECT_EQ(h.ed.cursor.col, 9);
}

// The second word ends at column 39 + its length; a blank typed on the wrap
// column (67) or past it ends the line, one typed before it stays.
TEST(TypingAtTheEnd, BlankFromTheWrapColumnOnEndsTheLine) {
  struct Case {
    int length;
    bool ends_line;
  } cases[] = {{27, false}, {28, true}, {29, true}};
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    std::string first(29, 'a'), second(static_cast<std::size_t>(c.length), 'b');
    h.run(first + " " + second + " next");
    if (c.ends_line) {
      EXPECT_EQ(h.chain(), first + " [_] " + second + " [soft]") << c.length;
      EXPECT_EQ(h.ed.cursor.row, 1) << c.length;
      EXPECT_EQ(h.row(1), "         next") << c.length;
    } else {
      EXPECT_EQ(h.chain(), first + " [_] " + second + " [_]") << c.length;
      EXPECT_EQ(h.ed.cursor.row, 0) << c.length;
      EXPECT_EQ(h.row(0), "         " + first + " " + second + " next") << c.length;
    }
  }
}

TEST(TypingAtTheEnd, WordPastTheRightMarginIsHyphenatedAndTypingGoesOn) {
  Harness h;
  h.start_editing();
  h.run(std::string(50, 'a') + " " + std::string(15, 'b') + "<Esc>" + std::string(5, 'b') + " ");
  EXPECT_EQ(h.chain(), std::string(50, 'a') + " [_] " + std::string(14, 'b') + " [hyph] " +
                           std::string(6, 'b') + " [_]");
  EXPECT_EQ(h.row(0), "         " + std::string(50, 'a') + " " + std::string(14, 'b') + "-");
  EXPECT_EQ(h.row(1), "         bbbbbb");
  EXPECT_EQ(h.menu_row(0), "  MAIN MENU:   Help   Block   Directory   Load file   New page    Print");
}

TEST(TypingAtTheEnd, HundredAndFirstCharacterIsRefused) {
  Harness h;
  h.start_editing();
  h.ed.EditLine.assign(std::string(100, 'x'));
  int count = handle_character(h.session, 100, 'y').count;
  EXPECT_EQ(count, 100);
  EXPECT_EQ(h.platform.sounds(), (std::vector<Sound>{Sound{524, 2}}));
  EXPECT_EQ(h.row(23).substr(0, 16), "WORD IS TOO LONG");
  EXPECT_EQ(h.ed.screen.at(23, 0).attr, h.ed.layout.highlight_colour);
}

TEST(InsertEditing, BlankInsideAWordSplitsItAtTheCursor) {
  Harness h;
  h.start_editing();
  h.load_chain("abc");
  h.put_cursor(0, 1, 10);
  h.run("x ");
  EXPECT_EQ(h.chain(), "ax [_] bc");
  EXPECT_EQ(h.current(), "bc");
  EXPECT_EQ(h.ed.cursor.col, 12);
}

TEST(InsertEditing, CharactersInFrontOfAWordJoinIt) {
  Harness h;
  h.start_editing();
  h.load_chain("abc [_] def");
  h.put_cursor(2, 0, 13);
  h.run("xy<A-1>");
  EXPECT_EQ(h.chain(), "abc [_] xydef");
}

TEST(InsertEditing, CharactersAfterAWordJoinIt) {
  Harness h;
  h.start_editing();
  h.load_chain("abc [_] def");
  h.put_cursor(1, 0, 12);
  h.run("xy <A-1>");
  EXPECT_EQ(h.chain(), "abcxy [_] [_] def");
  EXPECT_EQ(h.row(0), "         abcxy  def");
}

TEST(InsertEditing, EnterSplitsTheWordAcrossLines) {
  Harness h;
  h.start_editing();
  h.load_chain("abcdef");
  h.put_cursor(0, 3, 12);
  h.run("<Enter>");
  EXPECT_EQ(h.chain(), "abc [ret] def");
  EXPECT_EQ(h.current(), "def");
  EXPECT_EQ(h.ed.cursor.row, 1);
  EXPECT_EQ(h.ed.cursor.col, 9);
  EXPECT_EQ(h.row(0), "         abc");
  EXPECT_EQ(h.row(1), "         def");
}

// The line ended by Enter is drawn before the word's rest is stored: a
// hyphen asked for on that line can't take the rest's place.
TEST(InsertEditing, EnterInsideAWordKeepsItsRestThroughAHyphenPrompt) {
  Harness h;
  h.start_editing();
  h.load_chain(std::string(55, 'a') + " [_] crossingword [_] splitme");
  h.put_cursor(4, 3, 12);
  h.run("<Enter><Esc>");
  EXPECT_EQ(h.chain(), std::string(55, 'a') + " [_] crossingw [hyph] ord [_] spl [ret] itme");
}

TEST(InsertEditing, TypingPastTheRightMarginInsideAWordKeepsItsEnd) {
  Harness h;
  h.start_editing();
  h.load_chain(std::string(50, 'a') + " [_] " + std::string(14, 'b') + " [soft] next");
  h.put_cursor(2, 12, 72);
  h.run("xyz<Esc>");
  EXPECT_EQ(h.chain(), std::string(50, 'a') + " [_] " + std::string(12, 'b') + "xy [hyph] zbb [_] next");
  EXPECT_EQ(h.ed.cursor.row, 1);
  EXPECT_EQ(h.ed.cursor.col, 10);
  EXPECT_EQ(h.current(), "zbb");
  EXPECT_EQ(h.ed.cursor.offset, 1);
}

// A character that is a break's byte in the file (∙ in code page 437)
// stays a character when editing leaves it a word of its own.
TEST(InsertEditing, AWordLeftWithABreaksByteAloneKeepsIt) {
  struct Case {
    const char* keys;
    const char* chain;
  } cases[] = {
      {"<Right> ", "\xF9 [_] xy [_] z"},
      {"<Right><Del><Del>", "\xF9 [_] z"},
      {"<Right><Right><Right><BS><BS>", "\xF9 [_] z"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    h.load_chain("\xF9xy [_] z");
    h.run(c.keys);
    EXPECT_EQ(h.chain(), c.chain) << c.keys;
    EXPECT_EQ(element_kind(h.ed, next_node(h.ed, h.ed.doc.head)), Word) << c.keys;
  }
}

TEST(InsertEditing, TabPastColumn60IsIgnored) {
  Harness h;
  h.start_editing();
  h.load_chain(std::string(52, 'a') + " [_] b");
  h.put_cursor(1, 0, 61);
  h.run("<Tab><A-1>");
  EXPECT_EQ(h.chain(), std::string(52, 'a') + " [_] b");
}

TEST(DeleteKey, RemovesCharactersAndSeparators) {
  struct Case {
    int element, offset, col;
    const char* chain;
    const char* current;
  };
  const Case cases[] = {
      {0, 1, 10, "ac [_] de", "ac"},     // inside a word
      {0, 2, 11, "ab [_] de", "[_]"},    // the last character: the cursor moves on
      {1, 0, 12, "abcde", "abcde"},      // a blank between words: they join
      {2, 0, 13, "abc [_] e", "e"},      // the first character
  };
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    h.load_chain("abc [_] de");
    h.put_cursor(c.element, c.offset, c.col);
    h.run("<Del>");
    EXPECT_EQ(h.chain(), c.chain) << c.col;
    EXPECT_EQ(h.current(), c.current) << c.col;
  }
}

// Del after letters typed at a line's end stores them (into the word before,
// or as a word of their own on an empty line) and then acts on the line
// break; where it has nothing to remove the cursor stays on the break, at
// its start.
TEST(DeleteKey, AfterTypingAtALineEnd) {
  struct Case {
    const char* picture;
    int element, col;
    const char* chain;
    const char* current;
  };
  const Case cases[] = {
      {"ab [ret] cd", 1, 11, "abxycd", "abxycd"},
      {"ab [ret] [page] cd", 1, 11, "abxy [ret] [page] cd", "[ret]"},
      {"[ret] cd", 0, 9, "xycd", "xycd"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    h.load_chain(c.picture);
    h.put_cursor(c.element, 0, c.col);
    h.run("xy<Del>");
    EXPECT_EQ(h.chain(), c.chain) << c.picture;
    EXPECT_EQ(h.current(), c.current) << c.picture;
    EXPECT_EQ(check_document(h.ed), "") << c.picture;
  }
}

TEST(DeleteKey, OneCharacterWordGoesWhole) {
  Harness h;
  h.start_editing();
  h.load_chain("a [_] b");
  h.run("<Del>");
  EXPECT_EQ(h.chain(), "[_] b");
  EXPECT_EQ(h.current(), "[_]");
}

TEST(BackspaceKey, RemovesTheCharacterBeforeTheCursor) {
  struct Case {
    int element, offset, col;
    const char* chain;
    const char* current;
    int new_col;
  };
  const Case cases[] = {
      {0, 2, 11, "ac [_] de", "ac", 10},    // inside a word
      {1, 0, 12, "ab [_] de", "[_]", 11},   // after a word: it loses its last character
      {2, 0, 13, "abcde", "abcde", 12},     // after a blank: the words join at the cursor
      {3, 0, 15, "abc [_] d", "<end>", 14}, // at the end
  };
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    h.load_chain("abc [_] de");
    h.put_cursor(c.element, c.offset, c.col);
    h.run("<BS>");
    EXPECT_EQ(h.chain(), c.chain) << c.col;
    EXPECT_EQ(h.current(), c.current) << c.col;
    EXPECT_EQ(h.ed.cursor.col, c.new_col) << c.col;
  }
}

// Whatever column the cursor shows on the first element, Backspace finds
// nothing before it to shorten: the head node keeps no text.
TEST(BackspaceKey, OnTheFirstElementPastTheMarginTakesNothing) {
  Harness h;
  h.start_editing();
  h.load_chain("[tab] ab");
  h.put_cursor(0, 0, 13);
  h.run("<BS>");
  EXPECT_EQ(h.chain(), "[tab] ab");
  EXPECT_EQ(check_document(h.ed), "");
}

TEST(BackspaceKey, AtALineStartMovesToTheEndOfThePreviousLine) {
  Harness h;
  h.start_editing();
  h.load_chain("abc [ret] def");
  h.put_cursor(2, 0, 9, 1, 2);
  h.run("<BS>");
  EXPECT_EQ(h.chain(), "abc [ret] def");
  EXPECT_EQ(h.current(), "[ret]");
  EXPECT_EQ(h.ed.cursor.col, 12);
  EXPECT_EQ(h.ed.cursor.row, 0);
  EXPECT_EQ(h.ed.cursor.line, 1);
}

// From the window's top row the line above is scrolled into view: the
// cursor never stands above the window.
TEST(BackspaceKey, AtTheTopRowScrollsTheLineAboveIntoView) {
  Harness h;
  h.start_editing();
  h.load_chain("l1 [ret] l2 [ret] l3");
  h.put_cursor(2, 0, 9, 0, 2);  // the window begins with the second line
  h.run("<BS>");
  EXPECT_EQ(h.current(), "[ret]");
  EXPECT_EQ(h.ed.cursor.row, 0);
  EXPECT_EQ(h.ed.cursor.line, 1);
  EXPECT_EQ(h.row(0), "         l1");

  // At the top of a page that follows a full one, the separator row comes
  // back below the line.
  Harness full;
  show(full, numbered_lines(1, 60));
  full.run("<PgDn><BS>");
  EXPECT_EQ(where(full), "[ret] 0 Page 1  Line 52  Col 13");
  EXPECT_EQ(full.ed.cursor.row, 0);
  EXPECT_EQ(full.row(0), "         l52");
  EXPECT_EQ(full.row(1), separator_row());
  EXPECT_EQ(full.row(2), "         l53");
}

TEST(BackspaceKey, AtAPageStartRemovesThePageBreak) {
  Harness h;
  h.start_editing();
  h.load_chain("abc [ret] [page] def");
  h.put_cursor(3, 0, 9, 2, 1, 2);
  h.run("<BS>");
  EXPECT_EQ(h.chain(), "abc [ret] def");
  EXPECT_EQ(h.ed.cursor.page, 1);
  EXPECT_EQ(h.ed.cursor.line, 1);
  EXPECT_EQ(h.current(), "[ret]");
  EXPECT_EQ(h.ed.cursor.col, 12);
  EXPECT_EQ(h.row(0), "         abc");
  EXPECT_EQ(h.row(1), "         def");
}

TEST(ReplaceMode, TypedCharactersTakeThePlaceOfWhatIsUnderTheCursor) {
  struct Case {
    const char* picture;
    int element, offset, col;
    const char* keys;
    const char* chain;
    const char* current;
  };
  const Case cases[] = {
      {"abc [_] d", 0, 1, 10, "X", "aXc [_] d", "aXc"},
      {"abc [_] d", 0, 2, 11, "X", "abX [_] d", "[_]"},
      {"abc [_] d", 0, 1, 10, " ", "a [_] c [_] d", "c"},
      {"ab [_] cd", 1, 0, 11, " ", "ab [_] cd", "cd"},
      // A Tab inside the document is typed as in insert mode.
      {"abc [_] d", 0, 1, 10, "<Tab>", "a [tab] bc [_] d", "bc"},
      {"ab [_] cd", 1, 0, 11, "X", "abXcd", "abXcd"},
      {"ab", 1, 0, 11, " ", "ab [_]", "<end>"},
      {"ab", 1, 0, 11, "X", "abX", "<end>"},
      {"ab [ret] cd", 1, 0, 11, "X", "abX [ret] cd", "[ret]"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    h.ed.InsertMode = false;
    h.load_chain(c.picture);
    h.put_cursor(c.element, c.offset, c.col);
    h.run(c.keys);
    EXPECT_EQ(h.chain(), c.chain) << c.picture << " + " << c.keys;
    EXPECT_EQ(h.current(), c.current) << c.picture << " + " << c.keys;
  }
}

TEST(ReplaceMode, AppendingPastTheRightMarginHyphenates) {
  Harness h;
  h.start_editing();
  h.ed.InsertMode = false;
  h.run(std::string(50, 'a') + " " + std::string(15, 'b') + "<Esc>cc");
  EXPECT_EQ(h.chain(), std::string(50, 'a') + " [_] " + std::string(14, 'b') + " [hyph] bcc");
  EXPECT_EQ(h.ed.cursor.row, 1);
  EXPECT_EQ(h.ed.cursor.col, 12);
}

// The bytes that mark soft and hyphen breaks can't be typed from a key
// script either: each is refused with the beep, and the word typed around
// them stays whole and drawable.
TEST(TypingAtTheEnd, BreakMarkerBytesAreRefused) {
  for (const char* marker : {"<Char-249>", "<Char-196>"}) {
    Harness h;
    h.start_editing();
    h.run(std::string("x") + marker + "<Left><Right><A-r>y");
    EXPECT_EQ(h.chain(), "x") << marker;
    EXPECT_EQ(h.ed.EditLine.view(), "y") << marker;
    EXPECT_EQ(h.platform.sounds(), std::vector<Sound>{Sound{}}) << marker;
  }
}

}  // namespace
}  // namespace quillora
