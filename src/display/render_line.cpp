// Re-flowing and drawing the screen line that holds the cursor.
#include "display/render_line.hpp"

#include <algorithm>
#include <string>

#include "display/hyphen_prompt.hpp"
#include "display/line_navigation.hpp"
#include "display/menu_area.hpp"
#include "display/page_checks.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

// The row image: LeftMargin blanks and the line's text, one byte per
// screen column. Text past its 101 characters is dropped: such a line is
// too long for the screen and ends at the hyphen prompt anyway.
using RowImage = FixedText<102>;

bool is_gap(const Editor& ed, NodeRef n) { return is_blank(ed, n) || is_tab(ed, n); }

// One re-flow of one line. The anchor is the cursor's element; when an
// element is merged away the anchor moves to what takes its place.
class LineRenderer {
 public:
  LineRenderer(Editor& ed, RenderMode mode) : ed_(ed), mode_(mode) {}
  void run();

 private:
  enum class Step { Scan, Check, End, Done };

  Step scan();
  Step join_soft_break();
  Step join_hyphen_break();
  Step join_word_cut();
  bool is_long_word_piece(NodeRef e) const;
  bool cut_at_margin();
  // Element n goes; the caller says where the re-flow goes on.
  void delete_element(NodeRef n) {
    ed_.CurrentNode = n;
    delete_node(ed_);
  }
  // The row image is made only for a line that is drawn or printed.
  void add_to_image(std::string_view text) {
    if (mode_ != RenderMode::Quiet) image_.append(text);
  }
  // Add the current element (of the kind and with the text given, when
  // they are known).
  static constexpr int Unknown = -1;
  Step add_current(int kind = Unknown, const char* text = nullptr);
  Step check_width();
  Step decide_line_end();
  Step prompt_for_hyphen();
  Step scan_again(NodeRef line_end);
  bool wrap_before(NodeRef word);
  bool break_line();
  void finish();

  Editor& ed_;
  RenderMode mode_;
  int col_ = 0;
  RowImage image_;
  NodeRef anchor_ = NoNode;
  int offset_ = 0;
  // No room for a break this line needs: it runs on, long, to the break
  // it has, and nothing of it changes.
  bool runs_long_ = false;
};

void LineRenderer::run() {
  col_ = ed_.LeftMargin;
  if (mode_ != RenderMode::Quiet) {
    image_.append(std::string(static_cast<std::size_t>(ed_.LeftMargin), ' '));
  }
  anchor_ = ed_.CurrentNode;
  offset_ = ed_.WordOffset;
  if (mode_ != RenderMode::Quiet) {
    page_check(ed_);
    NodeRef after = next_node(ed_, ed_.CurrentNode);
    // A lone page break shows as the separator row; its line follows.
    if (is_page_break(ed_, ed_.CurrentNode) && after != NoNode) {
      ed_.CurrentNode = after;
      anchor_ = after;
    }
  }
  go_to_line_start(ed_);
  Step step = Step::Scan;
  while (step == Step::Scan || step == Step::Check) {
    step = step == Step::Scan ? scan() : check_width();
  }
  if (step == Step::End) finish();
}

// The width of a Word of two or more letters: most are short, and
// counting here costs less than a call to measure them.
int word_width(const char* text) {
  const char* end = text + 2;
  while (*end != 0) ++end;
  return static_cast<int>(end - text);
}

