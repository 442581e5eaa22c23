#include <gtest/gtest.h>

#include <string>

#include "files/load_file.hpp"
#include "files/save_file.hpp"
#include "store/chain.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::TempDir;

// Loads the bytes as IN.TXT into the harness's document at its cursor.
bool load(Harness& h, const TempDir& dir, const std::string& bytes) {
  dir.write("in.txt", bytes);
  h.ed.DocumentName.assign("IN.TXT");
  return load_file(h.ed, LoadMode::StartUp);
}

TEST(LoadFile, LoadedTextNeverRunsIntoAWord) {
  struct Case {
    const char* document;
    int element;  // the cursor's element, from 0; -1 for the end mark, -2 the head
    int offset;
    const char* chain;
    const char* cursor;  // element the cursor ends on
    int column_change;
  } cases[] = {
      // Inside a word: behind the word and its separator; the column
      // moves to just after the word.
      {"abcdef [_] xyz", 0, 3, "abcdef [_] F [_] xyz", "[_]", 3},
      {"abc def", 0, 1, "abc def [_] F [_]", "[_]", 2},
      // On a blank between words: in front of the blank.
      {"foo [_] bar", 1, 0, "foo [_] F [_] bar", "[_]", 0},
      {"a [_] [tab] b", 2, 0, "a [_] F [tab] b", "F", 0},
      // On the first element of the document: behind it.
      {"[_] foo", 0, 0, "[_] F [_] foo", "[_]", 0},
      // At the end of the document.
      {"foo", -1, 0, "foo [_] F [_]", "F", 0},
      {"foo [ret]", -1, 0, "foo [ret] F [_]", "F", 0},
      // Left on the head node by a deletion: in front of everything.
      {"foo", -2, 0, "F [_] foo", "F", 0},
  };
  for (const Case& c : cases) {
    TempDir dir;
    Harness h;
    h.load_chain(c.document);
    for (int i = 0; i < c.element; ++i) h.ed.cursor.node = next_node(h.ed, h.ed.cursor.node);
    if (c.element == -1) h.ed.cursor.node = h.ed.doc.end_mark;
    if (c.element == -2) h.ed.cursor.node = h.ed.doc.head;
    h.ed.cursor.offset = c.offset;
    h.ed.cursor.col = 20;
    load(h, dir, "F");
    EXPECT_EQ(h.chain(), c.chain) << c.document;
    EXPECT_EQ(h.current(), c.cursor) << c.document;
    EXPECT_EQ(h.ed.cursor.col, 20 + c.column_change) << c.document;
  }
}

TEST(LoadFile, OnALineStartTheCursorGoesToThePreviousLineEnd) {
  TempDir dir;
  Harness h;
  h.load_chain("one [ret] [ret] two");
  h.ed.cursor.node = next_node(h.ed, next_node(h.ed, h.ed.cursor.node));  // the empty line
  h.ed.cursor.row = 1;
  h.ed.cursor.line = 2;
  load(h, dir, "F\n");
  EXPECT_EQ(h.chain(), "one [ret] F [ret] [ret] two");
  EXPECT_EQ(h.current(), "[ret]");
  EXPECT_EQ(h.ed.cursor.node, next_node(h.ed, next_node(h.ed, h.ed.doc.head)));
  EXPECT_EQ(h.ed.cursor.line, 1);
  EXPECT_EQ(h.ed.cursor.col, 12);
}

TEST(LoadFile, AtTheTopOfAPageTheTextGoesBeforeItsPageBreak) {
  TempDir dir;
  Harness h;
  h.load_chain("a [page] [_] b");
  h.ed.cursor.node = next_node(h.ed, next_node(h.ed, h.ed.cursor.node));  // the blank
  h.ed.cursor.page = 2;
  h.ed.cursor.line = 1;
  h.ed.cursor.row = 3;
  load(h, dir, "F");
  EXPECT_EQ(h.chain(), "a [_] F [page] [_] b");
  EXPECT_EQ(h.ed.cursor.page, 1);
  EXPECT_EQ(h.ed.cursor.line, 1);
  EXPECT_EQ(h.ed.cursor.col, 10);
}

