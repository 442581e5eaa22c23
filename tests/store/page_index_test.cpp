#include "store/page_index.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "store/chain.hpp"
#include "support/harness.hpp"

namespace quillora {
namespace {

using test::Harness;

// The line of cursor.node within its page, walking from the head of the
// document: a page ends at a page break or after LinesPerPage lines.
int line_by_walk(const Editor& ed, int lines_per_page) {
  NodeRef target = ed.cursor.node;
  int count = 1;
  for (NodeRef n = ed.doc.head; n != target && n != NoNode;) {
    n = next_node(ed, n);
    if (n == NoNode) break;
    if (n != target && is_line_break(ed, n)) ++count;
    if (is_page_break(ed, n) || count > lines_per_page) count = 1;
  }
  return count;
}

// A few thousand elements with every kind of break in an irregular order;
// page breaks are rare, so most pages end after their last line.
std::string mixed_document(int elements) {
  const char* pieces[] = {"w", "[_]", "[ret]", "[soft]", "[_]", "w", "[hyph]", "[tab]"};
  std::string out;
  unsigned seed = 7;
  for (int i = 0; i < elements; ++i) {
    seed = seed * 1103515245u + 12345u;
    unsigned pick = (seed >> 16) % 800;
    out += pick == 0 ? "[page]" : pieces[pick % 8];
    out += ' ';
  }
  return out;
}

void expect_every_line_as_walked(Harness& h, int lines_per_page, const char* what) {
  Editor& ed = h.ed;
  int checked = 0;
  for (NodeRef n = ed.doc.head; n != NoNode; n = next_node(ed, n)) {
    ed.cursor.node = n;
    int walked = line_by_walk(ed, lines_per_page);
    ASSERT_EQ(line_in_page(ed), walked) << what << ", element " << checked << " " << h.current();
    ++checked;
  }
}

TEST(PageIndex, CountsLinesAsAWalkFromTheHead) {
  for (int lines_per_page : {52, 3}) {
    Harness h;
    h.ed.doc.page_index = PageIndex(lines_per_page);
    h.load_chain(mixed_document(1500));
    expect_every_line_as_walked(h, lines_per_page, "as loaded");

    // The chain changes: the counts follow.
    h.ed.cursor.node = next_node(h.ed, next_node(h.ed, h.ed.doc.head));
    insert_separator_at_cursor(h.ed, HardReturn);
    expect_every_line_as_walked(h, lines_per_page, "after a return was added");
    for (int i = 0; i < 5; ++i) remove_element(h.ed, next_node(h.ed, h.ed.doc.head));
    expect_every_line_as_walked(h, lines_per_page, "after the first elements went");
  }
}

// The walk down the lines from `from` to the end, one break at a time, as
// the jump to the document's end counts: a page break starts the next page
// at line 1; a line past a full page is line 1 of the next page, counted
// one line later.
LinePlace place_by_steps(const Editor& ed, NodeRef from, LinePlace at, int lines_per_page) {
  for (NodeRef n = from; n != NoNode; n = next_node(ed, n)) {
    if (is_page_break(ed, n)) {
      at = {1, at.page + 1};
    } else if (is_line_break(ed, n)) {
      if (at.line > lines_per_page) at = {1, at.page + 1};
      at.line += 1;
    }
  }
  return at;
}

std::vector<NodeRef> chain_nodes(const Editor& ed) {
  std::vector<NodeRef> nodes;
  for (NodeRef n = ed.doc.head; n != NoNode; n = next_node(ed, n)) nodes.push_back(n);
  return nodes;
}

// Edits of every kind through the store's own operations, among them the
// long runs of a load and of a block deletion: after each the index holds
// what a count made afresh holds, and its answers are those of a walk.
class RandomEdits {
 public:
  RandomEdits(Harness& h, int lines_per_page, unsigned seed)
      : h_(h), ed_(h.ed), lines_per_page_(lines_per_page), random_(seed) {}

  void step() {
    std::vector<NodeRef> nodes = chain_nodes(ed_);
    NodeRef at = nodes[pick(nodes.size())];
    switch (pick(8)) {
      case 0: insert_run(at, 200 + pick(600)); break;
      case 1: delete_run(at, 200 + pick(600)); break;
      case 2: change_kind(at); break;
      case 3:
      case 4:
        ed_.cursor.node = at;
        remove_at_cursor(ed_);
        break;
      default: insert_one(at); break;
    }
  }

  // An edit a few nodes past the one before, as a re-flow or a replacement
  // going down the document makes them; past the end it starts again at the
  // head.
  void step_down() {
    NodeRef at = last_ == NoNode || is_end_mark(ed_, last_) ? ed_.doc.head : last_;
    for (std::size_t i = pick(40); i > 0; --i) {
      at = next_node(ed_, at);
      if (is_end_mark(ed_, at)) at = ed_.doc.head;
    }
    switch (pick(5)) {
      case 0:
        change_kind(at);
        ed_.cursor.node = at;
        break;
      case 1:
        ed_.cursor.node = at;
        remove_at_cursor(ed_);
        break;
      default: insert_one(at); break;
    }
    last_ = ed_.cursor.node;
  }

