// Alt-D: the files that match a pattern, sorted, in two columns; a bar
// over them to load ("1") or delete ("2") one.
#include "files/directory.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "display/file_name_prompt.hpp"
#include "display/menu_area.hpp"
#include "display/redisplay.hpp"
#include "files/directory_table.hpp"
#include "files/directory_view.hpp"
#include "files/file_messages.hpp"
#include "files/load_file.hpp"
#include "platform/disk.hpp"
#include "platform/file_search.hpp"
#include "store/document_name.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

// Entries run across a row before going down, two to a row, so rows 4 to 19 hold 32. That is why
// Up and Down step by 2.
constexpr int EntriesShown = 2 * (LastListRow - FirstListRow + 1);

// The pattern up to and including its last "\", "/" or ":".
std::string_view directory_prefix(std::string_view pattern) {
  // "A:\DOCS\*.TXT" gives "A:\DOCS\" and "B:*.TXT" gives "B:"; a pattern with no separator gives
  // an empty prefix. The result is a view, so the pattern's characters must outlive it.
  std::size_t last = pattern.find_last_of("\\/:");
  return last == std::string_view::npos ? std::string_view() : pattern.substr(0, last + 1);
}

// 1 for A, 2 for B, ...; 0 for the current drive.
int pattern_drive(std::string_view pattern) {
  if (pattern.size() < 2 || pattern[1] != ':') return 0;
  // Either case counts: "c:" gives 3. The cast is needed because plain char may be negative, which
  // toupper does not accept.
  return std::toupper(static_cast<unsigned char>(pattern[0])) - 'A' + 1;
}

void write_action_menu(Editor& ed) {
  Window& w = ed.layout.menu_window;
  set_colour(w, ed.layout.highlight_colour);
  write_at(ed.screen, w, 1, 10, "Directory Action:");
  set_colour(w, ed.layout.text_colour);
  write_at(ed.screen, w, 1, 30, "1 Load    2 Delete");
  set_cell_attr(ed.screen, w, 1, 30, on_black(ed.layout.highlight_colour));
  // The "2" is the eleventh character of the text, so it stands in column 30 + 10.
  set_cell_attr(ed.screen, w, 1, 40, on_black(ed.layout.highlight_colour));
}

void back_to_document(Editor& ed) {
  set_colour(ed.layout.text_window, ed.layout.text_colour);
  open_window(ed.screen, ed.layout.text_window);
  redisplay(ed);
  redraw_menu(ed);
}

void report_no_memory(Editor& ed, DirectoryTable& table) {
  open_prompt(ed);
  ed.platform.bell();
  show_message(ed, "ERROR...not enough memory to set up directory table");
  read_key(ed);
  table.release();
  redisplay(ed);
  place_cursor(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col);
  redraw_menu(ed);
}

// The first 256 files found; false when the pool ran out.
bool collect(FileSearch& search, FoundFile& found, DirectoryTable& table) {
  // The caller's first search has already filled found, so it is added before searching again.
  // Fullness is tested before the next search, so a full table ends the loop and still counts as
  // success.
  do {
    if (!table.add(found)) return false;
  } while (!table.full() && search.next(found));
  return true;
}

// Home and PgUp: to row 4, else the page before.
void page_up(DirectoryView& view) {
  int entry = view.selected();
  int rows_up = view.row_of(entry) - FirstListRow;
  if (rows_up > 0) {
    // Two entries back for each row climbed keeps the column: on a page that starts at 32, entry
    // 37 is in the third row and goes to 33.
    view.select(entry - 2 * rows_up);
  } else if (entry >= 2) {
    // From the top row the bar lands on the top row of the page before, in the same column: from
    // 33 to 1. Entries 0 and 1 have no page before them and stay.
    int first = std::max(0, view.first() - EntriesShown);
    view.show_page(first, first + view.column_of(entry));
  }
}

// End and PgDn: to row 19 (or the last entry), else the page after.
void page_down(DirectoryView& view, int last) {
  int entry = view.selected();
  int rows_down = LastListRow - view.row_of(entry);
  if (rows_down > 0) {
    view.select(std::min(entry + 2 * rows_down, last));
  } else if (view.first() + EntriesShown > last) {
    // The last entry is beside the bar: no page after this one.
    view.select(last);
  } else if (entry != last) {
    int first = view.first() + EntriesShown;
    // EntriesShown - 2 leads to the next page's bottom row: from entry 31 of 100 the bar goes to
    // 32 + 30 + 1 = 63. With 41 entries in all it stops at the last one, 40.
    view.show_page(first, std::min(first + EntriesShown - 2 + view.column_of(entry), last));
  }
}

