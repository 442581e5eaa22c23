// Re-flowing one line: its breaks put in and taken out of the chain.
#include "layout/line_reflow.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "layout/line_start.hpp"
#include "layout/tab_stops.hpp"

namespace quillora {
namespace {

bool is_gap(const Editor& ed, NodeRef n) { return is_blank(ed, n) || is_tab(ed, n); }

// The width of a Word of two or more letters: most are short, and
// counting here costs less than a call to measure them.
int word_width(const char* text) {
  const char* end = text + 2;
  while (*end != 0) ++end;
  return static_cast<int>(end - text);
}

}  // namespace

LineReflow::LineReflow(Editor& ed, ReflowMode mode)
    : ed_(ed),
      mode_(mode),
      plain_(ed.doc.format.form == DocumentForm::Plain),
      changed_before_(ed.doc.changed) {}

ReflowEnd LineReflow::run() {
  Step step = word_ != NoNode ? after_answer() : start();
  while (step == Step::Scan || step == Step::Check) {
    step = step == Step::Scan ? scan() : check_width();
  }
  // A plain document's breaks are no text: its file is what it was.
  if (plain_) ed_.doc.changed = changed_before_;
  if (step == Step::Ask) return ReflowEnd::NeedsHyphen;
  if (step == Step::End) finish();
  return end_;
}

LineReflow::Step LineReflow::start() {
  col_ = ed_.LeftMargin;
  if (mode_ != ReflowMode::Quiet) {
    image_.append(std::string(static_cast<std::size_t>(ed_.LeftMargin), ' '));
  }
  anchor_ = ed_.cursor.node;
  offset_ = ed_.cursor.offset;
  go_to_line_start(ed_);
  return Step::Scan;
}

LineReflow::Step LineReflow::scan() {
  // This runs for every element of every line drawn, printed or searched.
  // Most elements are Words of two or more letters and blanks, known at one
  // look at their text: they are added here, in one loop, for as long as
  // the line stays short of its wrap column.
  NodeRef n = ed_.cursor.node;
  const char* text = node_chars(ed_, n);
  for (;;) {
    int width;
    if (text[0] != 0 && text[1] != 0) {
      width = word_width(text);
    } else if (text[0] == ' ' && text[1] == 0 && !ed_.doc.node_marks.has(n, NodeMark::LiteralText)) {
      width = 1;
    } else {
      break;
    }
    col_ += width;
    add_to_image(std::string_view(text, static_cast<std::size_t>(width)));
    if (col_ >= ed_.WrapColumn || col_ > ed_.RightMargin) {
      ed_.cursor.node = n;
      return Step::Check;
    }
    n = next_node(ed_, n);
    text = node_chars(ed_, n);
  }
  ed_.cursor.node = n;
  int kind = element_kind(ed_, n);
  if (kind == NoKind || kind == HardReturn || kind == PageBreak) return Step::End;
  bool soft = kind == SoftBreak || kind == WordCut, hyphen = kind == HyphenBreak;
  // A soft or hyphen break stays where its line is long enough.
  if ((soft || hyphen) && col_ + 1 >= ed_.WrapColumn) return Step::End;
  if (kind == WordCut) return join_word_cut();
  if (soft) return join_soft_break();
  if (hyphen) return join_hyphen_break();
  return add_current(kind, text);
}

// The line became short: the soft break goes and the words on both sides
// are joined by exactly one blank (in a plain document, by the blanks the
// break took the place of). Where a blank is needed the break becomes it
// in place, which takes no memory: the words never touch.
LineReflow::Step LineReflow::join_soft_break() {
  NodeRef soft = ed_.cursor.node;
  NodeRef before = prev_node(ed_, soft);
  NodeRef after = next_node(ed_, soft);
  bool was_anchor = soft == anchor_;
  // A hyphen break at the start of the next line hyphenates nothing (the
  // word after it moved down whole). Next to the word before, it would
  // make the two one word: it goes too, and so does each one after it (a
  // file may hold lines of nothing but the mark), and a blank keeps the
  // words apart.
  while (is_word(ed_, before) && is_hyphen_break(ed_, after)) {
    was_anchor = was_anchor || after == anchor_;
    delete_element(after);
    after = next_node(ed_, soft);
  }
  auto needs_no_blank = [&](NodeRef n) {
    return is_head(ed_, n) || is_blank(ed_, n) || is_line_break(ed_, n) || is_end_mark(ed_, n);
  };
  bool joined = true;
  if (plain_) {
    joined = blanks_back(soft, before, after);
  } else if (needs_no_blank(before) || needs_no_blank(after)) {
    delete_element(soft);
    ed_.cursor.node = after;
  } else {
    change_separator(ed_, soft, Blank);
    ed_.cursor.node = soft;
  }
  if (was_anchor) {
    anchor_ = ed_.cursor.node;
    offset_ = 0;
  }
  return joined ? add_current() : Step::End;
}

// In a plain document a soft break stands for the blanks it took the place
// of (one at least between two Words, as it is written): they come back in
// its place, the break becoming the first. Without room for more than one,
// nothing changes and the line ends at the break (false).
bool LineReflow::blanks_back(NodeRef soft, NodeRef before, NodeRef after) {
  std::uint32_t blanks = break_blanks(ed_, soft);
  if (blanks == 0 && is_word(ed_, before) && is_word(ed_, after)) blanks = 1;
  if (blanks == 0) {
    delete_element(soft);
    ed_.cursor.node = after;
    return true;
  }
  std::vector<std::size_t> room(2 * (blanks - 1));
  for (std::size_t i = 0; i < room.size(); i += 2) room[i] = NodeBytes, room[i + 1] = 2;
  if (!reserve_room(ed_, room)) {
    ed_.cursor.node = soft;
    return false;
  }
  change_separator(ed_, soft, Blank);
  for (NodeRef at = soft; --blanks > 0;) at = insert_separator(ed_, at, Blank);
  ed_.cursor.node = soft;
  return true;
}

// The line became short: a cut inside a word goes, and the word's pieces
// meet again without a blank.
LineReflow::Step LineReflow::join_word_cut() {
  NodeRef after = next_node(ed_, ed_.cursor.node);
  bool was_anchor = ed_.cursor.node == anchor_;
  remove_element(ed_, ed_.cursor.node);
  ed_.cursor.node = after;
  if (was_anchor) {
    anchor_ = after;
    offset_ = 0;
  }
  return add_current();
}

// The hyphenated word fits again: its two parts become one Word and the
// "-" disappears. Only two Words are joined, so no Word ever holds a
// separator; a part next to anything else stays as it is.
LineReflow::Step LineReflow::join_hyphen_break() {
  NodeRef hyphen = ed_.cursor.node;
  NodeRef first = prev_node(ed_, hyphen);
  NodeRef second = next_node(ed_, hyphen);
  int first_length = text_length(ed_, first);
  std::string text = std::string(node_text(ed_, first)) + std::string(node_text(ed_, second));
  // Too long for one Word, the parts stay side by side, which is still the
  // one word.
  bool join = is_word(ed_, first) && is_word(ed_, second) && text.size() <= MaxWordLength;
  // The joined text is stored before the break or a part goes: without
  // room for it the chain stays as it is, and the line ends at the break.
  if (join && !set_word_text(ed_, first, text)) return Step::End;
  delete_element(hyphen);
  ed_.cursor.node = second;
  if (anchor_ == hyphen) {
    anchor_ = second;
    offset_ = 0;
  }
  if (!join) return add_current();
  col_ -= first_length;
  image_.truncate(static_cast<std::size_t>(col_));
  move_watches(ed_, second, first, first_length);
  delete_element(second);
  ed_.cursor.node = first;
  if (anchor_ == second) {
    anchor_ = first;
    offset_ += first_length;
  }
  return add_current();
}

// Add the current element to the row: a line break ends the line.
LineReflow::Step LineReflow::add_current(int kind, const char* text) {
  NodeRef e = ed_.cursor.node;
  if (kind == Unknown) kind = element_kind(ed_, e);
  bool line_break = kind == HardReturn || kind == PageBreak || kind == SoftBreak ||
                    kind == WordCut || kind == HyphenBreak;
  if (kind == NoKind || line_break) return Step::End;
  if (kind == TabMark) {
    int width = tab_stop_width(col_);
    col_ += width;
    add_to_image(std::string(static_cast<std::size_t>(width), ' '));
  } else {
    std::string_view chars = text != nullptr ? std::string_view(text) : node_text(ed_, e);
    col_ += static_cast<int>(chars.size());
    add_to_image(chars);
  }
  return Step::Check;
}

LineReflow::Step LineReflow::check_width() {
  // Only a word can pass the right margin: a blank or tab never stands past
  // the wrap column without a line break before it.
  // A quiet re-flow cuts long words as the window will show them, but asks
  // nothing: a word that needs a hyphen leaves its line too long.
  // A plain document is asked nothing either: the word goes to the next
  // line whole (printing still asks, as the printed page is no text).
  if (col_ > ed_.RightMargin && is_word(ed_, ed_.cursor.node) && !runs_long_) {
    if (is_long_word_piece(ed_.cursor.node) && cut_at_margin()) return Step::End;
    if (plain_ && mode_ != ReflowMode::Printed) {
      if (move_word_down(ed_.cursor.node)) return Step::End;
      runs_long_ = true;
    } else if (mode_ != ReflowMode::Quiet) {
      return ask_for_hyphen();
    }
  }
  if (col_ < ed_.WrapColumn || runs_long_) {
    ed_.cursor.node = next_node(ed_, ed_.cursor.node);
    return Step::Scan;
  }
  return decide_line_end();
}

// The line has reached the wrap column: it ends at the next word boundary.
LineReflow::Step LineReflow::decide_line_end() {
  NodeRef e = ed_.cursor.node;
  NodeRef n = next_node(ed_, e);
  if (is_line_break(ed_, e)) return Step::End;
  if (is_line_break(ed_, n) || is_end_mark(ed_, n)) {
    if (!is_end_mark(ed_, n)) ed_.cursor.node = n;
    return Step::End;
  }
  if (is_gap(ed_, e) && !(is_gap(ed_, n) && is_gap(ed_, next_node(ed_, n)))) {
    ed_.cursor.node = n;
    return Step::Scan;
  }
  if (break_line()) return Step::End;
  // Without room for the break the line runs on, unchanged, to the break it
  // has: shown or printed, it runs past the right margin.
  runs_long_ = true;
  ed_.cursor.node = n;
  return Step::Scan;
}

// A soft break after the current element; at most two blanks (or soft
// breaks) after it are dropped, and the break remembers how many blanks it
// took the place of. A blank right after it becomes the break in place,
// which takes no memory. Between two Words that are one word in the text
// the break is a cut, which stays no text. False when there is no room for
// the break: nothing changes.
bool LineReflow::break_line() {
  NodeRef after = next_node(ed_, ed_.cursor.node);
  int drops = 2;
  std::uint32_t blanks = 0;
  if (is_blank(ed_, after)) {
    change_separator(ed_, after, SoftBreak);
    ed_.cursor.node = after;
    --drops;
    blanks = 1;
  } else if (!insert_separator_at_cursor(ed_, is_word(ed_, after) ? WordCut : SoftBreak)) {
    return false;
  }
  NodeRef soft = ed_.cursor.node;
  for (; drops > 0; --drops) {
    after = next_node(ed_, ed_.cursor.node);
    if (!is_blank(ed_, after) && !is_soft_break(ed_, after)) break;
    blanks += is_blank(ed_, after) ? 1 : break_blanks(ed_, after);
    // The break stays the cursor's element.
    bool was_anchor = after == anchor_;
    remove_element(ed_, after);
    if (was_anchor) {
      anchor_ = ed_.cursor.node;
      offset_ = 0;
    }
  }
  if (!is_word_cut(ed_, soft)) set_break_blanks(ed_, soft, blanks);
  return true;
}

// A piece of a word longer than a line (next to another piece or a cut),
// or a word that no line could hold.
bool LineReflow::is_long_word_piece(NodeRef e) const {
  auto piece_or_cut = [&](NodeRef n) { return is_word(ed_, n) || is_word_cut(ed_, n); };
  return piece_or_cut(prev_node(ed_, e)) || piece_or_cut(next_node(ed_, e)) ||
         text_length(ed_, e) > ed_.RightMargin - ed_.LeftMargin;
}

// Such a piece passes the right margin: the screen line ends at the margin
// with a cut, which is no text, instead of asking for a hyphen. Every block
// the cut takes is reserved first, so running out of memory leaves the
// piece whole (and a hyphen is asked for). False then.
bool LineReflow::cut_at_margin() {
  NodeRef piece = ed_.cursor.node;
  std::string text(node_text(ed_, piece));
  int start = col_ - static_cast<int>(text.size());
  std::size_t fits = static_cast<std::size_t>(std::max(ed_.RightMargin - start, 0));
  if (fits == 0) {
    // Nothing of it fits: the cut goes before it.
    ed_.cursor.node = prev_node(ed_, piece);
    if (!insert_separator_at_cursor(ed_, WordCut)) {
      ed_.cursor.node = piece;
      return false;
    }
    image_.truncate(static_cast<std::size_t>(start));
    return true;
  }
  std::string_view first = std::string_view(text).substr(0, fits);
  std::string_view rest = std::string_view(text).substr(fits);
  // The cut, the rest, and the first part, which is stored before the
  // piece's text is given back.
  if (!reserve_room(ed_, {NodeBytes, 2, NodeBytes, rest.size() + 1, first.size() + 1})) return false;
  NodeRef cut = insert_separator(ed_, piece, WordCut);
  NodeRef rest_node = insert_word(ed_, cut, rest);
  split_watches(ed_, piece, static_cast<int>(fits), rest_node);
  set_word_text(ed_, piece, first);
  ed_.cursor.node = piece;
  if (anchor_ == piece && mode_ == ReflowMode::Quiet && offset_ >= static_cast<int>(fits)) {
    // Quietly the anchor keeps its character, which the cut moves on to the
    // next line: its caller counts the lines.
    anchor_ = rest_node;
    offset_ -= static_cast<int>(fits);
  } else if (anchor_ == piece) {
    offset_ = std::min(offset_, static_cast<int>(fits) - 1);
    ed_.cursor.col = std::min(ed_.cursor.col, ed_.RightMargin - 1);
  }
  image_.truncate(static_cast<std::size_t>(ed_.RightMargin));
  ed_.cursor.node = next_node(ed_, ed_.cursor.node);  // the cut ends the line
  return true;
}

// A word that can't fit between the margins: the caller asks the user
// where its hyphen goes, showing the row as far as the right margin.
LineReflow::Step LineReflow::ask_for_hyphen() {
  remembered_col_ = ed_.cursor.col;
  word_ = ed_.cursor.node;
  request_ = {node_text(ed_, word_), col_};
  word_was_anchor_ = word_ == anchor_;
  split_ = false;
  // The word stays in the chain while the user answers: nothing of it is
  // only in a buffer if the program is ended during the question.
  keep_anchor_.emplace(ed_, anchor_, &offset_);
  image_.truncate(static_cast<std::size_t>(ed_.RightMargin));
  return Step::Ask;
}

// The word becomes its first part, a hyphen break and the rest. Every block
// is reserved first, so the word is split whole or, without the memory,
// stays as it is; the cursor's element is then the node after the word.
void LineReflow::split_word(int split) {
  NodeRef word = word_;
  std::string text(node_text(ed_, word));
  std::size_t at = std::min(static_cast<std::size_t>(std::max(split, 0)), text.size());
  std::string first = text.substr(0, at);
  std::string rest = text.substr(at);
  if (!reserve_room(ed_, {NodeBytes, 2, NodeBytes, rest.size() + 1, first.size() + 1})) {
    ed_.cursor.node = next_node(ed_, word);
    return;
  }
  NodeRef hyphen = insert_separator(ed_, word, HyphenBreak);
  NodeRef last = insert_word(ed_, hyphen, rest);
  split_watches(ed_, word, static_cast<int>(first.size()), last);
  // A word that starts at the right margin moves to the next line whole.
  if (first.empty()) {
    remove_element(ed_, word);
  } else {
    set_word_text(ed_, word, first);
  }
  ed_.cursor.node = last;
  split_ = true;
}

// Where the re-flow goes on after the answer; the cursor's element is kept
// track of until then.
LineReflow::Step LineReflow::after_answer() {
  NodeRef word = word_;
  word_ = NoNode;
  Step step = go_on_after(word);
  keep_anchor_.reset();
  return step;
}

LineReflow::Step LineReflow::go_on_after(NodeRef word) {
  // A printed line is the line as the split left it, ending at the new
  // hyphen break (the node before the word's last part).
  if (mode_ == ReflowMode::Printed && split_) return scan_again(prev_node(ed_, ed_.cursor.node));
  if (word_was_anchor_ && split_) {
    ed_.cursor.offset = 0;
    ed_.cursor.node = prev_node(ed_, ed_.cursor.node);  // the new hyphen break
    return stop(ReflowEnd::CursorOnSplit);
  }
  // The cursor goes back to where it was; without the memory to split
  // it, the word stays whole.
  ed_.cursor.col = remembered_col_;
  if (!split_ && wrap_before(word)) {
    end_ = ReflowEnd::WordMovedDown;
    return Step::End;
  }
  if (!split_ && mode_ == ReflowMode::Printed) {
    // A printed line must end at a break of the chain: this one runs long.
    runs_long_ = true;
    image_.truncate(static_cast<std::size_t>(col_ - text_length(ed_, word)));
    add_to_image(node_text(ed_, word));
    ed_.cursor.node = word;
    return Step::Check;
  }
  ed_.cursor.node = anchor_;
  ed_.cursor.offset = offset_;
  return stop(split_ ? ReflowEnd::WordSplit : ReflowEnd::WordKeptWhole);
}

LineReflow::Step LineReflow::stop(ReflowEnd end) {
  end_ = end;
  return Step::Stop;
}

// The line that ends at `line_end` is scanned again from its start.
LineReflow::Step LineReflow::scan_again(NodeRef line_end) {
  ed_.cursor.node = line_end;
  go_to_line_start(ed_);
  col_ = ed_.LeftMargin;
  image_.truncate(static_cast<std::size_t>(ed_.LeftMargin));
  return Step::Scan;
}

// A word that can't be split moves to the next line whole where the blank
// before it, not the first element of its line, can become the line's
// break: that takes no memory. False when there is no such blank.
bool LineReflow::wrap_before(NodeRef word) {
  NodeRef blank = prev_node(ed_, word);
  NodeRef before = prev_node(ed_, blank);
  if (!is_blank(ed_, blank) || is_head(ed_, before) || is_line_break(ed_, before)) return false;
  change_separator(ed_, blank, SoftBreak);
  line_ends_before(word, col_ - text_length(ed_, word) - 1);
  return true;
}

// A plain document's word that passes the right margin goes to the next
// line whole: the blank before it becomes the line's break, or else a
// break that stands for no blank goes in before it (after a tab, a blank
// that starts the line, or a piece of a long word that found no room for
// its cut at the margin). The word the cursor is in stays while the
// window shows it there (it is being typed into, and the typing asks for
// its hyphen once the cursor passes the margin): its line runs long until
// it is drawn again. False then, and when there is no room for the break.
bool LineReflow::move_word_down(NodeRef word) {
  if (word == anchor_ && mode_ == ReflowMode::Shown) return false;
  if (wrap_before(word)) return true;
  NodeRef before = prev_node(ed_, word);
  if (is_head(ed_, before) || is_line_break(ed_, before)) return false;
  // After a piece of the same long word the break is a cut, no text.
  bool piece = is_word(ed_, before);
  NodeRef soft = insert_separator(ed_, before, piece ? WordCut : SoftBreak);
  if (soft == NoNode) return false;
  if (!piece) set_break_blanks(ed_, soft, 0);
  line_ends_before(word, col_ - text_length(ed_, word));
  return true;
}

// The line now ends at the break before `word`, at column `end_col`.
void LineReflow::line_ends_before(NodeRef word, int end_col) {
  image_.truncate(static_cast<std::size_t>(end_col));
  ed_.cursor.node = prev_node(ed_, word);
  // Shown, the cursor stays on this line, at its end; quietly the anchor
  // keeps its character, on the next line, for its caller counts the lines.
  if (anchor_ == word && mode_ != ReflowMode::Quiet) {
    anchor_ = ed_.cursor.node;
    offset_ = 0;
    ed_.cursor.col = end_col;
  }
}

void LineReflow::finish() {
  if (mode_ != ReflowMode::Quiet && is_hyphen_break(ed_, ed_.cursor.node)) image_.append("-");
  // A printed line leaves the cursor on its break, where the next begins.
  if (mode_ == ReflowMode::Printed) return;
  ed_.cursor.node = anchor_;
  ed_.cursor.offset = offset_;
}

void reflow_quietly(Editor& ed) { LineReflow(ed, ReflowMode::Quiet).run(); }

}  // namespace quillora