TEST(LoadFile, PromptedNamesAndTheDefaultBlockFile) {
  TempDir dir;
  dir.write("!block.txt", "block\n");
  dir.write("Letter.txt", "dear\n");
  Harness h;
  h.start_editing();
  h.keys("<Enter>");
  EXPECT_FALSE(load_file(h.ed, LoadMode::Prompt));
  EXPECT_EQ(h.chain(), "block [ret]");
  EXPECT_TRUE(h.ed.DocumentName.empty());

  h.keys("LETTER.TXT<Enter>");
  load_file(h.ed, LoadMode::Prompt);
  EXPECT_EQ(h.ed.DocumentName.str(), "LETTER.TXT");
  EXPECT_EQ(h.chain(), "block [ret] dear [ret]");

  h.keys("<Esc>");
  EXPECT_FALSE(load_file(h.ed, LoadMode::Prompt));
  EXPECT_FALSE(h.ed.LoadingFlag);
  EXPECT_NE(h.menu_row(0).find("MAIN MENU:"), std::string::npos);
}

// Alt-L pressed while typing inside a word loads behind that word: the
// cursor ends past the right margin, where no word is being typed at the
// end of the document, so nothing is hyphenated there.
TEST(LoadFile, TheBlockLoadedWhileTypingInsideAWordAsksForNoHyphen) {
  TempDir dir;
  dir.write("!block.txt", "block\n");
  Harness h;
  h.start_editing();
  std::string word(70, 'w');
  h.load_chain(word + " [ret]");
  h.put_cursor(0, 5, 14);
  h.run("x<A-l><Enter><Esc>");
  word.insert(5, "x");
  // The block goes behind the word and its line end; the word is only cut
  // where the window ends, and no hyphen break appears.
  EXPECT_EQ(h.chain(), word.substr(0, 65) + " [cut] " + word.substr(65) + " [ret] block [ret]");
  EXPECT_EQ(h.current(), "[ret]");
  EXPECT_EQ(h.ed.cursor.offset, 0);
  EXPECT_NE(h.menu_row(0).find("MAIN MENU:"), std::string::npos);
}

TEST(LoadFile, AMissingFileCanBeRenamedOrGivenUp) {
  TempDir dir;
  dir.write("there.txt", "here\n");
  Harness h;
  h.start_editing();
  h.ed.DocumentName.assign("GONE.TXT");
  h.keys("x<Esc>");
  EXPECT_TRUE(load_file(h.ed, LoadMode::StartUp));
  EXPECT_EQ(h.ed.LastKey, key::Esc);
  EXPECT_EQ(h.chain(), "");
  EXPECT_FALSE(h.ed.LoadingFlag);

  h.keys("<Enter>THERE.TXT<Enter>");
  EXPECT_FALSE(load_file(h.ed, LoadMode::StartUp));
  EXPECT_EQ(h.chain(), "here [ret]");
  EXPECT_EQ(h.ed.DocumentName.str(), "THERE.TXT");

  // Enter alone when there is no block file: not found either.
  h.keys("<Enter><Esc>");
  h.ed.DocumentName.clear();
  EXPECT_TRUE(load_file(h.ed, LoadMode::Prompt));
}

TEST(LoadFile, MessagesOfFailedLoads) {
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"GONE.TXT", "ERROR...file not found.  ESC to cancel, ENTER to try again"},
      {"NODIR\\X.TXT", "ERROR...file not found.  ESC to cancel, ENTER to try again"},
      {"FOLDER", "ERROR...could not load.  ESC to cancel, ENTER to try again"},
      // No text can hold a 0x00: the file is refused, not cut.
      {"NUL.TXT", "ERROR...file holds NUL bytes.  ESC to cancel, ENTER to try again"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.make_directory("folder");
    dir.write("nul.txt", std::string("ab\0cd\n", 6));
    Harness h;
    h.start_editing();
    h.ed.DocumentName.assign(c.name);
    // The message waits for Enter or Esc; the screen is read at the wait.
    h.keys("q");
    EXPECT_THROW(load_file(h.ed, LoadMode::StartUp), RunEnded);
    EXPECT_EQ(h.menu_row(1), std::string(10, ' ') + c.message) << c.name;
  }
}

