// Files and disks as the program sees them: DOS-form names resolved on the
// host file system, text-mode streams, and the drive services.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillora {

class Disk {
 public:
  // The first line of a text file (CR dropped, at most max_chars
  // characters), or nothing when the file can't be opened.
  std::optional<std::string> read_first_line(std::string_view dos_name, std::size_t max_chars);
};

}  // namespace quillora
