#include "search/search_walk.hpp"

#include <algorithm>
#include <cstring>
#include <optional>

#include "display/line_navigation.hpp"
#include "display/menu_area.hpp"
#include "display/redisplay.hpp"
#include "layout/line_reflow.hpp"
#include "search/highlight.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

// A match further down the document comes up with its line on this row.
constexpr int LowestMatchRow = 10;
// How long "No match" blinks before the command goes on.
constexpr int NoMatchTicks = 9;

struct Found {
  TextPlace place;
  NodeRef line_before = NoNode;
  LineOnScreen line;
};

void keep_row_in_range(LineOnScreen& p) {
  if (p.row > LowestMatchRow) p.row = LowestMatchRow;
  if (p.row < 1 && p.line != 1 && p.page != 1) p.row = 1;
}

// The match in element n (of kind `kind`) that begins nearest to offset
// `from`, at it or beyond it in the walk's direction (step 1 forward, -1
// backward). Never on a page break: the cursor does not rest on one.
std::optional<TextPlace> match_in(const Editor& ed, NodeRef n, Piece kind,
                                  const unsigned char* chars, int from, int step,
                                  std::string_view pattern, TextPlace skip) {
  auto first = static_cast<unsigned char>(pattern[0]);
  if (kind == Piece::Separator) {
    TextPlace p{n, 0};
    bool may = first == ' ' && from == 0 && chars[0] != PageBreakChar && p != skip;
    return may && matches_at(ed, p, pattern) ? std::optional(p) : std::nullopt;
  }
  if (kind != Piece::Word) return std::nullopt;
  if (step > 0) {
    for (const unsigned char* c = find_folded(chars + from, first); *c != 0;
         c = find_folded(c + 1, first)) {
      TextPlace p{n, static_cast<int>(c - chars)};
      if (p != skip && matches_at(ed, p, pattern)) return p;
    }
    return std::nullopt;
  }
  int last = static_cast<int>(std::strlen(reinterpret_cast<const char*>(chars))) - 1;
  for (int i = std::min(from, last); i >= 0; --i) {
    TextPlace p{n, i};
    if (fold(chars[i]) == first && p != skip && matches_at(ed, p, pattern)) return p;
  }
  return std::nullopt;
}

// The search text, forward.
class PatternMatcher final : public ElementMatcher {
 public:
  explicit PatternMatcher(std::string_view pattern) : pattern_(pattern) {}
  std::optional<TextPlace> match(const Editor& ed, NodeRef n, Piece kind,
                                 const unsigned char* chars, int from, TextPlace skip) override {
    return match_in(ed, n, kind, chars, from, 1, pattern_, skip);
  }

 private:
  std::string_view pattern_;
};

// A hard return, soft break, page break, hyphen break or cut. A
// separator's one byte says which it is (a cut is Unseen).
bool ends_line(Piece kind, const unsigned char* chars) {
  if (kind == Piece::Unseen) return true;
  if (kind != Piece::Separator) return false;
  return chars[0] == HardReturnChar || chars[0] == SoftBreakChar || chars[0] == PageBreakChar;
}

// Re-flows the line that holds `node`, which the re-flow keeps track of
// (it may be merged into another element or pushed to the next line).
void reflow_line_holding(Editor& ed, NodeRef node, int offset) {
  ed.cursor.node = node;
  ed.cursor.offset = offset;
  reflow_quietly(ed);
}

// Forward, a line at a time: each line is re-flowed quietly before it is
// searched, so that lines, pages and columns count as the window will
// show them. The matcher's own type, where it is known, spares find a
// virtual call for each element.
template <class Matcher>
class ForwardWalk {
 public:
  ForwardWalk(Editor& ed, Matcher& matcher, const WalkStart& start)
      : ed_(ed), matcher_(matcher), start_(start), before_(start.line_before), line_(start.line) {}
  std::optional<Found> run();

 private:
  void reflow_line();
  std::optional<Found> search_line(NodeRef& line_end);

  Editor& ed_;
  Matcher& matcher_;
  WalkStart start_;
  NodeRef before_;
  LineOnScreen line_;
  // The start place lies on a line already searched.
  bool reached_ = false;
  TextPlace skip_;
};

template <class Matcher>
std::optional<Found> ForwardWalk<Matcher>::run() {
  for (;;) {
    reflow_line();
    NodeRef line_end = NoNode;
    if (auto found = search_line(line_end)) return found;
    if (line_end == NoNode || is_end_mark(ed_, line_end)) return std::nullopt;
    step_down(ed_, line_, line_end);
    keep_row_in_range(line_);
    before_ = line_end;
  }
}

