/*
 * Sets up the display and the first node of the document, hands control to the main loop and puts
 * the display back when the loop returns. The colours are kept in the editor's layout, where the
 * title screen picks them up, so they must be chosen before it is drawn. Drawing the title screen
 * is a separate step that run_program does not take itself.
 */
#include "shell/startup.hpp"

#include <string>

#include "display/menu_area.hpp"
#include "platform/disk.hpp"
#include "shell/main_loop.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

constexpr int ColourMode = 3;
constexpr int MonochromeMode = 7;
constexpr int TitleWait = 7;

// A text or highlight digit: at or below "0", or missing, gives 8; so does
// a character past the sixteen colours.
int colour_digit(const LineBuffer& line, std::size_t pos) {
  // The colours past 9 are the characters that follow '9' in ASCII: ':' gives 10 and '?' gives 15.
  int value = static_cast<int>(line.at(pos)) - '0';
  return value <= 0 || value > 15 ? 8 : value;
}

// The border digit is taken as it stands; anything that is no colour at
// all gives a black border.
int border_digit(const LineBuffer& line, std::size_t pos) {
  // Unlike a text digit, '0' stays 0 here.
  int value = static_cast<int>(line.at(pos)) - '0';
  return value < 0 || value > 15 ? 0 : value;
}

// One step of the title box's opening: the window is opened again at a new size and held for
// TitleWait ticks. The four calls spread the first pair of numbers from 8, 8 to 5, 11 and the
// second from 37, 42 to 22, 56, so the box grows about its middle.
void grow_title(Editor& ed, Rect interior) {
  ed.layout.title_window.interior = interior;
  open_window(ed.screen, ed.layout.title_window);
  ed.platform.wait_ticks(TitleWait);
}

}  // namespace

void choose_colours(Editor& ed) {
  if (ed.platform.colour_display()) {
    ed.layout.text_colour = 3;
    ed.layout.highlight_colour = 4;
    ed.layout.border_colour = 3;
    ed.platform.set_video_mode(ColourMode);
    // The digits stand at positions 0, 2 and 4, for text, border and highlight: "7 1 4" gives text
    // 7, border 1, highlight 4. What stands between them is not looked at. Without a line the
    // colours set above stay.
    if (auto line = ed.disk.read_first_line("COLOR.FIL", 99)) {
      LineBuffer colours;
      colours.assign(*line);
      ed.layout.text_colour = colour_digit(colours, 0);
      ed.layout.border_colour = border_digit(colours, 2);
      ed.layout.highlight_colour = colour_digit(colours, 4);
    }
    ed.platform.set_border(ed.layout.border_colour);
  } else {
    ed.layout.text_colour = 2;
    ed.layout.highlight_colour = 10;
    ed.platform.set_video_mode(MonochromeMode);
  }
}

// Draws and returns without reading a key, so the wait that the last line promises is the
// caller's. The cursor is left hidden.
void show_title_screen(Editor& ed) {
  Screen& s = ed.screen;
  Window& full = ed.layout.screen_window;
  set_colour(full, ed.layout.text_colour);
  open_window(s, full);
  place_cursor(s, full, 25, 0);
  s.cursor.visible = false;

  set_colour(ed.layout.title_window, ed.layout.text_colour);
  grow_title(ed, Rect{8, 8, 37, 42});
  grow_title(ed, Rect{7, 10, 32, 46});
  grow_title(ed, Rect{6, 11, 29, 49});
  grow_title(ed, Rect{5, 11, 22, 56});

  Window& title = ed.layout.title_window;
  set_colour(title, ed.layout.highlight_colour);
  write_at(s, title, 2, 13, "Quillora");
  set_colour(title, ed.layout.text_colour);
  write_at(s, title, 4, 12, "Version 1.0");
  write_at(s, title, 6, 2, "A User Supported Word Processor");

  static constexpr const char* Notice[] = {
      "(C) 2026 The Quillora Team.  Copy it freely;",
      "if it serves you well, please support it.",
      "The Quillora Team",
      "1 Paragraph Row",
      "Wordsworth WW 10074",
  };
  // The bound is the number of lines in Notice and must change with it; they fill rows 14 to 18.
  for (int i = 0; i < 5; ++i) write_at(s, full, 14 + i, 30, Notice[i]);

  set_colour(full, ed.layout.highlight_colour);
  write_at(s, full, 21, 5, "HELP:");
  set_colour(full, ed.layout.text_colour);
  write_at(s, full, 21, 12, "Select an option from the main menu by holding the ALT key down");
  write_at(s, full, 22, 12, "and typing the first letter of the word.  Press ESC to return to");
  write_at(s, full, 23, 12, "the main menu from any of the submenus.");
  write_at(s, full, 24, 29, "PRESS ANY KEY TO START");
}

bool prepare_program(Editor& ed) {
  attach_menu_area(ed);
  choose_colours(ed);
  if (!new_head_node(ed)) return false;
  ed.DirectoryPattern.assign("*.*");
  return true;
}

int run_program(Session& session, std::string_view command_tail) {
  Editor& ed = session.ed;
  if (!prepare_program(ed)) return 1;
  main_loop(session, command_tail);

  bool colour = ed.platform.colour_display();
  if (colour) ed.platform.set_border(0);
  // The mode is set to the one already in use: this resets the display and does not change its
  // type.
  ed.platform.set_video_mode(ed.platform.video_mode());
  ed.screen.cursor.visible = true;
  return 0;
}

}  // namespace quillora
