/*
 * Checks that check_document accepts sound documents and names the fault in damaged ones. An empty
 * report means sound. The damage is done by writing into the pool's bytes or the cursor directly,
 * because the store's own operations would keep the links, byte counts and page index in step.
 */
#include "store/document_check.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "store/chain.hpp"
#include "support/harness.hpp"

namespace quillora {
namespace {

using test::Harness;

// Overwrites only the link at byte 8 of the node, which leads back. The link at byte 4 leads
// forward and keeps its value, so the two directions disagree.
void set_prev(Editor& ed, NodeRef n, NodeRef value) {
  std::memcpy(ed.doc.pool.data(n) + 8, &value, sizeof value);
}

TEST(DocumentCheck, SoundDocumentPasses) {
  Harness h;
  h.load_chain("one [_] two [ret] three");
  EXPECT_EQ(check_document(h.ed), "");
  h.ed.cursor.node = h.ed.doc.end_mark;
  EXPECT_EQ(check_document(h.ed), "");
}

// Each row breaks one invariant of a sound document and names what the
// check must report.
TEST(DocumentCheck, ReportsEachBrokenInvariant) {
  struct Case {
    const char* broken;
    void (*breaks)(Editor&);
    const char* report;
  };
  // The cursor starts on "one", which has three characters, so offset 4 lies outside it.
  const Case cases[] = {
      {"previous link", [](Editor& ed) { set_prev(ed, ed.doc.end_mark, ed.doc.head); },
       "previous link does not lead back"},
      {"leaked bytes", [](Editor& ed) { ed.doc.pool.allocate(5); }, "pool has"},
      {"cursor offset", [](Editor& ed) { ed.cursor.offset = 4; }, "outside its element"},
      {"cursor off the chain", [](Editor& ed) { ed.cursor.node = ed.doc.pool.allocate(NodeBytes); },
       "cursor is on no node"},
      {"empty word",
       [](Editor& ed) { ed.doc.pool.data(text_block(ed, next_node(ed, ed.doc.head)))[0] = 0; },
       "empty text"},
      {"cut chain",
       [](Editor& ed) {
         NodeRef first = next_node(ed, ed.doc.head);
         std::memset(ed.doc.pool.data(first) + 4, 0, 4);
       },
       "chain ends without the end mark"},
      {"loop",
       [](Editor& ed) {
         NodeRef first = next_node(ed, ed.doc.head);
         std::memcpy(ed.doc.pool.data(first) + 4, &first, 4);
       },
       "loop"},
      {"break made behind the store's back",
       [](Editor& ed) {
         NodeRef blank = next_node(ed, next_node(ed, ed.doc.head));
         ed.doc.pool.data(text_block(ed, blank))[0] = HardReturnChar;
       },
       "page index"},
  };
  for (const Case& c : cases) {
    // The damage stays in the pool, so each row needs a fresh document.
    Harness h;
    h.load_chain("one [_] two");
    c.breaks(h.ed);
    // One fault can cause several reports, so the expected text need only occur somewhere among
    // them.
    EXPECT_NE(check_document(h.ed).find(c.report), std::string::npos) << c.broken;
  }
}

}  // namespace
}  // namespace quillora
