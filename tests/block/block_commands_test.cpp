#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "block/block_delete.hpp"
#include "block/block_file.hpp"
#include "store/chain.hpp"
#include "support/drive.hpp"
#include "support/file_size_limit.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::FileSizeLimit;
using test::Harness;
using test::show;
using test::TempDir;
using test::where;

constexpr std::uint8_t Marked = 0x70;

struct BlockTest : ::testing::Test {
  TempDir dir;
  Harness h;
  void show_text(const char* picture) { test::show(h, picture); }
  std::uint8_t attr(int row, int col) const { return h.ed.screen.at(row, col).attr; }
  // The text window's row as '#' for a marked cell and '.' for another,
  // from the left margin on.
  std::string marks(int row, int width = 12) const {
    std::string out;
    for (int c = 9; c < 9 + width; ++c) out += attr(row, c) == Marked ? '#' : '.';
    return out;
  }
  std::vector<Sound> sounds() const { return h.platform.sounds(); }
};

const Sound Bell{0, 0};
const Sound Refusal{524, 2};

// The block file holds the anchor's rest, whole lines with the bytes of
// their breaks and CR LF, and the cursor word's part before the cursor.
TEST_F(BlockTest, CopyWritesTheBlockFile) {
  struct Case {
    const char* document;
    const char* keys;
    const char* bytes;
  } cases[] = {
      {"abc [_] defgh [_] ij",
       "<Right><Right><Right><Right><A-b><Right><Right><Right><Right><Right><Right>1<Enter>",
       "defgh "},
      {"abc [_] defgh [_] ij",
       "<Right><A-b><Right><Right><Right><Right><Right><Right><Right><Right><Right><Right>1<Enter>",
       "bc defgh i"},
      // Up to the end of the document: a last line with text ends in CR LF,
      // an empty one adds nothing.
      {"abc [_] de", "<A-b><End>1<Enter>", "abc de\r\n"},
      {"abc [ret]", "<A-b><Down><Down>1<Enter>", "abc\r\r\n"},
      {"a [tab] b", "<A-b><Right><Right>1<Enter>", "a\t"},
      // Capital letters are the marking keys' scan codes: M Right, O End,
      // P Down, G Home.
      {"abc [_] defgh [_] ij", "<Right><Right><Right><Right><A-b>MMMMMM1<Enter>", "defgh "},
      {"abc [_] de", "<A-b>O1<Enter>", "abc de\r\n"},
      {"one [ret] two [ret] x", "<A-b>PP1<Enter>", "one\r\r\ntwo\r\r\n"},
      {"abc [_] de", "<A-b>GM1<Enter>", "abc de\r\n"},
  };
  for (const Case& c : cases) {
    Harness fresh;
    test::show(fresh, c.document);
    fresh.run(c.keys);
    EXPECT_EQ(dir.read("!block.txt"), c.bytes) << c.document << " " << c.keys;
  }
}

// A paragraph's lines end in their break's byte and CR LF: 0xF9 for the
// soft breaks of the wrap, 0x0D 0x0D 0x0A for its hard return.
TEST_F(BlockTest, AParagraphIsWrittenLineByLine) {
  std::string paragraph;
  for (int i = 0; i < 15; ++i) paragraph += "word [_] ";
  show_text((paragraph + "end [ret] next").c_str());
  h.run("<A-b><Down><Down>1<Enter>");
  std::string first_line;
  for (int i = 0; i < 12; ++i) first_line += i < 11 ? "word " : "word";
  EXPECT_EQ(dir.read("!block.txt"), first_line + "\xF9\r\nword word word end\r\r\n");
}

TEST_F(BlockTest, ATypedNameIsWrittenAndTheCursorStaysAtTheBlockEnd) {
  show_text("abc [_] def");
  h.run("<A-b><Right><Right><Right><Right><Right>1notes.txt<Enter>");
  EXPECT_EQ(dir.read("notes.txt"), "abc d");
  EXPECT_FALSE(dir.exists("!block.txt"));
  EXPECT_EQ(where(h), "def 1 Page 1  Line 1  Col 15");
}

