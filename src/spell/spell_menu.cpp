/*
 * Repaints the whole menu area for one misspelled word: numbered suggestions on rows 0 and 1, the
 * other choices on row 2. It reads no key, so whoever handles the digits has to number the same
 * list from 1.
 */
#include "spell/spell_menu.hpp"

#include "display/menu_area.hpp"

namespace quillora {
namespace {

// Four suggestions a row, each in a column this wide.
constexpr int SuggestionsPerRow = 4;
constexpr int ColumnWidth = 19;
constexpr int FirstColumn = 2;
// Eight suggestions at four a row fill rows 0 and 1; raising MostSuggestions means moving this row
// down.
constexpr int ChoicesRow = 2;

// A key in the highlight colour, then what it does in the text colour.
void write_choice(Editor& ed, int row, int col, std::string_view key, std::string_view text,
                  std::size_t room) {
  Window& w = ed.layout.menu_window;
  set_colour(w, ed.layout.highlight_colour);
  write_at(ed.screen, w, row, col, key, Rest::Keep);
  set_colour(w, ed.layout.text_colour);
  int text_col = col + static_cast<int>(key.size()) + 1;
  write_at(ed.screen, w, row, text_col, text.substr(0, room), Rest::Keep);
}

}  // namespace

void show_spell_menu(Editor& ed, const std::vector<std::string>& suggestions) {
  clear_window(ed.screen, ed.layout.menu_window);
  if (suggestions.empty()) {
    set_colour(ed.layout.menu_window, ed.layout.text_colour);
    write_at(ed.screen, ed.layout.menu_window, 0, FirstColumn, "No suggestions", Rest::Keep);
  }
  for (std::size_t i = 0; i < suggestions.size() && i < MostSuggestions; ++i) {
    int row = static_cast<int>(i) / SuggestionsPerRow;
    int col = FirstColumn + static_cast<int>(i) % SuggestionsPerRow * ColumnWidth;
    // One character is enough only while MostSuggestions stays below 10.
    std::string number(1, static_cast<char>('1' + i));
    // Digit and blank take two columns and one stays free before the next entry: i = 5 puts its
    // digit at 21 and its text at 23 to 38, and the next digit stands at 40.
    write_choice(ed, row, col, number, suggestions[i], ColumnWidth - 3);
  }
  write_choice(ed, ChoicesRow, FirstColumn, "A", "Add", 3);
  write_choice(ed, ChoicesRow, FirstColumn + 8, "I", "Ignore all", 10);
  write_choice(ed, ChoicesRow, FirstColumn + 23, "Esc", "Stop", 4);
  ed.screen.cursor.visible = false;
}

}  // namespace quillora
