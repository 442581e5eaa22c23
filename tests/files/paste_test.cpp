#include "files/paste.hpp"

#include <gtest/gtest.h>

#include <string>

#include "store/chain.hpp"
#include "support/harness.hpp"

namespace quillora {
namespace {

using test::Harness;

// A paste goes in whole where Load would put a file, its UTF-8 mapped to
// code page 437 when every character has a byte there.
TEST(Paste, GoesInWholeWhereLoadWouldPutAFile) {
  struct Case {
    const char* document;
    std::string pasted;
    const char* chain;
  } cases[] = {
      {"", "Grüße, café\rnext line\r", "Gr\x81\xE1" "e, [_] caf\x82 [ret] next [_] line [ret]"},
      {"", "tab\tand\r\nCR LF", "tab [tab] and [ret] CR [_] LF [_]"},
      // Characters code page 437 lacks: the bytes as they came.
      {"", "k\xC5\xAF\xC5\x88", "k\xC5\xAF\xC5\x88 [_]"},
      // At the end of a word: behind it, never into it.
      {"abc", "de", "abc [_] de"},
      {"abc [_] xyz", "de", "abc [_] de [_] xyz"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    h.load_chain(c.document);
    paste_text(h.ed, c.pasted);
    EXPECT_EQ(h.chain(), c.chain) << c.pasted;
    EXPECT_TRUE(h.platform.sounds().empty());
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
  for (NodeRef n = next_node(h.ed, h.ed.HeadNode); !is_end_mark(h.ed, n); n = next_node(h.ed, n)) {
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
