// The window service: rectangles of the screen with their own cursor,
// colour and optional frame. Everything here works on Screen cells only.
//
// A window's cursor is relative to its interior. Writes move the window's
// cursor but not the hardware cursor; the control operations (cursor left
// and right, insert and delete a cell, clear to end of row) and
// place_cursor move both, as a teletype writing into the window would.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/screen.hpp"

namespace quillora {

struct BorderStyle {
  std::uint8_t attr;
  // horizontal, vertical, top left, top right, bottom right, bottom left
  std::array<std::uint8_t, 6> chars;
  bool framed() const { return chars[0] != 0; }
};

inline constexpr BorderStyle NoFrame{0, {0, 0, 0, 0, 0, 0}};
inline constexpr BorderStyle DoubleLine{7, {205, 186, 201, 187, 188, 200}};

struct Rect {
  int top = 0, bottom = 0, left = 0, right = 0;
  int height() const { return bottom - top + 1; }
  int width() const { return right - left + 1; }
};

struct Window {
  Rect interior;  // screen rows and columns of the interior; a frame lies one cell outside
  const BorderStyle* frame = &NoFrame;
  std::uint8_t attr = 0x07;  // foreground + 16 * background
  bool blank_rest = true;    // a write blanks the rest of its row
  int row = 0, col = 0;      // cursor, relative to the interior
};

// Foreground colour on black.
inline std::uint8_t on_black(int colour) { return static_cast<std::uint8_t>(colour & 0x0F); }

void set_colour(Window& w, int colour);
// Clear the interior in the window's attribute and draw the frame.
void open_window(Screen& s, Window& w);
void clear_window(Screen& s, Window& w);

// Window cursor only.
void go_to(Window& w, int row, int col);
// Window cursor and hardware cursor (when the cell is on the screen).
void place_cursor(Screen& s, Window& w, int row, int col);
void sync_cursor(Screen& s, const Window& w);

// Whether a write blanks the rest of its row: as the window's option says,
// or keeping what stands there.
enum class Rest { AsWindow, Keep };

void write(Screen& s, Window& w, std::string_view text, Rest rest = Rest::AsWindow);
void write_at(Screen& s, Window& w, int row, int col, std::string_view text,
              Rest rest = Rest::AsWindow);
void write_repeat(Screen& s, Window& w, std::uint8_t ch, int count);
void set_cell_attr(Screen& s, const Window& w, int row, int col, std::uint8_t attr);

// Screen control operations at the window cursor.
void window_cursor_left(Screen& s, Window& w);
void window_cursor_right(Screen& s, Window& w);
void insert_cell(Screen& s, Window& w);
void delete_cell(Screen& s, Window& w);
void clear_to_end_of_row(Screen& s, Window& w);

// Scroll rows first..last of the window (interior-relative) by one row,
// filling the opened row with blanks in the given attribute.
void scroll_up(Screen& s, const Window& w, int first, int last, std::uint8_t fill);
void scroll_down(Screen& s, const Window& w, int first, int last, std::uint8_t fill);

}  // namespace quillora