LineRenderer::Step LineRenderer::scan() {
  // This runs for every element of every line drawn, printed or searched.
  // Most elements are Words of two or more letters and blanks, known at one
  // look at their text: they are added here, in one loop, for as long as
  // the line stays short of its wrap column.
  NodeRef n = ed_.CurrentNode;
  const char* text = node_chars(ed_, n);
  for (;;) {
    int width;
    if (text[0] != 0 && text[1] != 0) {
      width = word_width(text);
    } else if (text[0] == ' ' && text[1] == 0 && !ed_.node_marks.has(n, NodeMark::LiteralText)) {
      width = 1;
    } else {
      break;
    }
    col_ += width;
    add_to_image(std::string_view(text, static_cast<std::size_t>(width)));
    if (col_ >= ed_.WrapColumn || col_ > ed_.RightMargin) {
      ed_.CurrentNode = n;
      return Step::Check;
    }
    n = next_node(ed_, n);
    text = node_chars(ed_, n);
  }
  ed_.CurrentNode = n;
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
// are joined by exactly one blank. Where a blank is needed the break
// becomes it in place, which takes no memory: the words never touch.
LineRenderer::Step LineRenderer::join_soft_break() {
  NodeRef soft = ed_.CurrentNode;
  NodeRef before = prev_node(ed_, soft);
  NodeRef after = next_node(ed_, soft);
  bool was_anchor = soft == anchor_;
  // A hyphen break at the start of the next line hyphenates nothing (the
  // word after it moved down whole). Next to the word before, it would
  // make the two one word: it goes too, and a blank keeps them apart.
  if (is_word(ed_, before) && is_hyphen_break(ed_, after)) {
    was_anchor = was_anchor || after == anchor_;
    delete_element(after);
    after = next_node(ed_, soft);
  }
  auto needs_no_blank = [&](NodeRef n) {
    return is_head(ed_, n) || is_blank(ed_, n) || is_line_break(ed_, n) || is_end_mark(ed_, n);
  };
  if (needs_no_blank(before) || needs_no_blank(after)) {
    delete_element(soft);
    ed_.CurrentNode = after;
  } else {
    change_separator(ed_, soft, Blank);
    ed_.CurrentNode = soft;
  }
  if (was_anchor) {
    anchor_ = ed_.CurrentNode;
    offset_ = 0;
  }
  return add_current();
}

// The line became short: a cut inside a word goes, and the word's pieces
// meet again without a blank.
LineRenderer::Step LineRenderer::join_word_cut() {
  NodeRef after = next_node(ed_, ed_.CurrentNode);
  bool was_anchor = ed_.CurrentNode == anchor_;
  delete_node(ed_);
  ed_.CurrentNode = after;
  if (was_anchor) {
    anchor_ = after;
    offset_ = 0;
  }
  return add_current();
}

// The hyphenated word fits again: its two parts become one Word and the
// "-" disappears. Only two Words are joined, so no Word ever holds a
// separator; a part next to anything else stays as it is.
LineRenderer::Step LineRenderer::join_hyphen_break() {
  NodeRef hyphen = ed_.CurrentNode;
  NodeRef first = prev_node(ed_, hyphen);
  NodeRef second = next_node(ed_, hyphen);
  ed_.EditLine.clear();
  int first_length = text_length(ed_, first);
  std::string text = std::string(node_text(ed_, first)) + std::string(node_text(ed_, second));
  // Too long for one Word, the parts stay side by side, which is still the
  // one word.
  bool join = is_word(ed_, first) && is_word(ed_, second) && text.size() <= MaxWordLength;
  // The joined text is stored before the break or a part goes: without
  // room for it the chain stays as it is, and the line ends at the break.
  if (join && !replace_text(ed_, first, text)) return Step::End;
  delete_element(hyphen);
  ed_.CurrentNode = second;
  if (anchor_ == hyphen) {
    anchor_ = second;
    offset_ = 0;
  }
  if (!join) return add_current();
  col_ -= first_length;
  image_.truncate(static_cast<std::size_t>(col_));
  move_watches(ed_, second, first, first_length);
  delete_element(second);
  ed_.CurrentNode = first;
  if (anchor_ == second) {
    anchor_ = first;
    offset_ += first_length;
  }
  return add_current();
}

// Add the current element to the row: a line break ends the line.
LineRenderer::Step LineRenderer::add_current(int kind, const char* text) {
  NodeRef e = ed_.CurrentNode;
  if (kind == Unknown) kind = element_kind(ed_, e);
  bool line_break = kind == HardReturn || kind == PageBreak || kind == SoftBreak ||
                    kind == WordCut || kind == HyphenBreak;
  if (kind == NoKind || line_break) return Step::End;
  if (kind == TabMark) {
    int width = tab_width(ed_, col_, 1);
    col_ += width;
    add_to_image(std::string(static_cast<std::size_t>(width), ' '));
  } else {
    std::string_view chars = text != nullptr ? std::string_view(text) : node_text(ed_, e);
    col_ += static_cast<int>(chars.size());
    add_to_image(chars);
  }
  return Step::Check;
}

LineRenderer::Step LineRenderer::check_width() {
  // Only a word can pass the right margin: a blank or tab never stands past
  // the wrap column without a line break before it.
  // A quiet re-flow cuts long words as the window will show them, but asks
  // nothing: a word that needs a hyphen leaves its line too long.
  if (col_ > ed_.RightMargin && is_word(ed_, ed_.CurrentNode) && !runs_long_) {
    if (is_long_word_piece(ed_.CurrentNode) && cut_at_margin()) return Step::End;
    if (mode_ != RenderMode::Quiet) return prompt_for_hyphen();
  }
  if (col_ < ed_.WrapColumn || runs_long_) {
    ed_.CurrentNode = next_node(ed_, ed_.CurrentNode);
    return Step::Scan;
  }
  return decide_line_end();
}

// The line has reached the wrap column: it ends at the next word boundary.
LineRenderer::Step LineRenderer::decide_line_end() {
  NodeRef e = ed_.CurrentNode;
  NodeRef n = next_node(ed_, e);
  if (is_line_break(ed_, e)) return Step::End;
  if (is_line_break(ed_, n) || is_end_mark(ed_, n)) {
    if (!is_end_mark(ed_, n)) ed_.CurrentNode = n;
    return Step::End;
  }
  if (is_gap(ed_, e) && !(is_gap(ed_, n) && is_gap(ed_, next_node(ed_, n)))) {
    ed_.CurrentNode = n;
    return Step::Scan;
  }
  if (break_line()) return Step::End;
  // Without room for the break the line runs on, unchanged, to the break it
  // has: shown or printed, it runs past the right margin.
  runs_long_ = true;
  ed_.CurrentNode = n;
  return Step::Scan;
}

// A soft break after the current element; at most two blanks (or soft
// breaks) after it are dropped. A blank right after it becomes the break
// in place, which takes no memory. Between two Words that are one word in
// the text the break is a cut, which stays no text. False when there is
// no room for the break: nothing changes.
bool LineRenderer::break_line() {
  NodeRef after = next_node(ed_, ed_.CurrentNode);
  int drops = 2;
  if (is_blank(ed_, after)) {
    change_separator(ed_, after, SoftBreak);
    ed_.CurrentNode = after;
    --drops;
  } else if (!insert_node(ed_, is_word(ed_, after) ? WordCut : SoftBreak)) {
    return false;
  }
  for (; drops > 0; --drops) {
    after = next_node(ed_, ed_.CurrentNode);
    if (!is_blank(ed_, after) && !is_soft_break(ed_, after)) break;
    ed_.CurrentNode = after;
    bool was_anchor = after == anchor_;
    delete_node(ed_);
    if (was_anchor) {
      anchor_ = ed_.CurrentNode;
      offset_ = 0;
    }
  }
  return true;
}

// A piece of a word longer than a line (next to another piece or a cut),
// or a word that no line could hold.
bool LineRenderer::is_long_word_piece(NodeRef e) const {
  auto piece_or_cut = [&](NodeRef n) { return is_word(ed_, n) || is_word_cut(ed_, n); };
  return piece_or_cut(prev_node(ed_, e)) || piece_or_cut(next_node(ed_, e)) ||
         text_length(ed_, e) > ed_.RightMargin - ed_.LeftMargin;
}

// Such a piece passes the right margin: the screen line ends at the margin
// with a cut, which is no text, instead of asking for a hyphen. Every block
// the cut takes is reserved first, so running out of memory leaves the
// piece whole (and the hyphen prompt asks). False then.
bool LineRenderer::cut_at_margin() {
  NodeRef piece = ed_.CurrentNode;
  std::string text(node_text(ed_, piece));
  int start = col_ - static_cast<int>(text.size());
  std::size_t fits = static_cast<std::size_t>(std::max(ed_.RightMargin - start, 0));
  if (fits == 0) {
    // Nothing of it fits: the cut goes before it.
    ed_.CurrentNode = prev_node(ed_, piece);
    if (!insert_node(ed_, WordCut)) {
      ed_.CurrentNode = piece;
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
  insert_node(ed_, WordCut);
  ed_.EditLine.assign(rest);
  insert_node(ed_, Word);
  NodeRef rest_node = ed_.CurrentNode;
  split_watches(ed_, piece, static_cast<int>(fits), rest_node);
  replace_text(ed_, piece, first);
  ed_.CurrentNode = piece;
  if (anchor_ == piece && mode_ == RenderMode::Quiet && offset_ >= static_cast<int>(fits)) {
    // Quietly the anchor keeps its character, which the cut moves on to the
    // next line: its caller counts the lines.
    anchor_ = rest_node;
    offset_ -= static_cast<int>(fits);
  } else if (anchor_ == piece) {
    offset_ = std::min(offset_, static_cast<int>(fits) - 1);
    ed_.CursorCol = std::min(ed_.CursorCol, ed_.RightMargin - 1);
  }
  image_.truncate(static_cast<std::size_t>(ed_.RightMargin));
  ed_.CurrentNode = next_node(ed_, ed_.CurrentNode);  // the cut ends the line
  return true;
}

// A word that can't fit between the margins: the user places a hyphen.
LineRenderer::Step LineRenderer::prompt_for_hyphen() {
  int remembered_col = ed_.CursorCol;
  ed_.CursorCol = col_;
  NodeRef word = ed_.CurrentNode;
  ed_.EditLine.assign(node_text(ed_, word));
  bool was_anchor = word == anchor_;
  // The word stays in the chain while the user answers: nothing of it is
  // only in EditLine if the program is ended at the prompt.
  NodeWatch keep_anchor(ed_, anchor_, &offset_);
  if (mode_ == RenderMode::Print) {
    set_colour(ed_.layout.text_window, ed_.layout.text_colour);
    open_window(ed_.screen, ed_.layout.text_window);
    ed_.CursorRow = 12;
  }
  image_.truncate(static_cast<std::size_t>(ed_.RightMargin));
  write_at(ed_.screen, ed_.layout.text_window, ed_.CursorRow, 0, image_.view());
  bool split = ask_hyphen_position(ed_, static_cast<int>(ed_.EditLine.length()), mode_);
  // A printed line is the line as the split left it, ending at the new
  // hyphen break (the node before the word's last part).
  if (mode_ == RenderMode::Print && split) return scan_again(prev_node(ed_, ed_.CurrentNode));
  if (was_anchor && split) {
    ed_.WordOffset = 0;
    ed_.CurrentNode = prev_node(ed_, ed_.CurrentNode);  // the new hyphen break
    return Step::Done;
  }
  // Without the memory to split it, the word stays whole and the cursor
  // goes back to where it was.
  ed_.CursorCol = remembered_col;
  if (!split && wrap_before(word)) {
    show_status(ed_, false);
    return Step::End;
  }
  if (!split && mode_ == RenderMode::Print) {
    // A printed line must end at a break of the chain: this one runs long.
    runs_long_ = true;
    image_.truncate(static_cast<std::size_t>(col_ - text_length(ed_, word)));
    add_to_image(node_text(ed_, word));
    ed_.CurrentNode = word;
    return Step::Check;
  }
  // The row shows the line cut at the margin, without the prompt's "-".
  if (!split) write_at(ed_.screen, ed_.layout.text_window, ed_.CursorRow, 0, image_.view());
  ed_.CurrentNode = anchor_;
  ed_.WordOffset = offset_;
  show_status(ed_, false);
  place_cursor(ed_.screen, ed_.layout.text_window, ed_.CursorRow, ed_.CursorCol);
  return Step::Done;
}

// The line that ends at `line_end` is scanned again from its start.
LineRenderer::Step LineRenderer::scan_again(NodeRef line_end) {
  ed_.CurrentNode = line_end;
  go_to_line_start(ed_);
  col_ = ed_.LeftMargin;
  image_.truncate(static_cast<std::size_t>(ed_.LeftMargin));
  return Step::Scan;
}

// A word that can't be split moves to the next line whole where the blank
// before it, not the first element of its line, can become the line's
// break: that takes no memory. False when there is no such blank.
bool LineRenderer::wrap_before(NodeRef word) {
  NodeRef blank = prev_node(ed_, word);
  NodeRef before = prev_node(ed_, blank);
  if (!is_blank(ed_, blank) || is_head(ed_, before) || is_line_break(ed_, before)) return false;
  change_separator(ed_, blank, SoftBreak);
  int blank_col = col_ - text_length(ed_, word) - 1;
  image_.truncate(static_cast<std::size_t>(blank_col));
  ed_.CurrentNode = blank;
  if (anchor_ == word) {
    // The cursor stays on this line, at its end.
    anchor_ = blank;
    offset_ = 0;
    ed_.CursorCol = blank_col;
  }
  return true;
}

void LineRenderer::finish() {
  if (mode_ != RenderMode::Quiet && is_hyphen_break(ed_, ed_.CurrentNode)) image_.append("-");
  if (mode_ == RenderMode::Print) {
    ed_.WorkLine.assign(image_.view());
    return;
  }
  ed_.CurrentNode = anchor_;
  ed_.WordOffset = offset_;
  if (mode_ == RenderMode::Quiet) return;
  write_at(ed_.screen, ed_.layout.text_window, ed_.CursorRow, 0, image_.view());
  place_cursor(ed_.screen, ed_.layout.text_window, ed_.CursorRow, ed_.CursorCol);
}

}  // namespace

void render_line(Editor& ed, RenderMode mode) { LineRenderer(ed, mode).run(); }

}  // namespace quillora
