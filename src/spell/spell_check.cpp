/*
 * Runs the interactive spelling check from the cursor onwards. Each round looks ahead for a
 * misspelled word and counts the words on the way, walks the window to it, and lets the user
 * decide. The decision says how many characters to pass over, and the next round starts behind
 * them. The counts gather in a Tally, which becomes the closing notice.
 */
#include "spell/spell_check.hpp"

#include <optional>
#include <string>

#include "display/menu_area.hpp"
#include "search/highlight.hpp"
#include "search/line_steps.hpp"
#include "search/replace_match.hpp"
#include "search/search_walk.hpp"
#include "spell/chain_words.hpp"
#include "spell/document_text.hpp"
#include "spell/spell_menu.hpp"
#include "store/chain.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

// The walk stops at the first misspelled word of a line re-flowed as the
// window shows it.
class MisspellingMatcher final : public ElementMatcher {
 public:
  explicit MisspellingMatcher(Speller& speller) : speller_(speller) {}
  std::optional<TextPlace> match(const Editor& ed, NodeRef n, Piece kind, const unsigned char*,
                                 int from, TextPlace) override {
    if (kind != Piece::Word) return std::nullopt;
    std::size_t counted_before = 0;  // the words were counted when first read
    found_ = misspelling_in(ed, speller_, n, from, counted_before);
    return found_ ? std::optional(found_->place) : std::nullopt;
  }
  // Valid only after match has returned a place; before that found_ is empty.
  const std::string& word() const { return found_->word; }

 private:
  Speller& speller_;
  std::optional<Misspelling> found_;
};

struct Tally {
  std::size_t checked = 0;
  std::size_t changed = 0;
  bool list_not_written = false;
};

class SpellRun {
 public:
  SpellRun(Editor& ed, Speller& speller) : ed_(ed), speller_(speller) {}

  Tally run() {
    WalkStart start = walk_start_at_cursor(ed_, false);
    // The walk's own starting place is replaced, so that a word is not entered in its middle.
    start.from = first_place();
    for (;;) {
      // This look ahead does the counting and ends the run when nothing misspelled is left; the
      // walk below reads the same words again without counting.
      if (!next_misspelling(ed_, speller_, start.from, tally_.checked)) break;
      MisspellingMatcher matcher(speller_);
      if (!walk_to_match(ed_, matcher, start)) break;
      std::optional<std::size_t> passed = decide(matcher.word());
      if (!passed) break;
      // Taken anew each round, since the walk and a replacement may have changed the elements that
      // the old start named.
      start = walk_start_at_cursor(ed_, false);
      // Passing over the whole word keeps it from being found again. After a 5-character word is
      // replaced by one of 7, 7 characters are passed, so the replacement itself is not checked.
      start.from = advance(ed_, start.from, *passed);
    }
    return tally_;
  }

 private:
  // The word the cursor stands in is checked whole.
  TextPlace first_place() const {
    NodeRef n = ed_.cursor.node;
    if (is_head(ed_, n)) return TextPlace{next_node(ed_, n), 0};
    return TextPlace{n, 0};
  }

  // What the user does with the word at the cursor: the characters to pass
  // over before the walk goes on, or nothing to stop.
  std::optional<std::size_t> decide(const std::string& word) {
    std::size_t length = document_char_count(word);
    highlight_match(ed_, length, true);
    std::vector<std::string> suggestions = speller_.suggestions(word, MostSuggestions);
    show_spell_menu(ed_, suggestions);
    for (;;) {
      int c = read_key(ed_).char_code();
      // Key '1' is index 0, so '3' needs at least three suggestions. For a key below '1' the
      // number wraps round to a huge one, but the test of c comes first.
      std::size_t chosen = static_cast<std::size_t>(c - '1');
      if (c >= '1' && chosen < suggestions.size()) {
        // Each way out takes the highlight off first, while the word still has the length it was
        // highlighted with.
        highlight_match(ed_, length, false);
        return replace_word(length, suggestions[chosen]);
      }
      if (c == 'a' || c == 'A' || c == 'i' || c == 'I') {
        highlight_match(ed_, length, false);
        bool add = c == 'a' || c == 'A';
        // A failed write does not stop the check; it is remembered for the closing notice.
        if (add && !speller_.add(word)) tally_.list_not_written = true;
        if (!add) speller_.ignore_all(word);
        return length;
      }
      if (c == key::Esc) {
        highlight_match(ed_, length, false);
        return std::nullopt;
      }
      // Any other key, a digit without a suggestion included, rings the bell and the wait goes on.
      ed_.platform.bell();
    }
  }

  std::optional<std::size_t> replace_word(std::size_t length, const std::string& replacement) {
    TextPlace after;
    // A refused replacement ends the run as Esc does, and is not counted as a change.
    if (replace_match(ed_, length, replacement, after) == Replaced::Refused) return std::nullopt;
    ++tally_.changed;
    redisplay_at_cursor(ed_);
    return document_char_count(replacement);
  }

  Editor& ed_;
  Speller& speller_;
  Tally tally_;
};

std::string report(const Tally& tally) {
  std::string text = "Spelling: " + std::to_string(tally.checked) +
                     (tally.checked == 1 ? " word checked, " : " words checked, ") +
                     std::to_string(tally.changed) + " changed";
  if (tally.list_not_written) text += "; the word list was not written";
  return text;
}

// The notice stays until a key is waiting; that key is left for the main
// loop.
void notice_until_key(Editor& ed, std::string_view text) {
  // Cut to the width there is, so the end of a long message is lost.
  show_notice(ed, text.substr(0, static_cast<std::size_t>(notice_width(ed))));
  ed.screen.cursor.visible = true;
  peek_key(ed);
  redraw_menu(ed);
}

}  // namespace

void spell_check_command(Editor& ed, SpellState& state) {
  std::string why;
  Speller* speller = ready_speller(state, why);
  if (speller == nullptr) {
    notice_until_key(ed, why);
    return;
  }
  Tally tally = SpellRun(ed, *speller).run();
  // Takes the suggestions out of the menu area before the report is shown there.
  redraw_menu(ed);
  notice_until_key(ed, report(tally));
}

}  // namespace quillora
