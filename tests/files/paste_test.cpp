#include "files/paste.hpp"

#include <gtest/gtest.h>

#include <string>

#include "store/chain.hpp"
#include "store/document_check.hpp"
#include "support/harness.hpp"

namespace quillora {
namespace {

using test::Harness;

// A paste goes in whole, its UTF-8 mapped to code page 437 when every
// character has a byte there, and nothing is added around it.
TEST(Paste, GoesInWholeAsTheTextItIs) {
  struct Case {
    std::string pasted;
    const char* chain;
  } cases[] = {
      {"Grüße, café\rnext line\r", "Gr\x81\xE1" "e, [_] caf\x82 [ret] next [_] line [ret]"},
      {"tab\tand\r\nCR LF", "tab [tab] and [ret] CR [_] LF"},
      // Characters code page 437 lacks: the bytes as they came.
      {"k\xC5\xAF\xC5\x88", "k\xC5\xAF\xC5\x88"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    paste_text(h.ed, c.pasted);
    EXPECT_EQ(h.chain(), c.chain) << c.pasted;
    EXPECT_TRUE(h.platform.sounds().empty());
  }
}

// A paste goes exactly where the cursor is, in front of the character
// under it: a word the cursor is inside is cut there, and the words at the
// ends of the paste join what they touch. The cursor stays where it was,
// now on the first pasted character.
TEST(Paste, GoesExactlyWhereTheCursorIs) {
  struct Case {
    std::string document;
    int element, offset;  // where the cursor is
    std::string pasted;
    std::string chain;
    std::string cursor;  // its element and offset afterwards
  } cases[] = {
      // On a word's first character: in front of the word.
      {"Dear [_] Ms.", 0, 0, "With kind regards,\r", "With [_] kind [_] regards, [ret] Dear [_] Ms.",
       "With 0"},
      {"Dear [_] Ms.", 0, 0, "My", "MyDear [_] Ms.", "MyDear 0"},
      // Inside a word: the word is cut at the cursor.
      {"Dear [_] Ms.", 0, 2, "xy", "Dexyar [_] Ms.", "Dexyar 2"},
      {"Dear [_] Ms.", 0, 2, "x y", "Dex [_] yar [_] Ms.", "Dex 2"},
      {"Dear [_] Ms.", 0, 2, " x\r", "De [_] x [ret] ar [_] Ms.", "[_] 0"},
      // On a separator: in front of it, joined to the word before.
      {"Dear [_] Ms.", 1, 0, "xy", "Dearxy [_] Ms.", "Dearxy 4"},
      {"Dear [_] Ms.", 1, 0, " xy", "Dear [_] xy [_] Ms.", "[_] 0"},
      {"Dear [ret] Ms.", 1, 0, "xy", "Dearxy [ret] Ms.", "Dearxy 4"},
      {"Dear [_]", 2, 0, "xy", "Dear [_] xy", "xy 0"},  // at the end of the document
      {"Dear", 1, 0, "xy", "Dearxy", "Dearxy 4"},
      // A part of one byte that is a break's byte stays a character.
      {"\xF9x", 0, 1, " ", "\xF9 [_] x", "[_] 0"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    h.load_chain(c.document);
    int col = h.ed.LeftMargin + c.offset;
    NodeRef n = next_node(h.ed, h.ed.doc.head);
    for (int i = 0; i < c.element; ++i, n = next_node(h.ed, n)) col += text_length(h.ed, n);
    h.put_cursor(c.element, c.offset, col);
    paste_text(h.ed, c.pasted);
    EXPECT_EQ(h.chain(), c.chain) << c.document << " / " << c.pasted;
    EXPECT_EQ(h.current() + " " + std::to_string(h.ed.cursor.offset), c.cursor)
        << c.document << " / " << c.pasted;
    EXPECT_EQ(h.ed.cursor.col, col) << c.document << " / " << c.pasted;
    EXPECT_EQ(check_document(h.ed), "") << c.document << " / " << c.pasted;
  }
}

// Words too long together for one Word stay side by side, which is still
// one word: nothing of it is lost, and the cursor is on the first pasted
// character.
TEST(Paste, InsideAWordTooLongToJoinKeepsEveryCharacter) {
  const std::string a(60, 'a'), b(59, 'b');
  Harness h;
  h.start_editing();
  h.load_chain(a + a);
  h.put_cursor(0, 60, h.ed.LeftMargin + 60);
  paste_text(h.ed, b);
  std::string text;
  for (NodeRef n = next_node(h.ed, h.ed.doc.head); !is_end_mark(h.ed, n); n = next_node(h.ed, n)) {
    if (is_word(h.ed, n)) text += node_text(h.ed, n);
  }
  EXPECT_EQ(text, a + b + a);
  EXPECT_EQ(node_text(h.ed, h.ed.cursor.node).substr(static_cast<std::size_t>(h.ed.cursor.offset), 2),
            "bb");
  EXPECT_EQ(check_document(h.ed), "");
}

// A pool that runs out takes nothing from the document: without room to
// cut the word nothing goes in, and a paste cut short leaves what went in
// between the parts of the word. The user is told once.
TEST(Paste, APoolThatRunsOutLosesNothing) {
  struct Room {
    std::size_t free;
    const char* text;  // the document's words afterwards, separators as blanks
    char at_cursor;
  } rooms[] = {
      {10, "Dear Ms.", 'a'},
      {60, "Dex yar Ms.", 'x'},
  };
  for (const Room& r : rooms) {
    SCOPED_TRACE(std::to_string(r.free) + " bytes free");
    Harness h;
    h.start_editing();
    h.load_chain("Dear [_] Ms.");
    h.put_cursor(0, 2, h.ed.LeftMargin + 2);
    std::size_t filler = h.ed.doc.pool.free_bytes() - r.free;
    ASSERT_NE(h.ed.doc.pool.allocate(filler), NoBlock);
    h.keys("<Esc>");
    paste_text(h.ed, "x y z w v");
    EXPECT_EQ(h.platform.script_left(), 0u);
    std::string text;
    for (NodeRef n = next_node(h.ed, h.ed.doc.head); !is_end_mark(h.ed, n); n = next_node(h.ed, n)) {
      text += is_word(h.ed, n) ? std::string(node_text(h.ed, n)) : " ";
    }
    EXPECT_EQ(text, r.text);
    EXPECT_EQ(node_text(h.ed, h.ed.cursor.node)[static_cast<std::size_t>(h.ed.cursor.offset)],
              r.at_cursor);
    EXPECT_EQ(h.menu_row(0).substr(0, 13), "  MAIN MENU: ");
    EXPECT_EQ(check_document(h.ed, filler), "");
  }
}

// Long words in several paragraphs: the hyphen prompts they bring come
// after the whole paste is in the document, and take none of it.
TEST(Paste, LongWordsAskForHyphensOnlyOnceAllIsIn) {
  const char* words[] = {"a", "counterrevolutionaries", "of", "internationalization", "cafe",
                         "uncharacteristically"};
  std::string pasted;
  for (int paragraph = 0; paragraph < 3; ++paragraph) {
    for (int w = 0; w < 30; ++w) pasted += std::string(words[(w * 7 + paragraph) % 6]) + " ";
    pasted += "end\r\r";
  }
  Harness h;
  h.start_editing();
  h.keys(std::string(40, '\x1b'));  // Esc at every hyphen prompt
  paste_text(h.ed, pasted);
  EXPECT_LT(h.platform.script_left(), 40u);  // there were prompts
  // The text again: a soft break stands where its blank stood, and a
  // hyphen break joins the parts of a word.
  std::string text;
  for (NodeRef n = next_node(h.ed, h.ed.doc.head); !is_end_mark(h.ed, n); n = next_node(h.ed, n)) {
    if (is_word(h.ed, n) || is_blank(h.ed, n)) text += node_text(h.ed, n);
    if (is_soft_break(h.ed, n)) text += ' ';
    if (is_hard_return(h.ed, n)) text += '\r';
  }
  EXPECT_EQ(text, pasted);
}

TEST(Paste, ANulByteRefusesTheWholePaste) {
  Harness h;
  h.start_editing();
  h.load_chain("abc");
  paste_text(h.ed, std::string("x\0y", 3));
  EXPECT_EQ(h.chain(), "abc");
  EXPECT_EQ(h.platform.sounds(), std::vector<Sound>{Sound{}});
}

}  // namespace
}  // namespace quillora