// "2": the question, and the file deleted after "Y".
void delete_selected(Editor& ed, DirectoryView& view, DirectoryTable& table,
                     std::string_view prefix, int drive) {
  Window& w = ed.layout.menu_window;
  set_colour(w, ed.layout.highlight_colour);
  // Any key but the ones tested here asks again. Enter takes the N shown, and Esc means no as
  // well.
  for (;;) {
    write_at(ed.screen, w, 2, 10, "Are you sure you want to delete this file (Y/N)?  N");
    Key key = read_key(ed);
    if (key == 'y' || key == 'Y') {
      int entry = view.selected();
      std::string name = std::string(prefix) + std::string(table.full_name(entry));
      if (ed.disk.remove(ed.disk.resolve(name))) {
        // The entry is marked but stays in the list, so the entry numbers and the caller's last
        // remain right.
        table.mark_deleted(entry);
        view.redraw_selected();
        view.draw_free_disk_space(drive);
      }
      break;
    }
    if (key == key::Enter || key == key::Esc || key == 'n' || key == 'N') break;
  }
  go_to(w, 2, 10);
  write_repeat(ed.screen, w, ' ', 53);
}

// "1": the file into the document through the start-up form of loading.
// False when prefix and name don't fit the document name.
bool load_selected(Editor& ed, DirectoryView& view, DirectoryTable& table,
                   std::string_view prefix) {
  std::string_view name = table.full_name(view.selected());
  // Tested before anything is changed, so after a refusal the table is still whole and run_list
  // can carry on.
  if (prefix.size() + name.size() > NameBuffer::Capacity) return false;
  // The name is a view into the table's pool block, so the full string has to be built before the
  // table is released.
  set_document_name(ed, std::string(prefix) + std::string(name));
  table.release();
  set_colour(ed.layout.text_window, ed.layout.text_colour);
  open_window(ed.screen, ed.layout.text_window);
  load_file(ed, LoadMode::StartUp);
  return true;
}

// The arrow and paging keys move the selection.
void move_in_list(DirectoryView& view, Scan key, int last) {
  int entry = view.selected();
  switch (key) {
    case scan::Right:
      if (entry < last) view.select(entry + 1);
      break;
    case scan::Left:
      if (entry > 0) view.select(entry - 1);
      break;
    case scan::Up:
      if (entry >= 2) view.select(entry - 2);
      break;
    case scan::Down:
      // With an odd count the last row has one entry: when last is 4, Down from 3 would give 5 and
      // is ignored.
      if (entry + 2 <= last) view.select(entry + 2);
      break;
    case scan::Home:
    case scan::PgUp:
      page_up(view);
      break;
    case scan::End:
    case scan::PgDn:
      page_down(view, last);
      break;
    default:
      break;
  }
}

// Both ways out, a load and Esc or Enter, leave the table released; a load that is refused stays
// in the loop.
void run_list(Editor& ed, DirectoryView& view, DirectoryTable& table, std::string_view prefix,
              int drive) {
  int last = table.size() - 1;
  view.show_page(0, 0);
  for (;;) {
    Key key = read_key(ed);
    if (key.is_extended()) {
      move_in_list(view, key.scan(), last);
      continue;
    }
    switch (key.char_code()) {
      case '1':
        if (load_selected(ed, view, table, prefix)) return;
        ed.platform.bell();
        break;
      case '2':
        delete_selected(ed, view, table, prefix, drive);
        break;
      case key::Esc:
      case key::Enter:
        table.release();
        back_to_document(ed);
        return;
      default:
        break;
    }
  }
}

}  // namespace

void directory_command(Editor& ed) {
  clear_window(ed.screen, ed.layout.menu_window);
  if (prompt_file_name(ed, FilePrompt::Directory) == PromptAnswer::Cancelled) {
    redraw_menu(ed);
    return;
  }
  // The prefix is a view into this string, so the string has to live until run_list returns.
  std::string pattern = ed.DirectoryPattern.str();
  std::string_view prefix = directory_prefix(pattern);
  int drive = pattern_drive(pattern);
  write_action_menu(ed);
  ed.screen.cursor.visible = false;
  DirectoryTable table(ed);
  DirectoryView view(ed, table);
  view.open(drive);

  FileSearch search(ed.disk);
  FoundFile found;
  // Nothing has been added to the table yet, so this way out has no blocks to release.
  if (!search.first(pattern, found)) {
    view.show_no_match();
    read_key(ed);
    redisplay(ed);
    redraw_menu(ed);
    return;
  }
  if (!collect(search, found, table)) return report_no_memory(ed, table);
  table.sort_by_name();
  if (!table.make_date_texts()) return report_no_memory(ed, table);
  run_list(ed, view, table, prefix, drive);
}

}  // namespace quillora