TEST_F(BlockTest, EscAtTheNamePromptWritesNothing) {
  show_text("abc [_] def");
  h.run("<A-b><Right><Right><Right><Right><Right>3<Esc>");
  EXPECT_EQ(dir.names(), std::vector<std::string>{});
  EXPECT_EQ(h.chain(), "abc [_] def");
}

TEST_F(BlockTest, DeleteRemovesTheBlockAndJoinsWhatIsLeft) {
  struct Case {
    const char* document;
    const char* keys;
    const char* chain;
    const char* cursor;
  } cases[] = {
      {"abc [_] def [_] ghi",
       "<Right><Right><Right><A-b><Right><Right><Right><Right><Right><Right>2y", "abchi",
       "abchi 3 Page 1  Line 1  Col 13"},
      // Inside one word.
      {"abcdef", "<Right><A-b><Right><Right>2y", "adef", "adef 1 Page 1  Line 1  Col 11"},
      {"abcdef", "<Right><A-b><Right><Right><Del>y", "adef", "adef 1 Page 1  Line 1  Col 11"},
      {"abcdef", "<Right><A-b>MMSy", "adef", "adef 1 Page 1  Line 1  Col 11"},
      // From a word's start to the next word's start.
      {"abc [_] def", "<A-b><Right><Right><Right><Right>2y", "def", "def 0 Page 1  Line 1  Col 10"},
      // The anchor's first part stays, the cursor's element with it.
      {"abc [_] def", "<Right><A-b><Right><Right><Right>2y", "a def",
       "def 0 Page 1  Line 1  Col 11"},
      // Whole lines, up to the end of the document.
      {"one [ret] two [ret] three", "<Down><A-b><Down>2y", "one [ret] three",
       "three 0 Page 1  Line 2  Col 10"},
      {"abc [_] def", "<Right><A-b><End>2y", "a", "<end> 0 Page 1  Line 1  Col 11"},
  };
  for (const Case& c : cases) {
    Harness fresh;
    test::show(fresh, c.document);
    fresh.run(c.keys);
    EXPECT_EQ(fresh.chain(), c.chain) << c.document << " " << c.keys;
    EXPECT_EQ(where(fresh), c.cursor) << c.document << " " << c.keys;
  }
}

TEST_F(BlockTest, AnsweringNoReturnsToMarkingWithTheMarksShown) {
  show_text("abcdef [_] gh");
  h.run("<A-b><Right><Right>2n");
  EXPECT_EQ(h.chain(), "abcdef [_] gh");
  EXPECT_EQ(marks(0), "##..........");
  EXPECT_EQ(h.menu_row(1), "    Block Action: 1 Copy   2 Delete   3 Move");
  EXPECT_EQ(h.menu_row(2), "                  (Move cursor to mark block)");
}

TEST_F(BlockTest, MarkingGoesOnAfterNo) {
  show_text("abcdef [_] gh");
  h.run("<A-b><Right><Right>2n<Right>");
  EXPECT_EQ(marks(0), "###.........");
}

TEST_F(BlockTest, EnterLeavesTheTextAsItWasWithoutMarks) {
  show_text("abcdef [_] gh");
  h.run("<A-b><Right><Right><Enter>");
  EXPECT_EQ(marks(0), "............");
  EXPECT_EQ(h.chain(), "abcdef [_] gh");
  EXPECT_EQ(where(h), "abcdef 2 Page 1  Line 1  Col 12");
}

TEST_F(BlockTest, ForwardMovesMarkAndBackMovesUnmark) {
  struct Case {
    const char* keys;
    std::string row0, row1, row2;
  } cases[] = {
      {"<Right><Right><Right>", "###.........", "............", "............"},
      {"<End>", "######......", "............", "............"},
      {"<Right><Down>", "######......", "#...........", "............"},
      {"<Home><Down>", "######......", "####........", "............"},
      {"<Down><Down><Left><Left>", "######......", "###.........", "............"},
      {"<Down><Down><Home><Left>", "######......", "####........", "............"},
      // Up onto the anchor's line stops at the anchor.
      {"<Down><Right><Up>", "............", "............", "............"},
      {"<Right><Right><Right><A-b><Down><Left><Left><Up>", "............", "............",
       "............"},
  };
  for (const Case& c : cases) {
    Harness fresh;
    test::show(fresh, "abc [_] de [ret] fghi [ret] jk");
    std::string keys = c.keys;
    if (keys.find("<A-b>") == std::string::npos) keys = "<A-b>" + keys;
    fresh.run(keys);
    auto row_marks = [&](int row) {
      std::string out;
      for (int col = 9; col < 21; ++col)
        out += fresh.ed.screen.at(row, col).attr == Marked ? '#' : '.';
      return out;
    };
    EXPECT_EQ(row_marks(0), c.row0) << c.keys;
    EXPECT_EQ(row_marks(1), c.row1) << c.keys;
    EXPECT_EQ(row_marks(2), c.row2) << c.keys;
  }
}

