// Re-flowing one line: the soft breaks, hyphen breaks and cuts that make it
// fit between the margins, put in and taken out of the chain, and the row
// the line makes. Nothing here draws or asks: a word that needs a hyphen
// is reported, and the caller asks the user where it goes. A plain
// document's words need none: they move to the next line whole.
#pragma once

#include <optional>
#include <string_view>

#include "store/chain.hpp"
#include "store/fixed_text.hpp"

namespace quillora {

enum class ReflowMode {
  Shown,    // the line the window shows; the cursor goes back where it was
  Printed,  // a printed line; the cursor ends on the line's break
  Quiet,    // long words are cut at the margin, nothing is asked, no row is made
};

// What a run of the re-flow came to. The last four follow the answer to a
// hyphen question.
enum class ReflowEnd {
  LineDone,       // the line is laid out to its break: row() is whole
  NeedsHyphen,    // a word passes the right margin: see hyphen_request()
  WordMovedDown,  // no memory for the split: the word moved to the next line
                  // whole (the blank before it is the line's break); row() is whole
  // After these three, the rest of a shown line is left to the next re-flow.
  WordSplit,      // the word was split; the cursor is back where it was
  CursorOnSplit,  // the cursor's word was split; the cursor is on the new hyphen break
  WordKeptWhole,  // no memory for the split nor a blank to break at: row() is the
                  // line cut at the margin; the cursor is back where it was
};

// What the caller needs to ask where a word is hyphenated.
struct HyphenRequest {
  std::string_view word;  // the word's text, valid until the answer
  int end_col;            // the column after its last character
};

// One re-flow of one line, from the start of the cursor's line. The
// cursor's element is kept track of: when it is merged away, the cursor
// moves to what takes its place.
class LineReflow {
 public:
  LineReflow(Editor& ed, ReflowMode mode);
  LineReflow(const LineReflow&) = delete;
  LineReflow& operator=(const LineReflow&) = delete;

  // Re-flows the line, or goes on after the answer to a hyphen question.
  // A quiet line ends LineDone; a printed one, after its questions,
  // LineDone or WordMovedDown.
  ReflowEnd run();
  // The answer to NeedsHyphen: the word's first `split` characters stay
  // before a new hyphen break, the rest goes after it (no characters
  // before it: the word moves to the next line whole). Without the memory
  // for it the word stays whole. run() goes on from there.
  void split_word(int split);

  const HyphenRequest& hyphen_request() const { return request_; }
  // The row as the screen or the printer shows it: LeftMargin blanks and
  // the line's text, one byte per column, "-" after a hyphen break. At the
  // hyphen question, the row as far as the right margin.
  std::string_view row() const { return image_.view(); }

 private:
  enum class Step { Scan, Check, End, Ask, Stop };

  Step start();
  Step scan();
  Step join_soft_break();
  bool blanks_back(NodeRef soft, NodeRef before, NodeRef after);
  Step join_hyphen_break();
  Step join_word_cut();
  bool is_long_word_piece(NodeRef e) const;
  bool cut_at_margin();
  // Element n goes; the caller says where the re-flow goes on.
  void delete_element(NodeRef n) {
    ed_.cursor.node = n;
    remove_at_cursor(ed_);
  }
  // The row image is made only for a line that is drawn or printed.
  void add_to_image(std::string_view text) {
    if (mode_ != ReflowMode::Quiet) image_.append(text);
  }
  // Add the current element (of the kind and with the text given, when
  // they are known).
  static constexpr int Unknown = -1;
  Step add_current(int kind = Unknown, const char* text = nullptr);
  Step check_width();
  Step decide_line_end();
  Step ask_for_hyphen();
  Step after_answer();
  Step go_on_after(NodeRef word);
  Step stop(ReflowEnd end);
  Step scan_again(NodeRef line_end);
  bool wrap_before(NodeRef word);
  bool move_word_down(NodeRef word);
  void line_ends_before(NodeRef word, int end_col);
  bool break_line();
  void finish();

  // The row image: LeftMargin blanks and the line's text, one byte per
  // screen column. Text past its 101 characters is dropped: such a line is
  // too long for the screen and ends at the hyphen question anyway.
  using RowImage = FixedText<102>;

  Editor& ed_;
  ReflowMode mode_;
  // A plain document: a soft break stands for the blanks it took the place
  // of, a word past the margin moves down whole, and nothing a re-flow does
  // changes the document's text (nor its changed state).
  bool plain_;
  bool changed_before_;
  int col_ = 0;
  RowImage image_;
  NodeRef anchor_ = NoNode;
  int offset_ = 0;
  // No room for a break this line needs: it runs on, long, to the break
  // it has, and nothing of it changes.
  bool runs_long_ = false;
  ReflowEnd end_ = ReflowEnd::LineDone;

  // While a hyphen is asked for and its answer is applied: the word
  // (NoNode when no question is open), the cursor's column before the
  // question, and the cursor's element kept valid whatever the split does
  // to the word.
  HyphenRequest request_{};
  NodeRef word_ = NoNode;
  bool word_was_anchor_ = false;
  bool split_ = false;
  int remembered_col_ = 0;
  std::optional<NodeWatch> keep_anchor_;
};

// The cursor's line re-flowed quietly, as a search walks it before the
// window shows it.
void reflow_quietly(Editor& ed);

}  // namespace quillora