  void expect_as_walked(const std::string& what) {
    ASSERT_EQ(ed_.doc.page_index.check(ed_), "") << what;
    std::vector<NodeRef> nodes = chain_nodes(ed_);
    for (int i = 0; i < 8; ++i) {
      ed_.cursor.node = nodes[pick(nodes.size())];
      ASSERT_EQ(line_in_page(ed_), line_by_walk(ed_, lines_per_page_)) << what << " " << h_.current();
      LinePlace at{static_cast<int>(pick(60)) - 3, 1 + static_cast<int>(pick(5))};
      LinePlace got = ed_.doc.page_index.place_after_breaks(ed_, ed_.cursor.node, at);
      LinePlace want = place_by_steps(ed_, ed_.cursor.node, at, lines_per_page_);
      ASSERT_EQ(got.line, want.line) << what << " from line " << at.line;
      ASSERT_EQ(got.page, want.page) << what << " from line " << at.line;
    }
  }

 private:
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

  int random_kind() {
    const int kinds[] = {Word, Word, Word, Blank, TabMark, HardReturn, SoftBreak, HyphenBreak, WordCut, PageBreak};
    int kind = kinds[pick(std::size(kinds))];
    // Page breaks are rare, as in real documents, but come in clusters too.
    if (kind == PageBreak && pick(3) != 0) kind = HardReturn;
    return kind;
  }

  // At the cursor, as typing puts elements in.
  void insert(int kind, std::string_view word) {
    if (kind == Word) {
      insert_word_at_cursor(ed_, word);
    } else {
      insert_separator_at_cursor(ed_, kind);
    }
  }

  void insert_one(NodeRef at) {
    ed_.cursor.node = at;
    insert(random_kind(), "w");
  }

  void insert_run(NodeRef at, std::size_t count) {
    ed_.cursor.node = at;
    for (std::size_t i = 0; i < count; ++i) insert(random_kind(), i % 2 ? "x" : "y");
  }

  // As a block is deleted: each element in turn from the first on.
  void delete_run(NodeRef n, std::size_t count) {
    if (is_head(ed_, n)) n = next_node(ed_, n);
    for (std::size_t i = 0; i < count && !is_end_mark(ed_, n); ++i) {
      NodeRef next = next_node(ed_, n);
      remove_and_go_to(ed_, n, next);
      n = next;
    }
  }

  // A word becomes a break, or a break a word.
  void change_kind(NodeRef n) {
    if (is_head(ed_, n) || is_end_mark(ed_, n)) return;
    const char* texts[] = {"\x0C", "\x0D", "\xF9", "z"};
    set_word_text(ed_, n, is_word(ed_, n) ? texts[pick(3)] : texts[3]);
  }

  Harness& h_;
  Editor& ed_;
  int lines_per_page_;
  std::mt19937 random_;
  NodeRef last_ = NoNode;
};

TEST(PageIndex, FollowsEveryEditAsACountMadeAfresh) {
  for (int lines_per_page : {52, 3}) {
    for (unsigned seed : {1u, 2u, 3u}) {
      Harness h;
      h.ed.doc.page_index = PageIndex(lines_per_page);
      h.load_chain(mixed_document(3000));
      line_in_page(h.ed);  // counted once; from here on kept up to date
      RandomEdits edits(h, lines_per_page, seed);
      for (int i = 0; i < 150; ++i) {
        edits.step();
        std::string what = "seed " + std::to_string(seed) + ", edit " + std::to_string(i);
        edits.expect_as_walked(what);
        if (HasFatalFailure()) return;
      }
      expect_every_line_as_walked(h, lines_per_page, "after the edits");
    }
  }
}

// Most edits fall a little further down than the one before, some
// anywhere: the index follows both.
TEST(PageIndex, FollowsEditsGoingDownTheDocument) {
  for (int lines_per_page : {52, 3}) {
    for (unsigned seed : {4u, 5u}) {
      Harness h;
      h.ed.doc.page_index = PageIndex(lines_per_page);
      h.load_chain(mixed_document(3000));
      line_in_page(h.ed);
      RandomEdits edits(h, lines_per_page, seed);
      for (int i = 0; i < 400; ++i) {
        if (i % 50 == 49) {
          edits.step();
        } else {
          edits.step_down();
        }
        edits.expect_as_walked("seed " + std::to_string(seed) + ", edit " + std::to_string(i));
        if (HasFatalFailure()) return;
      }
    }
  }
}

}  // namespace
}  // namespace quillora
