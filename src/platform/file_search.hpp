// The file search of the directory list: the regular files whose names
// match a DOS pattern, one at a time, with size and packed DOS date and
// time. Hidden files (names beginning with ".") are not listed.
#pragma once

#include <dirent.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/disk.hpp"

namespace quillora {

struct FoundFile {
  std::uint16_t attribute = 0;
  std::uint16_t time = 0;  // hours in bits 11-15, minutes 5-10, seconds / 2 in 0-4
  std::uint16_t date = 0;  // year - 1980 in bits 9-15, month 5-8, day 0-4
  std::uint64_t size = 0;
  std::string name;       // as listed: at most 12 characters
  std::string full_name;  // the whole name, in DOS form
};

// The DOS file attribute of a file that can't be written.
inline constexpr std::uint16_t ReadOnlyAttribute = 0x01;
inline constexpr std::uint16_t ArchiveAttribute = 0x20;

// Packed DOS date and time of a local time; times before 1980 are taken
// as the first moment of 1980.
std::uint16_t pack_dos_date(const std::tm& t);
std::uint16_t pack_dos_time(const std::tm& t);

class FileSearch {
 public:
  explicit FileSearch(const Disk& disk) : disk_(disk) {}
  FileSearch(const FileSearch&) = delete;
  FileSearch& operator=(const FileSearch&) = delete;
  ~FileSearch();

  // The first file that matches; false when there is none.
  bool first(std::string_view dos_pattern, FoundFile& found);
  // The next one; false when there are no more.
  bool next(FoundFile& found);

 private:
  void close();

  const Disk& disk_;
  DIR* dir_ = nullptr;
  std::string directory_;
  std::string pattern_;
};

}  // namespace quillora
