/*
 * Checks the chain of nodes that holds a document: how elements are inserted, joined, replaced and
 * deleted, and where the cursor stands afterwards. Each test makes its own Harness, starts from an
 * empty document or a loaded picture such as "one [_] two", calls the store's functions on h.ed,
 * and compares the chain read back as a picture. Free byte counts of the pool show that nodes and
 * texts are charged and given back exactly.
 */
#include "store/chain.hpp"

#include <gtest/gtest.h>

#include "editing/edit_line.hpp"
#include "support/harness.hpp"

namespace quillora {
namespace {

using test::Harness;

TEST(Chain, StartsAsHeadAndEndMark) {
  Harness h;
  EXPECT_EQ(h.chain(), "");
  EXPECT_EQ(next_node(h.ed, h.ed.doc.head), h.ed.doc.end_mark);
  EXPECT_EQ(prev_node(h.ed, h.ed.doc.end_mark), h.ed.doc.head);
  EXPECT_EQ(next_node(h.ed, h.ed.doc.end_mark), NoNode);
  EXPECT_EQ(h.ed.cursor.node, h.ed.doc.end_mark);
  EXPECT_TRUE(h.ed.EditLine.empty());
  // Head node, end mark node and its two text bytes.
  EXPECT_EQ(h.ed.doc.pool.free_bytes(), h.ed.doc.pool.capacity() - 26);
}

TEST(Chain, EmptyWordInsertsNothing) {
  Harness h;
  auto before = h.ed.doc.pool.free_bytes();
  EXPECT_EQ(insert_word(h.ed, h.ed.doc.head, ""), NoNode);
  EXPECT_FALSE(insert_word_at_cursor(h.ed, ""));
  EXPECT_EQ(h.chain(), "");
  EXPECT_EQ(h.ed.doc.pool.free_bytes(), before);
}

TEST(Chain, WordCostsNodeAndTextBytes) {
  Harness h;
  auto before = h.ed.doc.pool.free_bytes();
  insert_word(h.ed, h.ed.doc.head, "hello");
  // A node costs 12 bytes and a text its length plus one, so "hello" takes 12 + 6 = 18.
  EXPECT_EQ(h.ed.doc.pool.free_bytes(), before - 12 - 6);
}

TEST(Chain, LongWordIsCutTo135) {
  Harness h;
  insert_word(h.ed, h.ed.doc.head, std::string(200, 'x'));
  EXPECT_EQ(h.chain(), std::string(135, 'x'));
}

TEST(Chain, PiecesTypedAtTheEndJoinIntoOneWord) {
  Harness h;
  insert_word_at_cursor(h.ed, "ab");
  // The cursor is still on the end mark, so this piece extends the word before it. Two separate
  // words would read back as "ab cd".
  insert_word_at_cursor(h.ed, "cd");
  EXPECT_EQ(h.chain(), "abcd");
  EXPECT_EQ(h.ed.cursor.node, h.ed.doc.end_mark);
}

TEST(Chain, JoinThatWouldPassTheLongestWordKeepsTwoWords) {
  Harness h;
  insert_word_at_cursor(h.ed, std::string(130, 'a'));
  // Joined, the word would have 130 + 7 = 137 characters, two more than the 135 a word can hold,
  // so the second piece gets a node of its own and no letter is cut.
  insert_word_at_cursor(h.ed, "bcdefgh");
  EXPECT_EQ(h.chain(), std::string(130, 'a') + " bcdefgh");
}

TEST(Chain, SeparatorAtTheEndLeavesCursorOnEndMark) {
  Harness h;
  insert_word_at_cursor(h.ed, "word");
  insert_separator_at_cursor(h.ed, Blank);
  EXPECT_EQ(h.chain(), "word [_]");
  EXPECT_EQ(h.ed.cursor.node, h.ed.doc.end_mark);
  EXPECT_EQ(h.ed.cursor.offset, 0);
}

TEST(Chain, InsertInTheMiddleMakesTheNewNodeCurrent) {
  Harness h;
  h.load_chain("one [_] two");
  insert_separator_at_cursor(h.ed, TabMark);  // after "one"
  EXPECT_EQ(h.chain(), "one [tab] [_] two");
  // Away from the end the cursor moves onto the inserted element, whereas typing at the end leaves
  // it on the end mark.
  EXPECT_EQ(h.current(), "[tab]");
}

TEST(Chain, DeletingTheOnlyElementLeavesHeadAndEndLinked) {
  Harness h;
  h.load_chain("alone");
  remove_at_cursor(h.ed);
  EXPECT_EQ(h.chain(), "");
  // With no element left on either side the cursor falls back to the head, unlike in a new
  // document, where it starts on the end mark.
  EXPECT_EQ(h.ed.cursor.node, h.ed.doc.head);
  EXPECT_EQ(next_node(h.ed, h.ed.doc.head), h.ed.doc.end_mark);
  EXPECT_EQ(prev_node(h.ed, h.ed.doc.end_mark), h.ed.doc.head);
}

TEST(Chain, DeletingTheFirstElementMovesToWhatFollows) {
  Harness h;
  h.load_chain("one [_] two");
  remove_at_cursor(h.ed);
  EXPECT_EQ(h.current(), "[_]");
}

TEST(Chain, DeletingInTheMiddleMovesBack) {
  Harness h;
  h.load_chain("one [_] two");
  // Loading leaves the cursor on the first element, so one step puts it on the blank. The words on
  // both sides stay separate elements once the blank is gone.
  h.ed.cursor.node = next_node(h.ed, h.ed.cursor.node);
  remove_at_cursor(h.ed);
  EXPECT_EQ(h.chain(), "one two");
  EXPECT_EQ(h.current(), "one");
}

TEST(Chain, DeleteNeverRemovesHeadOrEnd) {
  Harness h;
  remove_element(h.ed, h.ed.doc.end_mark);
  remove_element(h.ed, h.ed.doc.head);
  EXPECT_EQ(next_node(h.ed, h.ed.doc.head), h.ed.doc.end_mark);
}

TEST(Chain, CommitReplacesTheCurrentWord) {
  Harness h;
  h.load_chain("one [_] two");
  h.ed.EditLine.assign("ONE");
  commit_edit_line(h.ed);
  EXPECT_EQ(h.chain(), "ONE [_] two");
  EXPECT_EQ(h.current(), "ONE");
}

TEST(Chain, CommitOnTheEndMarkStoresNothing) {
  Harness h;
  h.ed.EditLine.assign("lost");
  commit_edit_line(h.ed);
  EXPECT_EQ(h.chain(), "");
}

TEST(Chain, NewTextGivesBackTheOldOnesLengthPlusOne) {
  Harness h;
  h.load_chain("abcd");
  auto before = h.ed.doc.pool.free_bytes();
  set_word_text(h.ed, h.ed.cursor.node, "x");
  // The text "abcd" gives back 5 bytes and "x" takes 2, so 3 more are free. The node itself stays
  // in place.
  EXPECT_EQ(h.ed.doc.pool.free_bytes(), before + 5 - 2);
  EXPECT_EQ(node_text(h.ed, h.ed.cursor.node), "x");
}

TEST(Chain, LineInPageCountsBreaksAndRestartsAtPageEnds) {
  Harness h;
  std::string picture;
  for (int i = 1; i <= 53; ++i) picture += "w" + std::to_string(i) + " [ret] ";
  picture += "after [page] next";
  h.load_chain(picture);
  struct Case {
    int element;  // index from the first element
    int line;
  };
  const Case cases[] = {{0, 1}, {2, 2}, {1, 1}, {102, 52}, {104, 1}, {106, 2}, {107, 1}, {108, 1}};
  for (const Case& c : cases) {
    h.ed.cursor.node = next_node(h.ed, h.ed.doc.head);
    for (int i = 0; i < c.element; ++i) h.ed.cursor.node = next_node(h.ed, h.ed.cursor.node);
    EXPECT_EQ(line_in_page(h.ed), c.line) << "element " << c.element << " " << h.current();
  }
}

TEST(Chain, LineInPageOnTheEndMarkCountsTheBreaksBeforeIt) {
  Harness h;
  h.load_chain("a [ret] b [soft] c");
  h.ed.cursor.node = h.ed.doc.end_mark;
  // Two breaks, one hard and one soft, lie before the end mark: 1 + 2 = 3.
  EXPECT_EQ(line_in_page(h.ed), 3);
}

TEST(Chain, OutOfMemoryIsReportedAndNothingIsInserted) {
  Harness h(26 + 12 + 2);  // room for exactly one one-character word
  h.start_editing();
  test::OutOfMemorySeen seen(h.ed);
  EXPECT_TRUE(insert_word_at_cursor(h.ed, "a"));
  EXPECT_EQ(seen.count(), 0);
  h.keys("x");
  // The word took the last 14 bytes, so there is no room for a node. The failure must be reported
  // once and leave both chain and cursor as they were.
  EXPECT_FALSE(insert_separator_at_cursor(h.ed, Blank));
  EXPECT_EQ(seen.count(), 1);
  EXPECT_EQ(h.chain(), "a");
  EXPECT_EQ(h.ed.cursor.node, h.ed.doc.end_mark);
}

TEST(Chain, OutOfMemoryForTheTextLeavesNoTextlessNode) {
  Harness h(26 + 12 + 1);  // a node, but no text of two bytes
  h.start_editing();
  h.keys("x");
  EXPECT_FALSE(insert_separator_at_cursor(h.ed, Blank));
  EXPECT_EQ(h.chain(), "");
  // All 12 + 1 bytes are free again, so a node whose text could not be stored has not kept its 12.
  EXPECT_EQ(h.ed.doc.pool.free_bytes(), 13u);
}

TEST(Chain, GoToTopAndNewScreenLine) {
  Harness h;
  h.load_chain("a [ret] b");
  h.ed.cursor.row = 5;
  h.ed.cursor.col = 30;
  // A new row moves down one row and one line and puts the column back to 9, the left edge of the
  // text.
  h.ed.cursor.to_next_row();
  EXPECT_EQ(h.ed.cursor.row, 6);
  EXPECT_EQ(h.ed.cursor.col, 9);
  EXPECT_EQ(h.ed.cursor.line, 2);
  go_to_top(h.ed);
  EXPECT_EQ(h.current(), "a");
  EXPECT_EQ(h.ed.cursor.line, 1);
  EXPECT_EQ(h.ed.cursor.row, 0);
}

}  // namespace
}  // namespace quillora
