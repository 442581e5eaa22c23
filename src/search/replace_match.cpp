#include "search/replace_match.hpp"

#include <optional>
#include <string>
#include <vector>

#include "store/chain.hpp"
#include "store/fixed_text.hpp"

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
  ed.cursor.node = where;
  for (const NewElement& e : elements) {
    if (e.kind == Word) {
      insert_word_at_cursor(ed, e.text);
    } else {
      insert_separator_at_cursor(ed, e.kind);
    }
  }
}

void remove_covered(Editor& ed, const Covered& c) {
  std::vector<NodeRef> nodes;
  for (NodeRef n = c.first;; n = next_node(ed, n)) {
    nodes.push_back(n);
    if (n == c.last) break;
  }
  NodeRef before = prev_node(ed, c.first);
  for (NodeRef n : nodes) remove_and_go_to(ed, n, before);
}

// The commonest replacement, done without the general one's copies: the
// match lies inside one word and does not run on over a hyphen break, and
// the replacement, without blanks, leaves a word a Word can hold. Nothing
// when the match is not of that kind.
std::optional<Replaced> replace_inside_word(Editor& ed, TextPlace start, std::size_t length,
                                            std::string_view replacement, TextPlace& after) {
  std::string_view text = node_text(ed, start.node);
  auto offset = static_cast<std::size_t>(start.offset);
  // (A one-byte word may be a break's byte read as text: it goes the
  // general way.)
  if (text.size() < 2 || offset + length > text.size() || replacement.empty() ||
      replacement.find(' ') != std::string_view::npos ||
      text.size() - length + replacement.size() > MaxWordLength) {
    return std::nullopt;
  }
  NodeRef hyphen = next_node(ed, start.node);
  if (is_hyphen_break(ed, hyphen) && is_word(ed, next_node(ed, hyphen))) return std::nullopt;
  FixedText<MaxWordLength + 1> joined;
  joined.append(text.substr(0, offset));
  joined.append(replacement);
  joined.append(text.substr(offset + length));
  if (!set_word_text(ed, start.node, joined.view())) return Replaced::Refused;
  ed.cursor.node = start.node;
  ed.cursor.offset = start.offset;
  after = settle(ed, TextPlace{start.node, static_cast<int>(offset + replacement.size())});
  return Replaced::InWord;
}

}  // namespace

Replaced replace_match(Editor& ed, std::size_t length, std::string_view replacement,
                       TextPlace& after) {
  TextPlace start = settle(ed, TextPlace{ed.cursor.node, ed.cursor.offset});
  if (start.node == ed.doc.end_mark || length == 0) return Replaced::Refused;
  if (auto made = replace_inside_word(ed, start, length, replacement, after)) return *made;
  Covered covered = covered_by_match(ed, start, length);
  NodeRef before = prev_node(ed, covered.first);
  std::vector<NewElement> elements = new_elements(covered.prefix, replacement, covered.suffix);
  // The pool is asked first: when it has no room the document stays as it
  // was, and nothing of the replacement is half made.
  if (!room_for(ed, elements)) return Replaced::Refused;
  insert_after(ed, covered.last, elements);
  remove_covered(ed, covered);
  TextPlace begin = settle(ed, TextPlace{next_node(ed, before), 0});
  TextPlace cursor = advance(ed, begin, covered.prefix.size());
  ed.cursor.node = cursor.node;
  ed.cursor.offset = cursor.offset;
  after = advance(ed, begin, covered.prefix.size() + replacement.size());
  return Replaced::Rebuilt;
}

}  // namespace quillora