TEST_F(BlockTest, MovesBackStopAtTheAnchorWithTheBell) {
  struct Case {
    const char* keys;
    const char* cursor;
  } cases[] = {
      {"<Right><Right><A-b><Left>", "abc 2 Page 1  Line 1  Col 12"},
      {"<Right><Right><A-b><Right><Home><Left>", "abc 2 Page 1  Line 1  Col 12"},
      {"<Right><Right><A-b><Down><Up>", "abc 2 Page 1  Line 1  Col 12"},
      {"<Right><Right><A-b><Down><Home><Up>", "abc 2 Page 1  Line 1  Col 12"},
  };
  for (const Case& c : cases) {
    Harness fresh;
    test::show(fresh, "abc [_] de [ret] fghi [ret] jk");
    fresh.run(std::string(c.keys) + "<Esc>");
    EXPECT_EQ(where(fresh), c.cursor) << c.keys;
    EXPECT_EQ(fresh.platform.sounds(), std::vector<Sound>{Bell}) << c.keys;
  }
}

// A page break made at the cursor is the anchor: it has no width, so the
// line below starts at its column. Up stops at it, and a delete asked for
// then takes nothing (it once ran from the anchor to the document's end
// and never came back).
TEST_F(BlockTest, UpStopsAtAnAnchorOfNoWidth) {
  Harness fresh;
  test::show(fresh, "one [_] two [ret]");
  fresh.run("<A-n><A-b><End><Up>2y<Esc>");
  EXPECT_EQ(fresh.chain(), "[ret] [page] one [_] two [ret]");
  EXPECT_EQ(fresh.platform.sounds(), std::vector<Sound>{Bell});
}

TEST_F(BlockTest, CopyOrMoveInsideTheAnchorsElementSoundsTheToneAndEnds) {
  for (const char* action : {"1", "3"}) {
    Harness fresh;
    test::show(fresh, "abcdef [_] gh");
    fresh.run(std::string("<Right><A-b><Right><Right>") + action + "<Right>");
    EXPECT_EQ(fresh.platform.sounds(), std::vector<Sound>{Refusal}) << action;
    EXPECT_EQ(fresh.chain(), "abcdef [_] gh") << action;
    EXPECT_EQ(dir.names(), std::vector<std::string>{}) << action;
    // The command ended: the Right after it is an ordinary move.
    EXPECT_EQ(where(fresh), "abcdef 4 Page 1  Line 1  Col 14") << action;
  }
}

TEST_F(BlockTest, DeleteAtTheAnchorIsIgnored) {
  show_text("abcdef");
  h.run("<A-b>2<Del><Right>2y");
  EXPECT_EQ(h.chain(), "bcdef");
}

// A block that did not reach its file whole is not deleted: the user is
// told, and the command ends without asking to delete.
TEST_F(BlockTest, AFailedWriteIsToldAndMoveDeletesNothing) {
  std::string big;
  for (int i = 0; i < 300; ++i) big += "word [_] ";
  struct Case {
    const char* name_keys;
    std::size_t limit;
  } cases[] = {
      {"nodir\\b.txt<Enter>", 0},  // cannot be created
      {"<Enter>", 100},            // fails part way
  };
  for (const Case& c : cases) {
    for (bool answered : {false, true}) {
      Harness fresh;
      test::show(fresh, (big + "end").c_str());
      std::string before = fresh.chain();
      {
        std::optional<FileSizeLimit> limit;
        if (c.limit > 0) limit.emplace(c.limit);
        fresh.run(std::string("<A-b><Down><Down><Down><Down><Down>3") + c.name_keys +
                  (answered ? "y" : ""));
      }
      if (answered) {
        EXPECT_EQ(fresh.menu_row(1).find("Move Block"), std::string::npos) << c.name_keys;
      } else {
        EXPECT_EQ(fresh.menu_row(1), "          ERROR in saving...press any key to continue");
      }
      EXPECT_EQ(fresh.chain(), before) << c.name_keys;
    }
  }
}

