/*
 * Asks for the texts and the yes/no answers of find and replace in the menu area.
 * enter_search_text draws the label, collects keys in a local string and hands that to the pool
 * only after Enter. Esc therefore leaves a kept search text as it was.
 */
#include "search/search_prompts.hpp"

#include <string>

#include "display/menu_area.hpp"
#include "search/search_texts.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

// Where typing begins: after "-> Find: " or "Replace with: ".
int typing_column(TextPrompt kind) { return kind == TextPrompt::Replacement ? 24 : 19; }

// The label, and the cursor after it (after the kept search text).
void show_label(Editor& ed, const SearchTexts& texts, TextPrompt kind) {
  open_prompt(ed);
  if (kind == TextPrompt::Replacement) {
    write_at(ed.screen, ed.layout.menu_window, PromptRow, PromptCol, "Replace with: ");
  } else {
    write_at(ed.screen, ed.layout.menu_window, PromptRow, PromptCol,
             kind == TextPrompt::Forward ? "-> Find: " : "<- Find: ");
    // The kept text is offered; the first key typed starts a new one.
    if (has_find_text(ed, texts)) write(ed.screen, ed.layout.menu_window, find_text(ed, texts));
  }
  sync_cursor(ed.screen, ed.layout.menu_window);
}

// Keys until Enter or Esc; false for Esc.
bool read_text(Editor& ed, TextPrompt kind, std::string& typed) {
  // The typed text starts empty, so Backspace never edits the kept text on show. At the limit
  // further characters are dropped, while Enter, Esc and Backspace still work.
  for (;;) {
    Key k = read_key(ed);
    if (k == key::Enter) return true;
    if (k == key::Esc) return false;
    if (k == key::Backspace) {
      if (!typed.empty()) typed.pop_back();
    } else if (k.char_code() >= key::Space && typed.size() < SearchTextLimit) {
      typed.push_back(static_cast<char>(cp437_code(k).value()));
    }
    // The column follows the label's length: "-> Find: " is 9 characters from column 10, so typing
    // begins at 19, and after 3 letters the cursor stands at 22.
    int col = typing_column(kind);
    write_at(ed.screen, ed.layout.menu_window, PromptRow, col, typed);
    place_cursor(ed.screen, ed.layout.menu_window, PromptRow, col + static_cast<int>(typed.size()));
  }
}

}  // namespace

Entered enter_search_text(Editor& ed, SearchTexts& texts, TextPrompt kind) {
  bool replacement = kind == TextPrompt::Replacement;
  show_label(ed, texts, kind);
  std::string typed;
  if (!read_text(ed, kind, typed)) {
    if (replacement) give_back_replace_text(ed, texts);
    return Entered::Cancelled;
  }
  if (typed.empty() && !has_find_text(ed, texts)) return Entered::Cancelled;
  // An empty replacement goes on to be kept as an empty text, so that a match can be replaced by
  // nothing.
  if (typed.empty() && !replacement) return Entered::Kept;
  bool kept = replacement ? keep_replace_text(ed, texts, typed) : keep_find_text(ed, texts, typed);
  // The old text was given back before the new one was copied, so after this neither is kept.
  if (!kept) return Entered::OutOfMemory;
  set_colour(ed.layout.menu_window, ed.layout.text_colour);
  return Entered::New;
}

// Waits until one of the known keys comes. A question of 12 characters from column 10 ends at
// column 21, where the cursor waits.
Answer ask(Editor& ed, std::string_view question, Answer on_enter) {
  open_prompt(ed);
  int last = PromptCol + static_cast<int>(question.size()) - 1;
  write_at(ed.screen, ed.layout.menu_window, PromptRow, PromptCol, question);
  place_cursor(ed.screen, ed.layout.menu_window, PromptRow, last);
  for (;;) {
    switch (read_key(ed).char_code()) {
      case 'Y':
      case 'y': return Answer::Yes;
      case 'N':
      case 'n': return Answer::No;
      case key::Enter: return on_enter;
      case key::Esc: return Answer::Escape;
      default: break;
    }
  }
}

}  // namespace quillora
