#include "layout/line_reflow.hpp"

#include <gtest/gtest.h>

#include <string>

#include "display/render_line.hpp"
#include "print/printed_line.hpp"
#include "store/chain.hpp"
#include "support/harness.hpp"

namespace quillora {
namespace {

using test::Harness;

// The ten-letter word starts at column 68 and would end at column 78.
const std::string PastTheMargin =
    std::string(28, 'a') + " [_] " + std::string(28, 'b') + " [_] [_] abcdefghij";

// The cursor's line re-flowed as each caller does it: drawn in the window,
// printed, or quietly for a search.
void reflow_line(Harness& h, ReflowMode mode) {
  switch (mode) {
    case ReflowMode::Shown: render_line(h.ed); break;
    case ReflowMode::Printed: lay_out_printed_line(h.ed); break;
    case ReflowMode::Quiet: reflow_quietly(h.ed); break;
  }
}

// Every change a re-flow makes is whole or none: with fewer free bytes than
// it needs, the chain stays exactly as it was (the line runs long, or ends
// at the break it has), and never loses or joins a word. Breaking a line at
// a blank and joining across a soft break take no memory at all.
TEST(LineReflow, ChangesWithoutRoomLeaveTheChainAsItWas) {
  const std::string a28(28, 'a'), a57(57, 'a'), b29(29, 'b'), w60(60, 'w'), w70(70, 'w'),
      w135(135, 'w');
  const std::string long_line = a28 + " [_] " + b29;
  struct Case {
    std::string picture;
    std::size_t needs;  // free bytes the change takes
    std::string changed;
    std::string row_without_room;  // row 0 as shown, when not empty
  } cases[] = {
      {long_line + " [_] tail", 0, long_line + " [soft] tail", ""},
      {long_line + " [_] [_] [_] tail", 0, long_line + " [soft] [_] tail", ""},
      {"short [soft] next", 0, "short [_] next", ""},
      {"short [soft] [hyph] next", 0, "short [_] next", ""},
      {"piece [cut] rest", 0, "piece rest", ""},
      // A node and the shared byte of its break.
      {long_line + " [tab] tail", 14, long_line + " [soft] [tab] tail",
       "         " + a28 + " " + b29 + "  tail"},
      {w60 + " xyzwvu", 14, w60 + " [cut] xyzwvu", "         " + w60 + "xyzwvu"},
      // The joined text.
      {"hyph [hyph] enated [_] rest", 11, "hyphenated [_] rest", "         hyph-"},
      // A cut at the margin: two nodes, the cut's byte and both parts.
      {w135, 12 + 2 + 12 + 71 + 66, std::string(65, 'w') + " [cut] " + std::string(70, 'w'),
       "         " + std::string(65, 'w')},
      // A cut before a piece that starts at the margin.
      {a57 + " [tab] [tab] " + w70, 14, a57 + " [tab] [tab] [cut] " + w70, ""},
  };
  for (const Case& c : cases) {
    for (ReflowMode mode : {ReflowMode::Shown, ReflowMode::Printed, ReflowMode::Quiet}) {
      std::size_t lacking = c.needs == 0 ? 0 : c.needs - 1;
      for (std::size_t leave : {std::size_t{0}, lacking, c.needs, c.needs + 1}) {
        SCOPED_TRACE(c.picture + ", mode " + std::to_string(static_cast<int>(mode)) + ", " +
                     std::to_string(leave) + " bytes free");
        Harness h(8192);
        h.start_editing();
        h.load_chain(c.picture);
        h.keys("<Esc><Esc><Esc><Esc><Esc><Esc>");  // messages and the hyphen prompt
        test::PoolTaken full(h.ed, leave);
        reflow_line(h, mode);
        bool room = leave >= c.needs;
        EXPECT_EQ(h.chain(), room ? c.changed : c.picture);
        if (!room && mode == ReflowMode::Shown && !c.row_without_room.empty()) {
          EXPECT_EQ(h.row(0), c.row_without_room);
        }
      }
    }
  }
}

// A word past the margin that can't be split for want of memory moves to
// the next line whole where the blank before it can become the line's
// break, which takes no memory. Without such a blank the chain stays as it
// is: the window shows the line cut at the margin, and a printed line runs
// on to the break it has, so that printing goes on after it.
TEST(LineReflow, WordThatCantBeSplitKeepsItsLineWhole) {
  const std::string a28(28, 'a'), b28(28, 'b'), w70(70, 'w');
  struct Case {
    std::string picture, chain, row, printed, printed_to;
  } cases[] = {
      {a28 + " [_] " + b28 + " [_] [_] abcdefghij [_] next",
       a28 + " [_] " + b28 + " [_] [soft] abcdefghij [_] next", "         " + a28 + " " + b28,
       "         " + a28 + " " + b28 + " ", "[soft]"},
      {w70 + " [_] next [ret] more", w70 + " [_] next [ret] more",
       "         " + std::string(65, 'w'), "         " + w70 + " next", "[ret]"},
  };
  for (const Case& c : cases) {
    for (ReflowMode mode : {ReflowMode::Shown, ReflowMode::Printed}) {
      SCOPED_TRACE(c.picture + (mode == ReflowMode::Shown ? ", shown" : ", printed"));
      Harness h(8192);
      h.start_editing();
      h.load_chain(c.picture);
      h.keys("<Esc><Esc><Esc><Esc><Esc><Esc>");
      test::PoolTaken full(h.ed);
      reflow_line(h, mode);
      EXPECT_EQ(h.chain(), c.chain);
      if (mode == ReflowMode::Shown) {
        EXPECT_EQ(h.row(0), c.row);
      } else {
        EXPECT_EQ(h.ed.WorkLine.str(), c.printed);
        EXPECT_EQ(h.current(), c.printed_to);
      }
    }
  }
}

TEST(LineReflow, QuietModeLeavesAnOverlongWordAlone) {
  Harness h;
  h.start_editing();
  h.load_chain(PastTheMargin);
  reflow_quietly(h.ed);
  EXPECT_TRUE(h.platform.sounds().empty());
  EXPECT_EQ(h.row(0), "");
}

// The re-flow only reports a word that needs a hyphen: nothing is drawn,
// rung or changed until the answer, and the split follows the answer. The
// cursor goes back to its element, or onto the new break when the word was
// its own.
TEST(LineReflow, WordPastTheMarginWaitsForTheAnswer) {
  const std::string a28(28, 'a'), b28(28, 'b');
  struct Case {
    int element, offset, col;
    ReflowEnd end;
    std::string current;
  } cases[] = {
      {0, 0, 9, ReflowEnd::WordSplit, a28},
      {5, 3, 71, ReflowEnd::CursorOnSplit, "[hyph]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    Harness h;
    h.start_editing();
    h.load_chain(PastTheMargin);
    h.put_cursor(c.element, c.offset, c.col);
    LineReflow flow(h.ed, ReflowMode::Shown);
    ASSERT_EQ(flow.run(), ReflowEnd::NeedsHyphen);
    EXPECT_EQ(flow.hyphen_request().word, "abcdefghij");
    EXPECT_EQ(flow.hyphen_request().end_col, 78);
    EXPECT_EQ(flow.row(), "         " + a28 + " " + b28 + "  abcdef");  // to the right margin
    EXPECT_EQ(h.chain(), PastTheMargin);
    EXPECT_EQ(h.row(0), "");
    EXPECT_TRUE(h.platform.sounds().empty());

    flow.split_word(4);
    EXPECT_EQ(flow.run(), c.end);
    EXPECT_EQ(h.chain(), a28 + " [_] " + b28 + " [_] [_] abcd [hyph] efghij");
    EXPECT_EQ(h.current(), c.current);
    EXPECT_EQ(h.row(0), "");
  }
}

// A word no line can hold is cut at the right margin by every re-flow. A
// quiet one lets the cursor follow its character onto the next line, where
// a search counts it; the window keeps the cursor on the line it shows.
TEST(LineReflow, CutAtTheMarginMovesTheCursorOnlyWhenQuiet) {
  struct Case {
    ReflowMode mode;
    std::string current;
    int offset;
  } cases[] = {
      {ReflowMode::Quiet, std::string(72, 'w'), 37},
      {ReflowMode::Shown, std::string(63, 'w'), 62},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Harness h;
    h.start_editing();
    h.load_chain("x [_] " + std::string(135, 'w'));
    h.put_cursor(2, 100, 111);  // on the 101st w
    reflow_line(h, c.mode);
    EXPECT_EQ(h.chain(), "x [_] " + std::string(63, 'w') + " [cut] " + std::string(72, 'w'));
    EXPECT_EQ(h.current(), c.current);
    EXPECT_EQ(h.ed.cursor.offset, c.offset);
  }
}

}  // namespace
}  // namespace quillora
