// Editing in a pool too small for the document: every change is made whole
// or not at all, so the words already in the document stay.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/document_format.hpp"
#include "files/load_file.hpp"
#include "platform/disk.hpp"
#include "shell/main_loop.hpp"
#include "store/chain.hpp"
#include "store/document_check.hpp"
#include "support/harness.hpp"
#include "support/saved_words.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::TempDir;

// The document as a save writes it, kept in memory: the tests save it many
// times, and a file on disk is synced each time.
std::string saved_in_memory(const Editor& ed) {
  int fd = ::memfd_create("saved", 0);
  TextWriter file(::dup(fd), "");
  EXPECT_EQ(write_document(ed, file), WriteFailure::None);
  EXPECT_TRUE(file.finish());
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()))) > 0;) {
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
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

// Lines of about 300 characters, words of one to ten letters by a fixed
// recipe, for the window to wrap.
std::string long_lines_of_words(int lines) {
  std::string out;
  std::uint32_t seed = 7;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFFu;
  };
  for (int l = 0; l < lines; ++l) {
    std::string line;
    while (line.size() < 300) {
      if (!line.empty()) line += ' ';
      for (std::uint32_t n = 1 + next() % 10; n > 0; --n) line += static_cast<char>('a' + next() % 26);
    }
    out += line + "\r\n";
  }
  return out;
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

// Saved, the document holds the start of the file: every word it holds
// is the file's, in order, none lost or joined to the next (the last may
// be cut short where the load stopped).
void expect_start_of(const std::string& file, const std::string& saved) {
  std::string words = test::words_and_returns(saved);
  EXPECT_FALSE(words.empty());
  EXPECT_TRUE(test::words_and_returns(file).starts_with(words)) << words;
}

// The pool loads what of F.TXT it holds, and the window is drawn as after
// any load (messages and hyphen prompts answered with Esc).
void load_into_pool(Harness& h) {
  h.start_editing();
  h.ed.DocumentName.assign("F.TXT");
  std::string escapes;
  for (int i = 0; i < 200; ++i) escapes += "<Esc>";
  h.keys(escapes);
  load_file(h.ed, LoadMode::StartUp);
}

// Loads `file` into every pool from `short_by` bytes short of what the
// whole file takes (loaded and drawn) up to that, the window drawn as after
// any load, and checks the editor each leaves.
template <typename Check>
void load_at_the_edge(const std::string& file, std::size_t short_by, Check check) {
  TempDir dir;
  dir.write("F.TXT", file);
  std::size_t whole;
  {
    Harness h(1 << 20);
    load_into_pool(h);
    whole = h.ed.doc.pool.capacity() - h.ed.doc.pool.free_bytes();
  }
  for (std::size_t pool = whole - short_by; pool <= whole; ++pool) {
    SCOPED_TRACE("pool " + std::to_string(pool));
    Harness h(pool);
    load_into_pool(h);
    check(h);
    EXPECT_EQ(check_document(h.ed), "");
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
      std::string before = saved_in_memory(h.ed);
      SCOPED_TRACE(keys);
      h.run(keys);  // each script ends where no message waits for a key
      EXPECT_EQ(check_document(h.ed), "");
      expect_text_kept(before, saved_in_memory(h.ed), keys);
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
    {
      test::PoolTaken full(h.ed);  // given back only after the keys
      h.put_cursor(c.element, 0, c.col);
      h.keys(std::string(c.keys) + "<Esc><Esc><Esc>");
      try {
        while (main_loop_turn(h.session)) {
        }
      } catch (const RunEnded&) {
      }
    }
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
    EXPECT_EQ(node_text(h.ed, h.ed.cursor.node), "alpha");
    EXPECT_EQ(h.ed.cursor.offset, 0);
    EXPECT_EQ(h.ed.cursor.col, h.ed.LeftMargin);
    EXPECT_EQ(check_document(h.ed), "");
  }
}

// A file that fills the pool to the last few bytes is drawn: the window
// breaks its long lines at blanks, which takes no memory. Every word shows
// in order, and saved, the document is the loaded part of the file with a
// soft break where each of those blanks was (and a hyphen break where the
// hyphen prompt found room to split a word).
TEST(OutOfMemory, DrawingAFullPoolBreaksLinesAtTheirBlanks) {
  const std::string file = long_lines_of_words(12);
  std::string file_in_rows = file;
  replace_all(file_in_rows, "\r\n", " ");
  load_at_the_edge(file, 48, [&](Harness& h) {
    std::string text = saved_in_memory(h.ed);
    replace_all(text, "\xF9\r\n", " ");
    replace_all(text, "\xC4\r\n", "");
    ASSERT_GT(text.size(), file.size() / 2);
    text.resize(text.size() - 2);  // the line end after the last line
    EXPECT_EQ(text, file.substr(0, text.size()));

    // The rows, one after the other, show the file's words.
    std::string shown;
    for (int r = 0; r < 20; ++r) {
      std::string row = h.text_row(r);
      row.erase(0, std::min(row.size(), static_cast<std::size_t>(h.ed.LeftMargin)));
      // A hyphenated word goes on at the start of the next row.
      if (!row.empty() && row.back() == '-') {
        row.pop_back();
      } else {
        row += ' ';
      }
      shown += row;
    }
    expect_start_of(file_in_rows, shown);
  });
}

// A document whose window needs memory to be drawn: soft breaks to take
// away, hyphenated words to join, lines to break before a tab or inside a
// word, words to cut at the margin or to hyphenate. In a pool the file
// fills, each change is made whole or not at all: the saved words are the
// file's, in order, none lost and none joined to the next.
TEST(OutOfMemory, DrawingAFullPoolKeepsEveryWordApart) {
  // A word longer than a line starts the file and ends each paragraph, so
  // that the load may stop in it with much or little memory left.
  const std::string longest(140, 'r');
  std::string file = longest + " ";
  for (int i = 0; i < 6; ++i) {
    file += "a short line\xF9\r\nthat the next joins hyph\xC4\r\nenated and\xF9\r\n"
            "\xC4\r\nlone " +
            std::string(50, 'p') + "\t" + std::string(20, 'q') + " tail " + longest + "\r\n";
  }
  load_at_the_edge(file, 200, [&](Harness& h) { expect_start_of(file, saved_in_memory(h.ed)); });
}

}  // namespace
}  // namespace quillora
