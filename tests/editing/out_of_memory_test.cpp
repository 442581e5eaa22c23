// Editing in a pool too small for the document: every change is made whole
// or not at all, so the words already in the document stay.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "files/document_format.hpp"
#include "files/load_file.hpp"
#include "platform/disk.hpp"
#include "shell/main_loop.hpp"
#include "store/chain.hpp"
#include "store/document_check.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::TempDir;

std::string saved(Harness& h, TempDir& dir) {
  TextWriter file = h.disk.open_writer(h.disk.resolve("OUT.TXT"));
  EXPECT_EQ(write_document(h.ed, file), WriteFailure::None);
  EXPECT_TRUE(file.finish());
  return dir.read("OUT.TXT").value_or("");
}

// Typed letters may be refused for want of memory, and blanks and breaks
// may move; every other byte of the document stays, in its order.
void expect_text_kept(const std::string& before, const std::string& after, const char* keys) {
  auto is_gap = [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; };
  std::size_t j = 0;
  for (char c : before) {
    if (is_gap(c)) continue;
    while (j < after.size() && after[j] != c) ++j;
    ASSERT_LT(j, after.size()) << keys << ": lost '" << c << "'\n" << after.substr(0, 300);
    ++j;
  }
}

TEST(OutOfMemory, EditsNeverLoseTheDocumentsWords) {
  std::string line = "alpha beta gamma delta epsilon zeta eta theta\r\n", file;
  for (int i = 0; i < 80; ++i) file += line;
  const char* scripts[] = {
      "R<A-r>e<Space>",
      "R<A-r>e<Space>xx<Right><Del>",
      "<Right><Right>xyz<Space>q<Enter><Tab>",
      "<Down><End>abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz<Esc><A-r><Esc>",
      "<C-Right>" "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdef<Left><Esc>",
      "<Right><Right>xyzxyzxyz<A-r><Esc>",               // a word ended by a command
      "<Ins> <Right><Right> <Esc><Esc>",                  // replacing: blanks split words
      "<Ins><C-Right><Left>x<Esc><Esc>",                 // a letter over a blank joins two
      "<Ins><End>abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz<Esc><Esc>",
      "<Down><Right><Right><A-n><Esc>",                   // a new page inside a word
  };
  for (std::size_t pool : {std::size_t{4096}, std::size_t{2048}}) {
    for (const char* keys : scripts) {
      TempDir dir;
      dir.write("F.TXT", file);
      Harness h(pool);
      h.start_editing();
      h.ed.DocumentName.assign("F.TXT");
      h.keys("<Esc>");  // the load's out-of-memory message
      load_file(h.ed, LoadMode::StartUp);
      std::string before = saved(h, dir);
      SCOPED_TRACE(keys);
      h.run(keys);  // each script ends where no message waits for a key
      EXPECT_EQ(check_document(h.ed), "");
      expect_text_kept(before, saved(h, dir), keys);
    }
  }
}

// Del on the blank between two words, or Backspace at the second one,
// joins them. With no room for the joined text both words stay, side by
// side, which is the same text (the window shows them cut at the margin).
TEST(OutOfMemory, AJoinWithoutRoomKeepsBothWords) {
  const std::string first(60, 'a'), second(60, 'b');
  struct Case {
    int element, col;
    const char* keys;
  } cases[] = {{1, 69, "<Del>"}, {2, 70, "<BS>"}};
  for (const Case& c : cases) {
    Harness h(4096);
    h.start_editing();
    h.load_chain(first + " [_] " + second);
    // The rest of the pool is taken, and given back only after the keys.
    std::vector<std::pair<PoolRef, std::size_t>> taken;
    for (std::size_t size = 256; size > 0; size /= 2) {
      for (PoolRef b; (b = h.ed.pool.allocate(size)) != NoBlock;) taken.emplace_back(b, size);
    }
    h.put_cursor(c.element, 0, c.col);
    h.keys(std::string(c.keys) + "<Esc><Esc><Esc>");
    try {
      while (main_loop_turn(h.ed)) {
      }
    } catch (const RunEnded&) {
    }
    for (auto [block, size] : taken) h.ed.pool.release(block, size);
    EXPECT_EQ(h.chain(), first + " [cut] " + second) << c.keys;
    h.check_store();
  }
}

// A blank or a tab that cannot be stored leaves the cursor where the
// editing began, on the word's first letter, not a column past it.
TEST(OutOfMemory, RefusedSeparatorLeavesTheCursorOnTheWord) {
  std::string file;
  for (int i = 0; i < 80; ++i) file += "alpha beta gamma delta epsilon zeta eta theta\r\n";
  for (const char* key : {"<Space>", "<Tab>"}) {
    TempDir dir;
    dir.write("F.TXT", file);
    Harness h(4096);
    h.start_editing();
    h.ed.DocumentName.assign("F.TXT");
    h.keys("<Esc>");
    load_file(h.ed, LoadMode::StartUp);
    SCOPED_TRACE(key);
    h.run(std::string("<Down>") + key + "<Esc>");
    EXPECT_EQ(node_text(h.ed, h.ed.CurrentNode), "alpha");
    EXPECT_EQ(h.ed.WordOffset, 0);
    EXPECT_EQ(h.ed.CursorCol, h.ed.LeftMargin);
    EXPECT_EQ(check_document(h.ed), "");
  }
}

}  // namespace
}  // namespace quillora
