/*
 * Runs a whole editor for tests. Documents go in as pictures, blank-separated words and tags such
 * as "[ret]", and chain() turns the nodes back into the same notation. Keys are parsed from a
 * script and queued on the platform, and run() then takes turns of the main loop until it stops or
 * the keys run out. PoolTaken and OutOfMemorySeen help tests bring about and count memory
 * shortages.
 */
#include "support/harness.hpp"

#include <stdexcept>

#include "display/menu_area.hpp"
#include "print/print_job.hpp"
#include "platform/cp437.hpp"
#include "platform/key_script.hpp"
#include "platform/screen_dump.hpp"
#include "shell/main_loop.hpp"
#include "shell/startup.hpp"
#include "store/chain.hpp"
#include "store/document_check.hpp"

namespace quillora::test {
namespace {

struct Tag {
  const char* text;
  int kind;
  unsigned char byte;
};
// "[soft]" and "[cut]" share one byte, so the byte alone cannot tell them apart; tag_of asks
// is_word_cut before it searches this table.
constexpr Tag Tags[] = {{"[_]", Blank, BlankChar},
                        {"[tab]", TabMark, TabChar},
                        {"[ret]", HardReturn, HardReturnChar},
                        {"[soft]", SoftBreak, SoftBreakChar},
                        {"[hyph]", HyphenBreak, HyphenBreakChar},
                        {"[page]", PageBreak, PageBreakChar},
                        {"[cut]", WordCut, SoftBreakChar}};

std::string tag_of(const Editor& ed, NodeRef n) {
  if (is_end_mark(ed, n)) return "<end>";
  if (is_head(ed, n)) return "<head>";
  if (is_word_cut(ed, n)) return "[cut]";
  if (is_word(ed, n)) return std::string(node_text(ed, n));
  for (const Tag& t : Tags) {
    if (first_char(ed, n) == t.byte) return t.text;
  }
  return std::string(node_text(ed, n));
}

}  // namespace

// Leaves an empty document with its head and end mark in the pool. The text window is opened only
// by start_editing().
Harness::Harness(std::size_t pool_bytes, bool colour)
    : platform(colour), session(platform, disk, pool_bytes) {
  attach_menu_area(ed);
  choose_colours(ed);
  new_head_node(ed);
  make_empty_document(ed);
}

void Harness::start_editing() {
  set_colour(ed.layout.text_window, ed.layout.text_colour);
  open_window(ed.screen, ed.layout.text_window);
  redraw_menu(ed);
}

// Splits at blanks; runs of blanks give no empty elements, so "one  [_] " yields "one" and "[_]".
std::vector<std::string> picture_elements(std::string_view picture) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < picture.size()) {
    while (i < picture.size() && picture[i] == ' ') ++i;
    std::size_t j = picture.find(' ', i);
    if (j == std::string_view::npos) j = picture.size();
    if (j > i) out.emplace_back(picture.substr(i, j - i));
    i = j;
  }
  return out;
}

void Harness::load_chain(std::string_view picture) {
  while (next_node(ed, ed.doc.head) != ed.doc.end_mark) remove_element(ed, next_node(ed, ed.doc.head));
  NodeRef last = ed.doc.head;
  for (const std::string& e : picture_elements(picture)) {
    // Anything that is not a known tag is loaded as a word, a misspelt tag included.
    int kind = Word;
    for (const Tag& t : Tags) {
      if (e == t.text) kind = t.kind;
    }
    // Adjacent words in a picture stay separate elements.
    NodeRef added = kind == Word ? insert_word(ed, last, e) : insert_separator(ed, last, kind);
    // If the pool is full, later elements still go in after the last one that was stored.
    if (added != NoNode) last = added;
  }
  go_to_top(ed);
}

// Only queues the keys; nothing acts on them until the editor next reads a key. A script that
// cannot be parsed throws with the parser's message.
void Harness::keys(std::string_view script) {
  std::string error;
  auto steps = parse_key_script(script, error);
  if (!steps) throw std::invalid_argument(error);
  platform.play_script(*steps);
}

