// The layout of the help file "qx.hlp", shared by the help screen that
// reads it and the tool that builds it.
//
// The file starts with the index page; each topic page starts at a fixed
// byte offset. A page's first line is its title and begins with "{"; the
// page runs to the next line that begins with "{", or to the end of the
// file. Lines end with LF (a CR before it is dropped when reading).
#pragma once

#include <array>
#include <cstddef>

namespace quillora {

inline constexpr const char* HelpFileName = "qx.hlp";
inline constexpr char HelpPageMark = '{';

inline constexpr int HelpTopicCount = 14;
// Byte offset of topic n at index n - 1.
inline constexpr std::array<std::size_t, HelpTopicCount> HelpTopicOffsets = {
    6236, 2874, 3952, 7580, 12272, 709, 5092, 8637, 11324, 9476, 10619, 1975, 12844, 13606};

// A line is read into a buffer of this many bytes: one read gives at most
// one byte less, its LF included.
inline constexpr std::size_t HelpLineBytes = 100;

// Where pages stand on the 80 x 25 screen: one file line per row, down to
// the last row; lines that do not fit are not shown.
inline constexpr int HelpIndexRow = 2;
inline constexpr int HelpIndexColumn = 7;
inline constexpr int HelpTopicRow = 1;
inline constexpr int HelpTopicColumn = 6;
inline constexpr int HelpLastRow = 24;
inline constexpr int HelpLastColumn = 79;

// The topic number field on the index screen, two columns wide.
inline constexpr int HelpNumberRow = 5;
inline constexpr int HelpNumberColumn = 66;

}  // namespace quillora
