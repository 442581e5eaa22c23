#include "store/chain_changes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "store/chain.hpp"
#include "store/document_check.hpp"
#include "support/harness.hpp"

namespace quillora {
namespace {

using test::Harness;

// Element n of the chain, 0 being the first after the head.
NodeRef element(const Editor& ed, int n) {
  NodeRef e = next_node(ed, ed.doc.head);
  for (; n > 0; --n) e = next_node(ed, e);
  return e;
}

// Each change takes the place it changes as an argument: the cursor stays
// where it was, and the store (links, pool accounts, line counts) is whole
// after it.
TEST(ChainChanges, ChangeWhatTheyAreGivenAndLeaveTheCursor) {
  struct Case {
    const char* what;
    std::function<void(Editor&)> change;
    const char* chain;
  } cases[] = {
      {"a word after the head", [](Editor& ed) { insert_word(ed, ed.doc.head, "new"); },
       "new one [_] two [ret] three"},
      {"a return after a word",
       [](Editor& ed) { insert_separator(ed, element(ed, 2), HardReturn); },
       "one [_] two [ret] [ret] three"},
      {"a page break before the end mark",
       [](Editor& ed) { insert_separator(ed, element(ed, 4), PageBreak); },
       "one [_] two [ret] three [page]"},
      {"a return removed", [](Editor& ed) { remove_element(ed, element(ed, 3)); },
       "one [_] two three"},
      {"the first element removed", [](Editor& ed) { remove_element(ed, element(ed, 0)); },
       "[_] two [ret] three"},
      {"a new text", [](Editor& ed) { set_word_text(ed, element(ed, 4), "THREE"); },
       "one [_] two [ret] THREE"},
      {"a blank made a line's end",
       [](Editor& ed) { change_separator(ed, element(ed, 1), SoftBreak); },
       "one [soft] two [ret] three"},
      {"two words joined",
       [](Editor& ed) {
         remove_element(ed, element(ed, 1));
         join_words(ed, element(ed, 0), element(ed, 1));
       },
       "onetwo [ret] three"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.load_chain("one [_] two [ret] three");
    h.put_cursor(4, 1, 10, 1, 2);  // in "three"
    NodeRef cursor = h.ed.cursor.node;
    line_in_page(h.ed);  // counted once; from here on kept up to date
    c.change(h.ed);
    EXPECT_EQ(h.chain(), c.chain) << c.what;
    EXPECT_EQ(h.ed.cursor.node, cursor) << c.what;
    EXPECT_EQ(h.ed.cursor.offset, 1) << c.what;
    EXPECT_EQ(check_document(h.ed), "") << c.what;
  }
}

// A Word that is one break's byte is text, marked so; the mark goes with the
// text or the node, and never stays on a node that reuses the place.
TEST(ChainChanges, OneByteWordsStayTextAndTheirMarksGoWithThem) {
  Harness h;
  h.load_chain("a [ret] b");
  line_in_page(h.ed);
  NodeRef literal = insert_word(h.ed, element(h.ed, 0), "\x0D");
  EXPECT_EQ(element_kind(h.ed, literal), Word);
  EXPECT_EQ(check_document(h.ed), "");

  // The word grows past one byte and is cut back to a break's byte.
  set_word_text(h.ed, literal, "\x0D\x0D");
  set_word_text(h.ed, literal, "\xF9");
  EXPECT_EQ(element_kind(h.ed, literal), Word);

  // Its node goes, and the next node takes its place in the pool: a break.
  remove_element(h.ed, literal);
  NodeRef soft = insert_separator(h.ed, element(h.ed, 0), SoftBreak);
  EXPECT_EQ(soft, literal);
  EXPECT_EQ(element_kind(h.ed, soft), SoftBreak);
  EXPECT_EQ(h.chain(), "a [soft] [ret] b");
  EXPECT_EQ(check_document(h.ed), "");
}

// A place remembered in a node that goes moves on to the start of the next;
// one in a word joined to the word before follows its characters.
TEST(ChainChanges, RememberedPlacesFollowRemovalsAndJoins) {
  Harness h;
  h.load_chain("ab [_] cd [_] ef");
  NodeRef place = element(h.ed, 2);
  int offset = 1;
  NodeWatch watch(h.ed, place, &offset);
  remove_element(h.ed, element(h.ed, 1));
  EXPECT_EQ(place, element(h.ed, 1));  // "cd" stays
  ASSERT_TRUE(join_words(h.ed, element(h.ed, 0), element(h.ed, 1)));
  EXPECT_EQ(place, element(h.ed, 0));
  EXPECT_EQ(offset, 3);  // the "d" of "abcd"
  remove_element(h.ed, place);
  EXPECT_EQ(place, element(h.ed, 0));  // the blank after it
  EXPECT_EQ(offset, 0);
}

// Without memory a change leaves the chain, the pool and the line counts as
// they were, tells the user once, and says so in its result.
TEST(ChainChanges, OutOfMemoryLeavesTheChainAsItWas) {
  struct Case {
    const char* what;
    const char* chain;
    std::function<bool(Editor&)> change;
  } cases[] = {
      {"insert_word", "ab [ret] cd",
       [](Editor& ed) { return insert_word(ed, ed.doc.head, "new") != NoNode; }},
      {"insert_separator", "ab [ret] cd",
       [](Editor& ed) { return insert_separator(ed, element(ed, 0), HardReturn) != NoNode; }},
      {"set_word_text", "ab [ret] cd",
       [](Editor& ed) { return set_word_text(ed, element(ed, 0), "longer"); }},
      {"join_words", "ab [ret] cd x",
       [](Editor& ed) { return join_words(ed, element(ed, 2), element(ed, 3)); }},
      {"insert_word_at_cursor", "ab [ret] cd",
       [](Editor& ed) { return insert_word_at_cursor(ed, "new"); }},
      {"a word joining the one before the end mark", "ab [ret] cd",
       [](Editor& ed) {
         ed.cursor.node = ed.doc.end_mark;
         return insert_word_at_cursor(ed, "s");
       }},
  };
  for (const Case& c : cases) {
    Harness h;
    h.start_editing();
    h.load_chain(c.chain);
    line_in_page(h.ed);
    {
      test::PoolTaken full(h.ed);
      std::size_t free = h.ed.doc.pool.free_bytes();
      test::OutOfMemorySeen seen(h.ed);
      h.keys("x");  // the key that the message waits for
      bool changed = c.change(h.ed);
      EXPECT_FALSE(changed) << c.what;
      EXPECT_EQ(seen.count(), 1) << c.what;
      EXPECT_EQ(h.chain(), c.chain) << c.what;
      EXPECT_EQ(h.ed.doc.pool.free_bytes(), free) << c.what;
    }
    EXPECT_EQ(check_document(h.ed), "") << c.what;
  }
}

// Words too long together stay two, which needs no memory and tells nothing.
TEST(ChainChanges, WordsTooLongForOneStayApart) {
  Harness h;
  h.load_chain(std::string(100, 'a') + " " + std::string(36, 'b'));
  test::OutOfMemorySeen seen(h.ed);
  EXPECT_FALSE(join_words(h.ed, element(h.ed, 0), element(h.ed, 1)));
  EXPECT_EQ(h.chain(), std::string(100, 'a') + " " + std::string(36, 'b'));
  EXPECT_EQ(seen.count(), 0);
}

}  // namespace
}  // namespace quillora
