#include "search/find.hpp"

#include <optional>

#include "display/menu_area.hpp"
#include "search/highlight.hpp"
#include "search/replace_match.hpp"
#include "search/search_prompts.hpp"
#include "search/search_walk.hpp"
#include "store/chain.hpp"
#include "store/key_input.hpp"
#include "store/store_reports.hpp"

namespace quillora {
namespace {

void show_action_line(Editor& ed) {
  Screen& s = ed.screen;
  Window& w = ed.layout.menu_window;
  open_prompt(ed);
  write_at(s, w, 1, 10, "Find Action:", Rest::Keep);
  write_at(s, w, 1, 24, "1", Rest::Keep);
  set_colour(w, ed.layout.text_colour);
  write_at(s, w, 1, 26, "Forward  2 Reverse  3 Find & Replace", Rest::Keep);
  set_cell_attr(s, w, 1, 35, on_black(ed.layout.highlight_colour));
  set_cell_attr(s, w, 1, 46, on_black(ed.layout.highlight_colour));
  s.cursor.visible = false;
}

// The search text folded, as the walk compares it: a copy in the pool for
// as long as the command runs.
class ComparisonCopy {
 public:
  ComparisonCopy(Editor& ed, const SearchTexts& texts)
      : ed_(ed), block_(copy_to_pool(ed, folded(find_text(ed, texts)))) {}
  ~ComparisonCopy() {
    if (block_ != NoBlock) ed_.doc.pool.release(block_, text().size() + 1);
  }
  ComparisonCopy(const ComparisonCopy&) = delete;
  ComparisonCopy& operator=(const ComparisonCopy&) = delete;

  // False when the pool had no room (the user has been told).
  bool made() const { return block_ != NoBlock; }
  std::string_view text() const {
    return std::string_view(reinterpret_cast<const char*>(ed_.doc.pool.data(block_)));
  }

 private:
  Editor& ed_;
  PoolRef block_;
};

// After a find the match stays highlighted until a key is pressed; that
// key is left for the main loop. Alt-F keeps the search text for the next
// find, which then goes on past this match.
void end_of_find(Editor& ed, SearchTexts& texts, bool found, std::size_t length) {
  redraw_menu(ed);
  Key next = peek_key(ed);
  if (found) highlight_match(ed, length, false);
  if (next != scan::AltF) give_back_find_text(ed, texts);
}

// Actions "1" and "2". False: back to the action keys.
bool find_once(Editor& ed, SearchTexts& texts, Direction direction) {
  ed.screen.cursor.visible = true;
  TextPrompt kind = direction == Direction::Forward ? TextPrompt::Forward : TextPrompt::Backward;
  Entered entered = enter_search_text(ed, texts, kind);
  if (entered == Entered::Cancelled) return false;
  if (entered == Entered::OutOfMemory) return true;
  bool found = false;
  {
    ComparisonCopy copy(ed, texts);
    if (!copy.made()) {
      give_back_find_text(ed, texts);
      return true;
    }
    SearchRequest request;
    request.direction = direction;
    request.again = entered == Entered::Kept;
    found = search_text(ed, copy.text(), request).found;
  }
  end_of_find(ed, texts, found, find_text(ed, texts).size());
  return true;
}

enum class Next { Search, Stop };

// With confirmation: the user decides on each match, then whether to go on.
Next ask_find_next(Editor& ed) {
  redisplay_at_cursor(ed);
  return ask(ed, "Find next (Y/N)?  Y", Answer::Yes) == Answer::Yes ? Next::Search : Next::Stop;
}

// Replacing without questions shows nothing until the end, where the menu
// is drawn again with the free memory; a pool that runs out is told at once.
class QuietFreeMemory : public StoreReports {
 public:
  explicit QuietFreeMemory(Editor& ed) : ed_(ed), shown_(ed.reports) { ed.reports = this; }
  ~QuietFreeMemory() override { ed_.reports = shown_; }
  QuietFreeMemory(const QuietFreeMemory&) = delete;
  QuietFreeMemory& operator=(const QuietFreeMemory&) = delete;

  void free_memory_changed(Editor&) override {}
  void out_of_memory(Editor& ed, const char* message) override {
    if (shown_ != nullptr) shown_->out_of_memory(ed, message);
  }

