// The directory list on screen: the band with date, pattern, free memory
// and free disk space, the files two to a row, and the selection bar.
#pragma once

#include <cstdint>
#include <string_view>

#include "files/directory_table.hpp"
#include "store/editor.hpp"

namespace quillora {

inline constexpr int FirstListRow = 4;
inline constexpr int LastListRow = 19;
inline constexpr std::uint8_t ReverseVideo = 0x70;

class DirectoryView {
 public:
  DirectoryView(Editor& ed, const DirectoryTable& table);

  // Opens the window over the text area and draws the band.
  void open(int drive);
  void draw_free_disk_space(int drive);
  void show_no_match();
  // Rows 4-19 from `first` (an even entry), the bar on `entry`.
  void show_page(int first, int entry);
  // The bar to `entry`, scrolling by one row when it is just outside.
  void select(int entry);
  // An entry drawn again with the bar on it.
  void redraw_selected();

  int first() const { return first_; }
  int selected() const { return selected_; }
  int row_of(int entry) const { return FirstListRow + (entry - first_) / 2; }
  int column_of(int entry) const { return (entry - first_) % 2; }

 private:
  void draw_entry(int entry);
  void draw_bar(std::uint8_t attr);
  void write_reversed(int row, int col, std::string_view text);

  Editor& ed_;
  const DirectoryTable& table_;
  Window window_;
  int first_ = 0;
  int selected_ = 0;
};

// A number for a field of at most nine columns: plain digits when they
// fit, else counted in K, M, G or T.
std::string nine_columns(std::uint64_t value);

}  // namespace quillora
