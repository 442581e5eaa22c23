#include "store/page_index.hpp"

#include <gtest/gtest.h>

#include <string>

#include "store/chain.hpp"
#include "support/harness.hpp"

namespace quillora {
namespace {

using test::Harness;

// The line of CurrentNode within its page, walking from the head of the
// document: a page ends at a page break or after LinesPerPage lines.
int line_by_walk(const Editor& ed, int lines_per_page) {
  NodeRef target = ed.CurrentNode;
  int count = 1;
  for (NodeRef n = ed.HeadNode; n != target && n != NoNode;) {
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
  for (NodeRef n = ed.HeadNode; n != NoNode; n = next_node(ed, n)) {
    ed.CurrentNode = n;
    int walked = line_by_walk(ed, lines_per_page);
    ASSERT_EQ(line_in_page(ed), walked) << what << ", element " << checked << " " << h.current();
    ++checked;
  }
}

TEST(PageIndex, CountsLinesAsAWalkFromTheHead) {
  for (int lines_per_page : {52, 3}) {
    Harness h;
    h.ed.page_index = PageIndex(lines_per_page);
    h.load_chain(mixed_document(1500));
    expect_every_line_as_walked(h, lines_per_page, "as loaded");

    // The chain changes: what was remembered goes.
    h.ed.CurrentNode = next_node(h.ed, next_node(h.ed, h.ed.HeadNode));
    insert_node(h.ed, HardReturn);
    expect_every_line_as_walked(h, lines_per_page, "after a return was added");
    for (int i = 0; i < 5; ++i) {
      h.ed.CurrentNode = next_node(h.ed, h.ed.HeadNode);
      delete_node(h.ed);
    }
    expect_every_line_as_walked(h, lines_per_page, "after the first elements went");
  }
}

}  // namespace
}  // namespace quillora