 private:
  Editor& ed_;
  StoreReports* shown_;
};

// One replace command's walk from match to match.
class ReplaceRun {
 public:
  ReplaceRun(Editor& ed, std::string_view pattern, std::string_view replacement, bool confirm)
      : ed_(ed), pattern_(pattern), replacement_(replacement), confirm_(confirm) {}

  void run() {
    std::optional<QuietFreeMemory> quiet;
    if (!confirm_) quiet.emplace(ed_);
    SearchRequest request;
    request.show = confirm_;
    for (;;) {
      SearchResult result = search_text(ed_, pattern_, request);
      if (!result.found) return;
      Next next = confirm_ ? confirmed_step() : replace_step(result.match);
      if (next == Next::Stop) return;
      request.announce = confirm_;
      request.resume = &resume_;
    }
  }

 private:
  // Without questions: replaced, and on from the end of the replacement;
  // nothing was redrawn, so the match's line still begins where it did.
  // A word that took a text as long as the match keeps its line as it is.
  Next replace_step(const WalkStart& match) {
    TextPlace after;
    Replaced made = replace_match(ed_, pattern_.size(), replacement_, after);
    if (made == Replaced::Refused) return Next::Stop;
    bool same_widths = made == Replaced::InWord && replacement_.size() == pattern_.size();
    resume_ = WalkStart{after, match.line_before, match.line, false, same_widths};
    return Next::Search;
  }

  // With questions the window is drawn again between matches: the search
  // goes on from the cursor as it stands then.
  Next confirmed_step() {
    if (ask(ed_, "Replace (Y/N)  N", Answer::No) != Answer::Yes) {
      if (ask_find_next(ed_) == Next::Stop) return Next::Stop;
      resume_ = cursor_start(true, 0);
      return Next::Search;
    }
    TextPlace after;
    if (replace_match(ed_, pattern_.size(), replacement_, after) == Replaced::Refused) {
      return Next::Stop;
    }
    if (ask_find_next(ed_) == Next::Stop) return Next::Stop;
    resume_ = cursor_start(false, replacement_.size());
    return Next::Search;
  }

  WalkStart cursor_start(bool pass_over, std::size_t skip) {
    TextPlace cursor = advance(ed_, TextPlace{ed_.cursor.node, ed_.cursor.offset}, skip);
    return WalkStart{cursor, line_break_before(ed_, ed_.cursor.node), line_place_of_cursor(ed_),
                     pass_over};
  }

  Editor& ed_;
  std::string_view pattern_;
  std::string_view replacement_;
  bool confirm_;
  WalkStart resume_;
};

// Action "3". False: back to the action keys.
bool replace_command(Editor& ed, SearchTexts& texts) {
  ed.screen.cursor.visible = true;
  Answer confirm = ask(ed, "With confirm (Y/N)?  N", Answer::No);
  if (confirm == Answer::Escape) return false;
  Entered entered = enter_search_text(ed, texts, TextPrompt::Forward);
  if (entered == Entered::Cancelled) return false;
  if (entered != Entered::OutOfMemory &&
      enter_search_text(ed, texts, TextPrompt::Replacement) == Entered::New) {
    ComparisonCopy copy(ed, texts);
    std::string_view replacement = replace_text_of(ed, texts);
    if (copy.made()) ReplaceRun(ed, copy.text(), replacement, confirm == Answer::Yes).run();
  }
  give_back_find_text(ed, texts);
  redisplay_at_cursor(ed);
  redraw_menu(ed);
  return true;
}

}  // namespace

void find_command(Editor& ed, SearchTexts& texts) {
  show_action_line(ed);
  for (;;) {
    switch (read_key(ed).char_code()) {
      case key::Enter:
      case key::Esc:
        redraw_menu(ed);
        return;
      case '1':
        if (find_once(ed, texts, Direction::Forward)) return;
        break;
      case '2':
        if (find_once(ed, texts, Direction::Backward)) return;
        break;
      case '3':
        if (replace_command(ed, texts)) return;
        break;
      default:
        break;
    }
  }
}

}  // namespace quillora
