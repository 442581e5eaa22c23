#include "search/replace_match.hpp"

#include <string>
#include <vector>

#include "store/chain.hpp"

namespace quillora {
namespace {

struct NewElement {
  int kind;
  std::string text;
};

// The elements that spell `text` (no blanks in it): nothing for an empty
// text, pieces with cuts between them for a text longer than a Word holds.
void add_word(std::vector<NewElement>& out, std::string_view text) {
  while (!text.empty()) {
    if (!out.empty() && out.back().kind == Word) out.push_back({WordCut, {}});
    std::string_view piece = text.substr(0, MaxWordLength);
    out.push_back({Word, std::string(piece)});
    text.remove_prefix(piece.size());
  }
}

// prefix + replacement + suffix, the replacement's blanks as Blanks.
std::vector<NewElement> new_elements(std::string_view prefix, std::string_view replacement,
                                     std::string_view suffix) {
  std::vector<NewElement> out;
  std::string word(prefix);
  for (char c : replacement) {
    if (c != ' ') {
      word += c;
      continue;
    }
    add_word(out, word);
    out.push_back({Blank, {}});
    word.clear();
  }
  word += suffix;
  add_word(out, word);
  return out;
}

// The elements a match covers, from the one it begins in to the one it
// ends in (a word's part after a hyphen break with it).
struct Covered {
  NodeRef first = NoNode;
  NodeRef last = NoNode;
  std::string prefix;
  std::string suffix;
};

Covered covered_by_match(const Editor& ed, TextPlace start, std::size_t length) {
  TextPlace end = last_matched(ed, start, length);
  Covered c{start.node, end.node, {}, {}};
  if (is_word(ed, start.node)) {
    c.prefix = node_text(ed, start.node).substr(0, static_cast<std::size_t>(start.offset));
  }
  if (!is_word(ed, end.node)) return c;
  c.suffix = node_text(ed, end.node).substr(static_cast<std::size_t>(end.offset) + 1);
  NodeRef hyphen = next_node(ed, end.node);
  NodeRef second = hyphen == NoNode ? NoNode : next_node(ed, hyphen);
  if (is_hyphen_break(ed, hyphen) && is_word(ed, second)) {
    c.suffix += node_text(ed, second);
    c.last = second;
  }
  return c;
}

// Room for every new element, asked for before anything changes.
bool room_for(Editor& ed, const std::vector<NewElement>& elements) {
  std::vector<std::size_t> sizes;
  for (const NewElement& e : elements) {
    sizes.push_back(NodeBytes);
    sizes.push_back(e.kind == Word ? e.text.size() + 1 : 2);
  }
  return reserve_room(ed, sizes);
}

void insert_after(Editor& ed, NodeRef where, const std::vector<NewElement>& elements) {
  ed.CurrentNode = where;
  for (const NewElement& e : elements) {
    ed.EditLine.assign(e.text);
    insert_node(ed, e.kind);
  }
}

void remove_covered(Editor& ed, const Covered& c) {
  std::vector<NodeRef> nodes;
  for (NodeRef n = c.first;; n = next_node(ed, n)) {
    nodes.push_back(n);
    if (n == c.last) break;
  }
  NodeRef before = prev_node(ed, c.first);
  for (NodeRef n : nodes) remove_node(ed, n, before);
}

// A match inside one word, replaced by a text without blanks that the word
// can hold: the word takes its new text in place. (A one-byte word may be
// a break's byte read as text, which its element remembers: it goes the
// general way.)
bool stays_one_word(const Editor& ed, const Covered& c, std::string_view replacement) {
  return c.first == c.last && is_word(ed, c.first) && text_length(ed, c.first) > 1 &&
         !replacement.empty() && replacement.find(' ') == std::string_view::npos &&
         c.prefix.size() + replacement.size() + c.suffix.size() <= MaxWordLength;
}

}  // namespace

Replaced replace_match(Editor& ed, std::size_t length, std::string_view replacement,
                       TextPlace& after) {
  TextPlace start = settle(ed, TextPlace{ed.CurrentNode, ed.WordOffset});
  if (start.node == ed.EndMark || length == 0) return Replaced::Refused;
  Covered covered = covered_by_match(ed, start, length);
  NodeRef before = prev_node(ed, covered.first);
  Replaced made = Replaced::InWord;
  if (stays_one_word(ed, covered, replacement)) {
    // The new text is stored before the old goes: no room leaves the word.
    std::string text = covered.prefix;
    text.append(replacement).append(covered.suffix);
    if (!replace_text(ed, covered.first, text)) return Replaced::Refused;
  } else {
    std::vector<NewElement> elements = new_elements(covered.prefix, replacement, covered.suffix);
    // The pool is asked first: when it has no room the document stays as
    // it was, and nothing of the replacement is half made.
    if (!room_for(ed, elements)) return Replaced::Refused;
    insert_after(ed, covered.last, elements);
    remove_covered(ed, covered);
    made = Replaced::Rebuilt;
  }
  TextPlace begin = settle(ed, TextPlace{next_node(ed, before), 0});
  TextPlace cursor = advance(ed, begin, covered.prefix.size());
  ed.CurrentNode = cursor.node;
  ed.WordOffset = cursor.offset;
  after = advance(ed, begin, covered.prefix.size() + replacement.size());
  return made;
}

}  // namespace quillora
