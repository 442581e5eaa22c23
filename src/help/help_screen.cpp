#include "help/help_screen.hpp"

#include <string>

#include "display/menu_area.hpp"
#include "display/redisplay.hpp"
#include "help/help_file_layout.hpp"
#include "platform/disk.hpp"
#include "platform/tones.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

void beep(Editor& ed) {
  sound(ed.platform, RefusalTone);
}

// The next line of the help file in `line`, its last character (the LF)
// removed; false at the end of the file or when a read fails.
bool read_line(TextReader& file, LineBuffer& line) {
  char buffer[HelpLineBytes];
  std::size_t length = 0;
  if (file.read_piece(buffer, HelpLineBytes - 1, length) != ReadResult::Piece) return false;
  line.assign(std::string_view(buffer, length - 1));
  return true;
}

// Shows a page from the read position on the cleared screen: its title in
// the highlight colour with the "{" as a blank, then its lines up to the
// next line that begins with "{", one per row as far as the screen goes.
void show_page(Editor& ed, TextReader& file, int first_row, int column) {
  Window& w = ed.layout.screen_window;
  LineBuffer read;
  for (int row = first_row; row <= HelpLastRow && read_line(file, read); ++row) {
    bool title = row == first_row;
    if (!title && read.at(0) == HelpPageMark) break;
    std::string line = read.str();
    if (title && !line.empty()) line[0] = ' ';
    set_colour(w, title ? ed.layout.highlight_colour : ed.layout.text_colour);
    write_at(ed.screen, w, row, column, line);
  }
  set_colour(w, ed.layout.text_colour);
}

// The whole screen cleared in the text colour.
void clear_screen(Editor& ed) {
  set_colour(ed.layout.screen_window, ed.layout.text_colour);
  open_window(ed.screen, ed.layout.screen_window);
}

void show_index(Editor& ed, TextReader& file) {
  clear_screen(ed);
  if (file.seek(0)) show_page(ed, file, HelpIndexRow, HelpIndexColumn);
}

// The number typed so far, with the cursor after it.
void show_number(Editor& ed, int n) {
  write_at(ed.screen, ed.layout.screen_window, HelpNumberRow, HelpNumberColumn, std::to_string(n));
  sync_cursor(ed.screen, ed.layout.screen_window);
}

void clear_number(Editor& ed) {
  write_at(ed.screen, ed.layout.screen_window, HelpNumberRow, HelpNumberColumn, "  ");
  place_cursor(ed.screen, ed.layout.screen_window, HelpNumberRow, HelpNumberColumn);
}

// Reads the topic number on the index screen: the number chosen, or 0 to
// leave help.
int read_topic_number(Editor& ed) {
  place_cursor(ed.screen, ed.layout.screen_window, HelpNumberRow, HelpNumberColumn);
  ed.screen.cursor.visible = true;
  set_colour(ed.layout.screen_window, ed.layout.highlight_colour);
  int n = 0;
  for (;;) {
    Key k = read_key(ed);
    if (k.char_code() >= '0' && k.char_code() <= '9') {
      n = n * 10 + (k.char_code() - '0');
      if (n > HelpTopicCount) {
        beep(ed);
        n = 0;
        clear_number(ed);
      } else {
        show_number(ed, n);
      }
    } else if (k == key::Backspace) {
      n = 0;
      clear_number(ed);
    } else if (k == key::Enter) {
      return n;
    } else if (k == key::Esc) {
      return 0;
    } else {
      beep(ed);
    }
  }
}

void report_open_failure(Editor& ed, OpenResult failure) {
  open_prompt(ed);
  beep(ed);
  write(ed.screen, ed.layout.menu_window,
        failure == OpenResult::Missing ? "Help file not found" : "Error in reading disk");
  sync_cursor(ed.screen, ed.layout.menu_window);
  read_key(ed);
  redraw_menu(ed);
}

}  // namespace

void show_help_topic(Editor& ed, TextReader& help_file, int topic) {
  // The cursor goes below the screen, where it is not shown.
  place_cursor(ed.screen, ed.layout.screen_window, Screen::Rows, 0);
  clear_screen(ed);
  if (topic >= 1 && topic <= HelpTopicCount &&
      help_file.seek(HelpTopicOffsets[static_cast<std::size_t>(topic - 1)])) {
    show_page(ed, help_file, HelpTopicRow, HelpTopicColumn);
  }
  read_key(ed);
}

void show_help(Editor& ed) {
  TextReader file;
  OpenResult opened = ed.disk.open_reader(ed.disk.find_data_file(HelpFileName), file);
  if (opened != OpenResult::Opened) {
    report_open_failure(ed, opened);
    return;
  }
  for (;;) {
    show_index(ed, file);
    int topic = read_topic_number(ed);
    if (topic == 0) break;
    show_help_topic(ed, file, topic);
  }
  clear_screen(ed);
  redisplay(ed);
  redraw_menu(ed);
  file.close();
}

}  // namespace quillora
