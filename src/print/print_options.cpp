/*
 * Runs the options page as a loop: draw the page, read a key, change the options, draw again. The
 * caller's PrintOptions is changed in place as keys are taken, so leaving the page with Esc undoes
 * nothing. Copies, page number position and starting page each read keys in a loop of their own
 * and then fall back to the page loop, which redraws the whole screen.
 */
#include "print/print_options.hpp"

#include "store/key_input.hpp"

#include <string>

namespace quillora {
namespace {

constexpr int SelectionRow = 23;
constexpr int SelectionCol = 27;

struct Label {
  int row, col;
  const char* text;
};

// A value outside 1 to 4 reads as not displayed, not just NotDisplayed itself.
const char* position_name(int position) {
  switch (position) {
    case TopCenter:
      return "TOP CENTER";
    case TopRight:
      return "TOP RIGHT";
    case BottomCenter:
      return "BOTTOM CENTER";
    case BottomRight:
      return "BOTTOM RIGHT";
    default:
      return "NOT DISPLAYED";
  }
}

// The whole screen cleared in the text colour on black.
void clear_screen(Editor& ed) {
  set_colour(ed.layout.screen_window, ed.layout.text_colour);
  clear_window(ed.screen, ed.layout.screen_window);
}

// The colour stays set in the screen window afterwards, so the routines that draw with it set the
// text colour again before they return.
void write_in(Editor& ed, int colour, int row, int col, const std::string& text,
              Rest rest = Rest::AsWindow) {
  set_colour(ed.layout.screen_window, colour);
  write_at(ed.screen, ed.layout.screen_window, row, col, text, rest);
}

// Both ends are included. The digits have consecutive codes, so a key that passes gives its value
// as its code less '0': '7' gives 7.
bool is_digit(Key k, char low, char high) {
  return k.char_code() >= low && k.char_code() <= high;
}

// Key "3": a digit 1 to 9 sets the copies; Enter and Esc change nothing.
void choose_copies(Editor& ed, PrintOptions& options) {
  // The cell where print_options_screen writes the number of copies. The digit is not echoed here;
  // the redraw after the return shows it.
  place_cursor(ed.screen, ed.layout.screen_window, 8, 55);
  for (;;) {
    Key k = read_key(ed);
    if (is_digit(k, '1', '9')) options.copies = k.char_code() - '0';
    if (is_digit(k, '1', '9') || k == key::Enter || k == key::Esc) return;
  }
}

// What an options key does; false for a key that does nothing.
bool apply_option_key(Editor& ed, PrintOptions& o, Key k) {
  switch (k.char_code()) {
    case '1':
      o.right_justify = 0;
      break;
    case '2':
      o.right_justify = 1;
      break;
    case '3':
      choose_copies(ed, o);
      break;
    case '4':
      page_number_position_menu(ed, o);
      break;
    case '5':
      o.line_spacing = 1;
      break;
    case '6':
      o.line_spacing = 2;
      break;
    case '7':
      starting_page_input(ed, o);
      break;
    default:
      return false;
  }
  // Also reached when the user left key 3, 4 or 7 with Esc and changed nothing. The redraw this
  // asks for is still needed, since the position menu has cleared the page.
  return true;
}

}  // namespace

void print_options_screen(Editor& ed, const PrintOptions& o) {
  clear_screen(ed);
  static constexpr Label Labels[] = {
      {3, 20, "Right Justification:"},
      {4, 20, "1  Turn off"},
      {5, 20, "2  Turn on"},
      {8, 20, "3  Select number of copies (1-9):"},
      {11, 20, "4  Page Number Position:"},
      {14, 20, "Line Spacing:"},
      {15, 20, "5  Single-Spaced"},
      {16, 20, "6  Double-Spaced"},
      {19, 20, "7  Starting Page Number:"},
  };
  write_in(ed, ed.layout.highlight_colour, 1, 15, "Print Options:");
  for (const Label& l : Labels) write_in(ed, ed.layout.text_colour, l.row, l.col, l.text);
  write_in(ed, ed.layout.highlight_colour, SelectionRow, 15, "Selection:");
  write_in(ed, ed.layout.highlight_colour, 3, 42, o.right_justify == 1 ? "ON" : "OFF");
  write_in(ed, ed.layout.highlight_colour, 8, 55, std::to_string(o.copies));
  write_in(ed, ed.layout.highlight_colour, 11, 47, position_name(o.page_number_position));
  write_in(ed, ed.layout.highlight_colour, 14, 40, o.line_spacing == 1 ? "Single" : "Double");
  write_in(ed, ed.layout.highlight_colour, 19, 45, std::to_string(o.starting_page_number));
  set_colour(ed.layout.screen_window, ed.layout.text_colour);
  place_cursor(ed.screen, ed.layout.screen_window, SelectionRow, SelectionCol);
}

void print_options_page(Editor& ed, PrintOptions& options) {
  print_options_screen(ed, options);
  for (;;) {
    Key k = read_key(ed);
    if (k == key::Enter || k == key::Esc) return;
    if (apply_option_key(ed, options, k)) print_options_screen(ed, options);
  }
}

void page_number_position_menu(Editor& ed, PrintOptions& options) {
  // The order must follow PageNumberPlace: entry i is shown with the digit i + 1, and that digit
  // is stored as the position. "Bottom Center" is entry 2, so its key is 3, which is BottomCenter.
  static constexpr Label Choices[] = {
      {9, 28, "Top Center"},    {11, 28, "Top Right"},     {13, 28, "Bottom Center"},
      {15, 28, "Bottom Right"}, {17, 28, "Not Displayed"},
  };
  clear_screen(ed);
  write_in(ed, ed.layout.highlight_colour, 6, 20, "Page Number Position:", Rest::Keep);
  write_in(ed, ed.layout.highlight_colour, 6, 43, std::to_string(options.page_number_position),
           Rest::Keep);
  for (int i = 0; i < 5; ++i) {
    write_in(ed, ed.layout.highlight_colour, Choices[i].row, 25, std::to_string(i + 1), Rest::Keep);
    write_in(ed, ed.layout.text_colour, Choices[i].row, Choices[i].col, Choices[i].text,
             Rest::Keep);
  }
  write_in(ed, ed.layout.highlight_colour, SelectionRow, 15, "Selection:", Rest::Keep);
  place_cursor(ed.screen, ed.layout.screen_window, SelectionRow, SelectionCol);
  for (;;) {
    Key k = read_key(ed);
    // Both keys only leave the menu; the choice is already stored.
    if (k == key::Enter || k == key::Esc) break;
    if (!is_digit(k, '1', '5')) continue;
    // Stored at once, so pressing 2, then 4, then Esc leaves 4, BottomRight.
    options.page_number_position = k.char_code() - '0';
    // Positions have one digit, so the new one exactly covers the old.
    write_in(ed, ed.layout.highlight_colour, 6, 43, std::string(1, static_cast<char>(k.char_code())), Rest::Keep);
  }
  set_colour(ed.layout.screen_window, ed.layout.text_colour);
}

// The digits gather in entry and reach the options only at Enter, which is why Esc can keep the
// old number. That number stays on the screen until the first digit is typed.
void starting_page_input(Editor& ed, PrintOptions& options) {
  std::string entry;
  set_colour(ed.layout.screen_window, ed.layout.highlight_colour);
  place_cursor(ed.screen, ed.layout.screen_window, 19, 45);
  for (;;) {
    Key k = read_key(ed);
    if (k == key::Enter) {
      // The empty test must come first, because stoi throws on an empty string. Otherwise entry
      // holds one to four digits without a leading zero, so the result is 1 to 9999.
      options.starting_page_number = entry.empty() ? 0 : std::stoi(entry);
      break;
    }
    if (k == key::Esc) break;
    // A leading zero is refused: the keys 0, 0, 7 give "7", and page 0 comes only from Enter on an
    // empty entry. A fifth digit is ignored.
    bool take = is_digit(k, '0', '9') && !(k == '0' && entry.empty()) && entry.size() < 4;
    bool erase = k == key::Backspace && !entry.empty();
    if (!take && !erase) continue;
    if (take) {
      entry.push_back(static_cast<char>(k.char_code()));
    } else {
      entry.pop_back();
    }
    write_at(ed.screen, ed.layout.screen_window, 19, 45, entry);
    sync_cursor(ed.screen, ed.layout.screen_window);
  }
  set_colour(ed.layout.screen_window, ed.layout.text_colour);
}

}  // namespace quillora
