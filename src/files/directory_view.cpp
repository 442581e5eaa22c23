/*
 * Draws a directory list in its own window: a three-row band in reverse video, then the table's
 * entries two to a row with a bar on one of them. Positions come from first_, the entry at the top
 * left, and selected_, the one under the bar, so drawing after a change of first_ lands elsewhere.
 * open() comes first, then show_page() sets both, and select() moves on from there. The table is
 * held by reference and read anew at each drawing, so it must outlive the view.
 */
#include "files/directory_view.hpp"

#include <cstdio>
#include <string>

#include "platform/disk.hpp"
#include "platform/file_format.hpp"

namespace quillora {
namespace {

constexpr int BarWidth = 37;
constexpr int RightColumnStart = 41;
constexpr unsigned char Divider = 0xB3;
constexpr const char* Header =
    "Filename.Ext    Size      Date   Time    Filename.Ext    Size      Date   Time";

}  // namespace

// Each division by 1024 drops the remainder: 1234567890 has ten digits and becomes "1205632K",
// while 999999999 stays as it is.
std::string nine_columns(std::uint64_t value) {
  static constexpr char Units[] = "KMGT";
  std::string digits = std::to_string(value);
  for (const char* unit = Units; digits.size() > 9 && *unit; ++unit) {
    value /= 1024;
    digits = std::to_string(value) + *unit;
  }
  return digits;
}

DirectoryView::DirectoryView(Editor& ed, const DirectoryTable& table) : ed_(ed), table_(table) {
  window_.interior = Rect{0, 19, 0, 79};
  window_.blank_rest = false;
}

void DirectoryView::write_reversed(int row, int col, std::string_view text) {
  std::uint8_t attr = window_.attr;
  // The window's own colour is put back after the write, so that list text written later isn't
  // reversed.
  window_.attr = ReverseVideo;
  write_at(ed_.screen, window_, row, col, text);
  window_.attr = attr;
}

void DirectoryView::open(int drive) {
  set_colour(window_, ed_.layout.text_colour);
  open_window(ed_.screen, window_);
  for (int row = 0; row <= 2; ++row) {
    for (int col = 0; col < 80; ++col) set_cell_attr(ed_.screen, window_, row, col, ReverseVideo);
  }
  DateTime now = ed_.platform.now();
  char text[48];
  std::snprintf(text, sizeof text, "%2d/%2d/%2d - %02d:%02d:%02d ", now.month, now.day,
                now.year % 100, now.hour, now.minute, now.second);
  write_reversed(0, 0, text);
  write_reversed(0, 30, "Directory " + ed_.DirectoryPattern.str());
  write_reversed(1, 0, "Free memory: " + std::to_string(ed_.doc.pool.free_bytes()));
  // How the document is saved: the encoding, line ends and form of its
  // file. The longest ("CP437, CR LF, marked") ends two columns before the
  // free disk space; the free memory ends by column 22.
  write_reversed(1, 24, "Format: " + format_name(ed_.doc.format));
  draw_free_disk_space(drive);
  write_reversed(2, 0, Header);
}

void DirectoryView::draw_free_disk_space(int drive) {
  // The label takes 17 columns from 54, so nine columns of number end exactly at column 79, the
  // window's last.
  write_reversed(1, 54, "Free Disk Space: " + nine_columns(ed_.disk.free_bytes(drive)));
}

void DirectoryView::show_no_match() {
  write_at(ed_.screen, window_, 5, 10, "NO MATCH ON DIRECTORY NAME");
}

void DirectoryView::draw_entry(int entry) {
  int row = row_of(entry);
  int col = column_of(entry) == 0 ? 0 : RightColumnStart;
  // The divider comes with a right-hand entry only; a last row holding one file has none.
  if (col != 0) {
    go_to(window_, row, 39);
    write_repeat(ed_.screen, window_, Divider, 1);
  }
  char size[24];
  std::snprintf(size, sizeof size, "%9llu",
                static_cast<unsigned long long>(table_.file_size(entry)));
  write_at(ed_.screen, window_, row, col, table_.name(entry));
  write_at(ed_.screen, window_, row, col + 12, size);
  write_at(ed_.screen, window_, row, col + 24, table_.date_text(entry));
}

void DirectoryView::draw_bar(std::uint8_t attr) {
  int row = row_of(selected_);
  int col = column_of(selected_) == 0 ? 0 : RightColumnStart;
  for (int i = 0; i < BarWidth; ++i) set_cell_attr(ed_.screen, window_, row, col + i, attr);
}

void DirectoryView::show_page(int first, int entry) {
  // Must be set before any drawing, as row_of() and column_of() count from it.
  first_ = first;
  for (int row = FirstListRow; row <= LastListRow; ++row) {
    go_to(window_, row, 0);
    write_repeat(ed_.screen, window_, ' ', 80);
  }
  // With `first` 0, entry 31 falls on row 19 and entry 32 on row 20, which ends the page at 32
  // entries.
  for (int i = first; i < table_.size() && row_of(i) <= LastListRow; ++i) draw_entry(i);
  selected_ = entry;
  draw_bar(ReverseVideo);
}

void DirectoryView::select(int entry) {
  // The old bar goes before first_ changes, while selected_ still maps to the row it stands on.
  draw_bar(on_black(ed_.layout.text_colour));
  std::uint8_t fill = on_black(ed_.layout.text_colour);
  if (row_of(entry) < FirstListRow) {
    scroll_down(ed_.screen, window_, FirstListRow, LastListRow, fill);
    first_ -= 2;
    for (int i = first_; i < first_ + 2; ++i) draw_entry(i);
  } else if (row_of(entry) > LastListRow) {
    scroll_up(ed_.screen, window_, FirstListRow, LastListRow, fill);
    // Two entries make one row, so first_ stays even. From first_ 0, entry 33 would be on row 20;
    // with first_ 2 the loop starts at 32, the left of row 19, and stops early if the table ends
    // there.
    first_ += 2;
    for (int i = entry - column_of(entry); i < table_.size() && row_of(i) == LastListRow; ++i) {
      draw_entry(i);
    }
  }
  selected_ = entry;
  draw_bar(ReverseVideo);
}

void DirectoryView::redraw_selected() {
  // Writing the entry uses the window's colour, so the bar has to be drawn after it.
  draw_entry(selected_);
  draw_bar(ReverseVideo);
}

}  // namespace quillora
