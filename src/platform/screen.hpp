// The 80 x 25 text screen: cells of a CP437 byte and a PC attribute byte,
// the hardware cursor and the border colour. Front ends present it; the
// window service draws on it.
#pragma once

#include <array>
#include <cstdint>

namespace quillora {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

struct HardwareCursor {
  int row = 0;
  int col = 0;
  bool visible = true;
};

class Screen {
 public:
  static constexpr int Rows = 25;
  static constexpr int Cols = 80;

  Cell& at(int row, int col) { return cells_[row][col]; }
  const Cell& at(int row, int col) const { return cells_[row][col]; }
  static bool inside(int row, int col) { return row >= 0 && row < Rows && col >= 0 && col < Cols; }

  // Blank every cell in the given attribute (what a video mode set does).
  void clear(std::uint8_t attr);

  HardwareCursor cursor;
  int border = 0;

 private:
  std::array<std::array<Cell, Cols>, Rows> cells_{};
};

}  // namespace quillora