TEST(LoadFile, StartUpFormWithoutANameLoadsNothing) {
  Harness h;
  for (const char* name : {"", " X"}) {
    h.ed.DocumentName.assign(name);
    EXPECT_TRUE(load_file(h.ed, LoadMode::StartUp));
    EXPECT_FALSE(h.ed.LoadingFlag);
  }
}

// The file is read through once for NUL bytes before anything is
// inserted, so a file whose reads fail is refused whole.
TEST(LoadFile, AFileThatCantBeReadIsRefusedBeforeAnythingChanges) {
  Harness h;
  h.start_editing();
  h.load_chain("kept");
  h.ed.DocumentName.assign("/proc/self/mem");  // its reads fail
  h.keys("<Esc>");
  EXPECT_TRUE(load_file(h.ed, LoadMode::StartUp));
  EXPECT_EQ(h.chain(), "kept");
  EXPECT_FALSE(h.ed.LoadingFlag);
}

TEST(LoadFile, RunningOutOfMemoryStopsCleanly) {
  TempDir dir;
  Harness h(2000);
  h.start_editing();
  std::string bytes;
  for (int i = 0; i < 200; ++i) bytes += "word" + std::to_string(i) + "\n";
  h.keys("<Space>");  // the store's out-of-memory message
  EXPECT_FALSE(load(h, dir, bytes));
  EXPECT_FALSE(h.ed.LoadingFlag);
  // What was read stays, in order, and the chain holds together.
  std::string chain = h.chain();
  EXPECT_EQ(chain.rfind("word0 [ret] word1 [ret] word2", 0), 0u) << chain;
  EXPECT_LT(chain.size(), bytes.size() * 3);
  NodeRef n = h.ed.doc.head;
  while (next_node(h.ed, n) != NoNode) {
    EXPECT_EQ(prev_node(h.ed, next_node(h.ed, n)), n);
    n = next_node(h.ed, n);
  }
  EXPECT_EQ(n, h.ed.doc.end_mark);
}

// What a file becomes after a load into an empty document and a save
// over it, as a user does it: the start-up load draws the window (which
// re-flows its lines), then Alt-S, Enter, Y.
std::string load_and_save(const std::string& bytes) {
  TempDir dir;
  Harness h;
  h.start_editing();
  load(h, dir, bytes);
  h.keys("<Enter>y");
  save_file(h.ed);
  return dir.read("in.txt").value_or("(none)");
}

// Files that Quillora writes come back byte for byte through a load and a
// save, however long their words and wherever they stand.
TEST(LoadAndSave, AreStable) {
  std::string url = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/";
  std::string blank_lines;
  for (int i = 0; i < 19; ++i) blank_lines += "\r\n";
  const std::string files[] = {
      blank_lines + std::string(80, 'x') + "\r\n",
      "Format: " + url + "\r\nUpstream-Name: quillora\r\n",
      url + url + url + "\r\n",
      std::string(59, 'y') + "\r\n" + std::string(60, 'z') + "\r\n",
      "It is 20\xF8\r\nand sunny.\r\n",
      "P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88 "
      "\xC3\xBAp\xC4\x9Bl \xC4\x8F\xC3\xA1" "belsk\xC3\xA9 \xC3\xB3" "dy.\r\n",
      "a \xC4 b \xF9 c\r\n\xC4\xC4\xC4\xC4 box\r\n",
  };
  for (const std::string& file : files) {
    std::string once = load_and_save(file);
    EXPECT_EQ(once, file);
    EXPECT_EQ(load_and_save(once), once);
  }
}

}  // namespace
}  // namespace quillora
