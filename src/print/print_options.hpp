// The Print Options page: right justification, copies, the page-number
// position, line spacing and the starting page number, each set by digit
// keys on a full screen of its own.
#pragma once

#include "print/print_state.hpp"
#include "store/editor.hpp"

namespace quillora {

// Runs the page until Enter or Esc.
void print_options_page(Editor& ed, PrintOptions& options);
// Draws the page from the current options.
void print_options_screen(Editor& ed, const PrintOptions& options);
// The position sub-menu; the last digit chosen stays in force.
void page_number_position_menu(Editor& ed, PrintOptions& options);
// Up to four digits at row 19, column 45; Enter takes them (nothing is 0),
// Esc keeps the old number.
void starting_page_input(Editor& ed, PrintOptions& options);

}  // namespace quillora
