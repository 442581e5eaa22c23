// One search: from the cursor through the document, forward or backward,
// keeping the cursor's row, line and page in step, to the nearest match or
// to "No match".
#pragma once

#include <optional>
#include <string_view>

#include "search/line_steps.hpp"
#include "search/text_places.hpp"
#include "store/editor.hpp"

namespace quillora {

enum class Direction { Backward, Forward };

// Where a forward search starts: a place, and the line that holds it (the
// line that begins after `line_before`, a line break or the head node).
struct WalkStart {
  TextPlace from;
  NodeRef line_before = NoNode;
  LineOnScreen line;
  // The match that begins at `from` is passed over: the search goes on
  // from a match the user has seen.
  bool pass_over_from = false;
  // The line is re-flowed as it stands already (a replacement changed no
  // width on it): the walk goes on without re-flowing it again.
  bool line_flowed = false;
};

struct SearchRequest {
  Direction direction = Direction::Forward;
  // Searching again with a kept text: the match at the cursor is passed over.
  bool again = false;
  // A found match is shown: the window drawn around it, the match in
  // reverse video. Replacing without questions finds quietly.
  bool show = true;
  // "Searching..." shows, and reaches the terminal at once: the first
  // search of a command, and every one between questions. The quiet steps
  // of a replacement without questions draw nothing.
  bool announce = true;
  // Forward only: go on from here instead of from the cursor.
  const WalkStart* resume = nullptr;
};

// Where a forward search found its match, for a replacement to go on from.
struct SearchResult {
  bool found = false;
  WalkStart match;
};

// What a forward walk looks for, element by element, as it reaches each
// element of a line re-flowed as the window shows it.
class ElementMatcher {
 public:
  // The match that begins in element n (of kind `kind`, its text bytes
  // `chars`) at offset `from` or after it; never the place `skip`.
  virtual std::optional<TextPlace> match(const Editor& ed, NodeRef n, Piece kind,
                                         const unsigned char* chars, int from, TextPlace skip) = 0;

 protected:
  ~ElementMatcher() = default;
};

// A forward walk from `start` to the first match of `matcher`. Found: the
// cursor stands on it and the window is drawn around it, as for a found
// search text. Not found: the cursor is where it was, and nothing is said.
bool walk_to_match(Editor& ed, ElementMatcher& matcher, const WalkStart& start);

// Where a walk from the cursor starts.
WalkStart walk_start_at_cursor(Editor& ed, bool pass_over);

// The window drawn again around the cursor. A replacement or a search
// may leave the cursor in a word the drawing cuts or hyphenates; the
// cursor then follows its character.
void redisplay_at_cursor(Editor& ed);

// `pattern` is the comparison copy: the search text folded (see fold).
// Found: the cursor stands on the match's first character. Not found: the
// cursor is where it was, and "No match" has blinked.
SearchResult search_text(Editor& ed, std::string_view pattern, const SearchRequest& request);

}  // namespace quillora
