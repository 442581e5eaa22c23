#include "shell/quit.hpp"

#include <gtest/gtest.h>

#include "shell/main_loop.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::TempDir;

struct QuitTest : ::testing::Test {
  QuitTest() {
    h.start_editing();
    h.load_chain("some [_] text");
    dir.write("!block.txt", "block");
  }
  int quit(const char* keys) {
    h.keys(keys);
    return static_cast<int>(quit_command(h.session));
  }
  TempDir dir;
  Harness h;
};

TEST_F(QuitTest, AnEmptyDocumentEndsAtOnce) {
  Harness empty;
  empty.print.job.active = true;
  EXPECT_EQ(quit_command(empty.session), QuitAnswer::EndProgram);  // no key is read
}

TEST_F(QuitTest, TheQuestionsAndTheirAnswers) {
  struct Case {
    const char* keys;
    int result;
    bool block_file_left;
  } cases[] = {
      {"<Esc>", 0, true}, {"x<Esc>", 0, true},    {"n<Esc>", 0, true},
      {"nn", 1, false},   {"N<Enter>", 1, false},  // Enter at the second question is no
  };
  for (const Case& c : cases) {
    dir.write("!block.txt", "block");
    EXPECT_EQ(quit(c.keys), c.result) << c.keys;
    EXPECT_EQ(dir.exists("!block.txt"), c.block_file_left) << c.keys;
    EXPECT_EQ(h.chain(), "some [_] text");
    if (c.result == 0) {
      EXPECT_NE(h.menu_row(0).find("MAIN MENU:"), std::string::npos) << c.keys;
    }
  }
}

TEST_F(QuitTest, TheFirstQuestionShowsItsDefault) {
  EXPECT_THROW(quit(""), RunEnded);
  EXPECT_EQ(h.menu_row(1), "          Save document (Y/N)?  Y");
  EXPECT_EQ(h.menu_row(2), "          (Press the ESC key to return to the present document)");
  EXPECT_EQ(h.ed.screen.cursor.col, 2 + 10 + 22);
}

TEST_F(QuitTest, EnterAtTheFirstQuestionSaves) {
  h.ed.DocumentName.assign("OUT.TXT");
  EXPECT_EQ(quit("<Enter><Enter><Esc>"), 0);  // save prompt: keep the name
  EXPECT_EQ(dir.read("OUT.TXT"), "some text\r\n");
}

// A save that did not happen never goes on to the question that could end
// the program (Enter there would): the user is back with the document.
TEST(Quit, ASaveThatDidNotHappenReturnsToTheDocument) {
  struct Case {
    const char* name;
    const char* keys;
  } cases[] = {
      {"OUT.TXT", "y<Esc><Enter>"},                 // cancelled at the name
      {"NO-SUCH-DIR/OUT.TXT", "y<Enter>x<Enter>"},  // the write fails
  };
  for (const Case& c : cases) {
    TempDir dir;
    Harness h;
    h.start_editing();
    h.load_chain("some [_] text");
    h.ed.DocumentName.assign(c.name);
    h.keys(c.keys);
    EXPECT_EQ(quit_command(h.session), QuitAnswer::Stay) << c.keys;
    EXPECT_EQ(h.chain(), "some [_] text");
    EXPECT_NE(h.menu_row(0).find("MAIN MENU:"), std::string::npos) << c.keys;
  }
}

TEST_F(QuitTest, AnotherDocumentStartsEmpty) {
  h.ed.DocumentName.assign("OLD.TXT");
  h.ed.DirectoryPattern.assign("*.DOC");
  h.ed.cursor.row = 5;
  h.ed.cursor.line = 6;
  h.ed.cursor.page = 2;
  EXPECT_EQ(quit("ny"), 2);
  EXPECT_EQ(h.chain(), "");
  EXPECT_EQ(h.ed.cursor.node, h.ed.doc.end_mark);
  EXPECT_TRUE(h.ed.DocumentName.empty());
  EXPECT_EQ(h.ed.DirectoryPattern.str(), "*.*");
  EXPECT_EQ(h.ed.doc.pool.free_bytes(), h.ed.doc.pool.capacity() - 26);
  EXPECT_EQ(h.menu_row(2).substr(51), "Page 1  Line 1  Col 10");
  EXPECT_EQ(h.ed.cursor.row, 0);
  EXPECT_TRUE(dir.exists("!block.txt"));
}

TEST_F(QuitTest, ARunningPrintJob) {
  struct Case {
    const char* keys;
    int result;
    bool still_printing;
    bool block_file_left;
  } cases[] = {
      {"nnn", 0, true, true},   {"nn<Esc>", 0, true, true}, {"nn<Enter>", 0, true, true},
      {"nny", 1, false, false}, {"nnx", 1, true, false},  // the program ends, the job is not
                                                          // cancelled
      {"ny", 2, true, true},                              // a new document, the job goes on
  };
  for (const Case& c : cases) {
    dir.write("!block.txt", "block");
    h.load_chain("some [_] text");
    h.print.job.active = true;
    EXPECT_EQ(quit(c.keys), c.result) << c.keys;
    EXPECT_EQ(h.print.job.active, c.still_printing) << c.keys;
    EXPECT_EQ(dir.exists("!block.txt"), c.block_file_left) << c.keys;
  }
}

// Turns of the main loop over `keys`: true when one of them ended the
// program, false when the keys ran out first.
bool program_ends(Harness& h, const char* keys) {
  h.keys(keys);
  try {
    while (main_loop_turn(h.session)) {
    }
    return true;
  } catch (const RunEnded&) {
    return false;
  }
}

// Alt-Q pressed while a word is being edited ends the editing and runs the
// quit command as it does anywhere else: the answers to its questions
// never go into the text.
TEST(Quit, AltQThatEndsAnEditRunsTheQuitCommand) {
  struct Case {
    const char* keys;
    bool ends;
    const char* chain;
    const char* row;  // the first text row afterwards
  } cases[] = {
      {"<Right>X<A-q>nn", true, "DXear [_] Ms. [ret]", nullptr},
      {"<Right><Tab><A-q>nn", true, "D [tab] ear [_] Ms. [ret]", nullptr},
      {"<Right>X<A-q><Esc>", false, "DXear [_] Ms. [ret]", "         DXear Ms."},
      {"<Right>X<A-q>n<Esc>", false, "DXear [_] Ms. [ret]", "         DXear Ms."},
      // Another document: what is typed next starts it.
      {"<Right>X<A-q>nyab ", false, "ab [_]", "         ab"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    Harness h;
    h.start_editing();
    h.load_chain("Dear [_] Ms. [ret]");
    EXPECT_EQ(program_ends(h, c.keys), c.ends) << c.keys;
    EXPECT_EQ(h.chain(), c.chain) << c.keys;
    if (c.row != nullptr) {
      EXPECT_EQ(h.row(0), c.row) << c.keys;
      EXPECT_EQ(h.menu_row(0).substr(0, 12), "  MAIN MENU:") << c.keys;
    }
  }
}

}  // namespace
}  // namespace quillora