// Until the walk reaches its start place, that place is what the re-flow
// keeps track of.
template <class Matcher>
void ForwardWalk<Matcher>::reflow_line() {
  if (reached_) {
    reflow_line_holding(ed_, next_node(ed_, before_), 0);
    return;
  }
  if (!start_.line_flowed) {
    reflow_line_holding(ed_, start_.from.node, start_.from.offset);
    start_.from = TextPlace{ed_.cursor.node, ed_.cursor.offset};
  }
  start_.line_flowed = false;  // a line it is pushed on to is not
  start_.from = settle(ed_, start_.from);
  if (start_.pass_over_from) skip_ = start_.from;
}

template <class Matcher>
std::optional<Found> ForwardWalk<Matcher>::search_line(NodeRef& line_end) {
  NodeRef n = next_node(ed_, before_);
  int from = 0;
  if (!reached_) {
    // What comes before the start place is passed over unsearched.
    for (; n != NoNode && n != start_.from.node; n = next_node(ed_, n)) {
      const unsigned char* chars = chars_of(ed_, n);
      Piece kind = piece_of(ed_, n, chars);
      if (kind == Piece::Edge || ends_line(kind, chars)) {
        line_end = n;
        return std::nullopt;
      }
    }
    if (n == NoNode) return std::nullopt;
    reached_ = true;
    from = start_.from.offset;
  }
  for (; n != NoNode; n = next_node(ed_, n), from = 0) {
    const unsigned char* chars = chars_of(ed_, n);
    Piece kind = piece_of(ed_, n, chars);
    if (auto place = matcher_.match(ed_, n, kind, chars, from, skip_)) {
      return Found{*place, before_, line_};
    }
    if (kind == Piece::Edge || ends_line(kind, chars)) {
      line_end = n;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Backward, character by character from the cursor: the lines above the
// cursor are counted as they stand.
std::optional<Found> walk_backward(Editor& ed, std::string_view pattern, bool again) {
  TextPlace cursor{ed.cursor.node, ed.cursor.offset};
  TextPlace skip = again ? cursor : TextPlace{};
  LineOnScreen line = line_place_of_cursor(ed);
  NodeRef n = cursor.node;
  int upto = cursor.offset;
  for (;;) {
    const unsigned char* chars = chars_of(ed, n);
    if (auto place = match_in(ed, n, piece_of(ed, n, chars), chars, upto, -1, pattern, skip)) {
      return Found{*place, NoNode, line};
    }
    NodeRef before = prev_node(ed, n);
    const unsigned char* before_chars = chars_of(ed, before);
    Piece kind = piece_of(ed, before, before_chars);
    if (kind == Piece::Edge) return std::nullopt;
    if (ends_line(kind, before_chars)) {
      step_up(ed, line, before);
      keep_row_in_range(line);
    }
    n = before;
    upto = text_length(ed, n);
  }
}

// Between the quiet steps of a replacement without questions nothing is
// shown: the menu area is drawn once, when the command starts.
void show_searching(Editor& ed, bool announce) {
  if (!announce) return;
  clear_window(ed.screen, ed.layout.menu_window);
  set_colour(ed.layout.menu_window, ed.layout.highlight_colour);
  const std::string_view text = "Searching...";
  write_at(ed.screen, ed.layout.menu_window, 1, 20, text);
  place_cursor(ed.screen, ed.layout.menu_window, 1, 20 + static_cast<int>(text.size()));
  ed.platform.show_now();
}

// The six values that a failed search gives back.
struct CursorState {
  explicit CursorState(Editor& ed)
      : node(ed.cursor.node),
        offset(ed.cursor.offset),
        row(ed.cursor.row),
        col(ed.cursor.col),
        line(ed.cursor.line),
        page(ed.cursor.page) {}
  void restore(Editor& ed) const {
    ed.cursor.node = node;
    // A re-flow may have merged the cursor's element away: the watch moved
    // it on, and the offset must fit its new element.
    int length = text_length(ed, node);
    ed.cursor.offset = is_word(ed, node) ? std::min(offset, std::max(length - 1, 0)) : 0;
    ed.cursor.row = row;
    ed.cursor.col = col;
    ed.cursor.line = line;
    ed.cursor.page = page;
  }
  NodeRef node;
  int offset, row, col, line, page;
};

// The match's line re-flowed as the window will show it: a long word cut
// at the margin may carry the match's first character on to the next line.
void reflow_match_line(Editor& ed, Found& found) {
  NodeRef before = line_break_before(ed, found.place.node);
  reflow_line_holding(ed, found.place.node, found.place.offset);
  found.place = TextPlace{ed.cursor.node, ed.cursor.offset};
  for (NodeRef n = next_node(ed, before); n != found.place.node; n = next_node(ed, n)) {
    if (n == NoNode || is_end_mark(ed, n)) break;
    if (is_line_break(ed, n)) step_down(ed, found.line, n);
  }
  found.line_before = line_break_before(ed, found.place.node);
}

// Drawing the window may split the word the cursor stands in (a long word
// is cut at the margin, a word that needs a hyphen asks for one): the
// cursor follows its character to the part that holds it now.
void follow_split_word(Editor& ed) {
  NodeRef n = ed.cursor.node;
  int offset = ed.cursor.offset;
  LineOnScreen line = line_place_of_cursor(ed);
  bool moved = false;
  for (;;) {
    Piece kind = piece_of(ed, n);
    if (kind == Piece::Unseen) {
      step_down(ed, line, n);
    } else if (kind == Piece::Word && offset >= text_length(ed, n)) {
      offset -= text_length(ed, n);
    } else {
      break;
    }
    n = next_node(ed, n);
    moved = true;
  }
  if (!moved) return;
  ed.cursor.node = n;
  ed.cursor.offset = is_word(ed, n) ? offset : 0;
  ed.cursor.col = element_start_column(ed) + ed.cursor.offset;
  ed.cursor.row = line.row;
  ed.cursor.line = line.line;
  ed.cursor.page = line.page;
  show_status(ed, true);
}

// The walk knows the break before the match's line: the column is counted
// from there, without walking back to it.
void place_cursor_on(Editor& ed, const Found& found) {
  ed.cursor.to_element(found.place.node);
  int start = found.line_before == NoNode
                  ? element_start_column(ed)
                  : column_from_line_start(ed, next_node(ed, found.line_before), found.place.node);
  ed.cursor.col = start + found.place.offset;
  ed.cursor.offset = found.place.offset;
  ed.cursor.row = found.line.row < 0 ? 0 : found.line.row;
  ed.cursor.line = found.line.line;
  ed.cursor.page = found.line.page;
  if (ed.cursor.row < 1 && ed.cursor.line != 1 && ed.cursor.page != 1) ed.cursor.row = 1;
}

void say_no_match(Editor& ed) {
  open_prompt(ed);
  constexpr std::uint8_t Blink = 0x80;
  ed.layout.menu_window.attr = on_black(ed.layout.highlight_colour) | Blink;
  write_at(ed.screen, ed.layout.menu_window, 1, 10, "No match");
  place_cursor(ed.screen, ed.layout.screen_window, 25, 0);
  ed.platform.wait_ticks(NoMatchTicks);
  set_colour(ed.layout.menu_window, ed.layout.text_colour);
}

}  // namespace

WalkStart walk_start_at_cursor(Editor& ed, bool pass_over) {
  return WalkStart{TextPlace{ed.cursor.node, ed.cursor.offset}, line_break_before(ed, ed.cursor.node),
                   line_place_of_cursor(ed), pass_over};
}

bool walk_to_match(Editor& ed, ElementMatcher& matcher, const WalkStart& start) {
  CursorState home(ed);
  NodeWatch watch_home(ed, home.node, &home.offset);
  std::optional<Found> found = ForwardWalk<ElementMatcher>(ed, matcher, start).run();
  if (!found) {
    home.restore(ed);
    return false;
  }
  place_cursor_on(ed, *found);
  redisplay_at_cursor(ed);
  return true;
}

void redisplay_at_cursor(Editor& ed) {
  redisplay(ed);
  follow_split_word(ed);
}

SearchResult search_text(Editor& ed, std::string_view pattern, const SearchRequest& request) {
  CursorState home(ed);
  NodeWatch watch_home(ed, home.node, &home.offset);
  show_searching(ed, request.announce);

  std::optional<Found> found;
  bool forward = request.direction == Direction::Forward;
  WalkStart start = request.resume ? *request.resume : walk_start_at_cursor(ed, request.again);
  if (pattern.empty()) {
    // Nothing to find.
  } else if (!forward) {
    found = walk_backward(ed, pattern, request.again);
  } else if (request.resume || occurs_from(ed, start.from, longest_piece(pattern))) {
    // A search that can find nothing ends before the walk, which re-flows
    // every line it passes. A replacement goes on without asking: the
    // next match is seldom far.
    PatternMatcher matcher(pattern);
    found = ForwardWalk<PatternMatcher>(ed, matcher, start).run();
  }
  if (!found) {
    home.restore(ed);
    say_no_match(ed);
    return SearchResult{};
  }
  // The forward walk has re-flowed the match's line already.
  if (!forward) reflow_match_line(ed, *found);
  place_cursor_on(ed, *found);
  if (request.show) {
    redisplay_at_cursor(ed);
    highlight_match(ed, pattern.size(), true);
  }
  return SearchResult{true, WalkStart{found->place, found->line_before, found->line}};
}

}  // namespace quillora