void Harness::run(std::string_view script) {
  keys(script);
  try {
    while (main_loop_turn(session)) check_store();
  } catch (const RunEnded&) {
    // The keys ran out inside a command, which may hold the store in the
    // middle of a change: only whole turns are checked.
  }
}

// Debug and sanitizer builds check the store after every key, so that a
// key that breaks it fails the test that typed it.
void Harness::check_store() const {
#ifndef NDEBUG
  std::string problems = store_problems();
  if (!problems.empty()) {
    std::string key = (ed.LastKey.is_char() ? "char " : "scan ") + std::to_string(pc_code(ed.LastKey));
    throw std::logic_error("store broken after key " + key + ":\n" + problems);
  }
#endif
}

// Search and print may hold pool bytes that no node refers to. They are added to `other`, the
// caller's own such bytes, so that the check does not count them as leaked.
std::string Harness::store_problems(std::size_t other) const {
  return check_document(ed, other + search_text_bytes(ed, search) + print_held_bytes(print));
}

// Index 0 is the first element after the head, and the index must lie within the chain. The other
// values are stored as given, so the caller must make them agree with the document.
void Harness::put_cursor(int index, int offset, int col, int row, int line, int page) {
  ed.cursor.node = next_node(ed, ed.doc.head);
  for (int i = 0; i < index; ++i) ed.cursor.node = next_node(ed, ed.cursor.node);
  ed.cursor.offset = offset;
  ed.cursor.col = col;
  ed.cursor.row = row;
  ed.cursor.line = line;
  ed.cursor.page = page;
}

std::string Harness::chain() const {
  std::string out;
  for (NodeRef n = next_node(ed, ed.doc.head); n != NoNode && !is_end_mark(ed, n);
       n = next_node(ed, n)) {
    if (!out.empty()) out += ' ';
    out += tag_of(ed, n);
  }
  return out;
}

// Takes blocks of 256, 128 and so on down to 1 byte until `leave` bytes are free. With 1000 free
// and 100 to leave, it takes three of 256, one of 128 and one of 4. When no block of one size can
// be had, it goes on with the next smaller.
PoolTaken::PoolTaken(Editor& ed, std::size_t leave) : ed_(ed) {
  for (std::size_t size = 256; size > 0; size /= 2) {
    while (ed.doc.pool.free_bytes() >= leave + size) {
      PoolRef block = ed.doc.pool.allocate(size);
      if (block == NoBlock) break;
      taken_.emplace_back(block, size);
    }
  }
}

PoolTaken::~PoolTaken() {
  for (auto [block, size] : taken_) ed_.doc.pool.release(block, size);
}

// Steps in as the editor's reports and passes each call on to the former one, so the display still
// reacts. The destructor puts that one back, so nested objects must end in reverse order.
OutOfMemorySeen::OutOfMemorySeen(Editor& ed) : ed_(ed), shown_(ed.reports) { ed.reports = this; }

OutOfMemorySeen::~OutOfMemorySeen() { ed_.reports = shown_; }

void OutOfMemorySeen::free_memory_changed(Editor& ed) {
  if (shown_ != nullptr) shown_->free_memory_changed(ed);
}

void OutOfMemorySeen::out_of_memory(Editor& ed, const char* message) {
  ++count_;
  if (shown_ != nullptr) shown_->out_of_memory(ed, message);
}

std::string Harness::current() const { return tag_of(ed, ed.cursor.node); }

std::string Harness::row(int r) const { return screen_row_text(ed.screen, r); }

// Menu row r is screen row 21 + r, read from column 2 to 77 as UTF-8, with blanks at the end
// dropped.
std::string Harness::menu_row(int r) const {
  std::string out;
  for (int c = 2; c <= 77; ++c) append_utf8(out, cp437_to_unicode(ed.screen.at(21 + r, c).ch));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace quillora::test