TEST_F(BlockTest, CopyThenLoadGivesTheTextBack) {
  const char* document = "one [_] two [ret] [tab] three [_] four [ret] five";
  show_text(document);
  h.run("<A-b><Home><Down><End>1<Enter>");
  EXPECT_EQ(dir.read("!block.txt"), "one two\r\r\n\tthree four\r\r\nfive\r\n");
  Harness empty;
  empty.start_editing();
  empty.run("<A-l><Enter>");
  EXPECT_EQ(empty.chain(), std::string(document) + " [ret]");
}

// The cut in a word longer than a line is no text; a word that ends in a
// break byte stays a word.
TEST_F(BlockTest, CopyThenLoadKeepsLongWordsAndBreakBytesText) {
  show_text("x\xF9 [ret] ab [cut] cd [ret] e");
  h.run("<A-b><Down><Down><End>1<Enter>");
  EXPECT_EQ(dir.read("!block.txt"), "x\xF9 \r\r\nabcd\r\r\ne\r\n");
  Harness empty;
  empty.start_editing();
  empty.run("<A-l><Enter>");
  EXPECT_EQ(empty.chain(), "x\xF9 [_] [ret] abcd [ret] e [ret]");
}

TEST_F(BlockTest, MoveTakesTheBlockOutAndLoadPutsItBack) {
  show_text("one [_] two [ret] three [_] four [ret] five");
  h.run("<Down><A-b><Down>3<Enter>y");
  EXPECT_EQ(h.chain(), "one [_] two [ret] five");
  EXPECT_EQ(dir.read("!block.txt"), "three four\r\r\n");
  EXPECT_EQ(where(h), "five 0 Page 1  Line 2  Col 10");
}

// Marks scroll with the window: a screenful marked with Home Down twice
// leaves every row above the cursor's marked.
TEST_F(BlockTest, MarksScrollWithTheWindow) {
  show_text(test::numbered_lines(1, 60).c_str());
  h.run("<A-b><Home><Down><Home><Down>");
  EXPECT_EQ(h.ed.cursor.row, 19);
  for (int row = 0; row < 19; ++row) EXPECT_EQ(marks(row, 4), "###.") << row;
  EXPECT_EQ(marks(19, 4), "....");
}

TEST_F(BlockTest, MarksGoWhenTheCursorGoesBackUp) {
  show_text(test::numbered_lines(1, 60).c_str());
  h.run("<A-b><Home><Down><Home><Down><Home><Up>");
  EXPECT_EQ(h.ed.cursor.row, 0);
  for (int row = 0; row < 20; ++row) EXPECT_EQ(marks(row, 4), "....") << row;
  EXPECT_EQ(h.current(), "l21");
}

// Copying and deleting a large block take time in step with its size:
// 100 000 lines, as a walk from the head for each element would not finish.
TEST_F(BlockTest, ALargeBlockIsCopiedAndDeletedWhole) {
  std::string picture;
  for (int i = 0; i < 100000; ++i) picture += "word [_] more [ret] ";
  Harness big(64 << 20);
  big.load_chain(picture + "end");
  NodeRef anchor = big.ed.cursor.node;
  big.ed.cursor.node = big.ed.doc.end_mark;
  big.keys("<Enter>y");
  ASSERT_EQ(block_save(big.ed, anchor, 0), BlockSave::Saved);
  EXPECT_EQ(dir.read("!block.txt")->size(), 100000 * std::string("word more\r\r\n").size() + 5);
  ASSERT_TRUE(block_delete(big.ed, anchor, 0, false));
  EXPECT_EQ(big.chain(), "");
}

}  // namespace
}  // namespace quillora
