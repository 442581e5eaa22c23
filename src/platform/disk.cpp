#include "platform/disk.hpp"

#include <cstdio>

namespace quillora {

std::optional<std::string> Disk::read_first_line(std::string_view dos_name, std::size_t max_chars) {
  std::FILE* f = std::fopen(std::string(dos_name).c_str(), "rb");
  if (!f) return std::nullopt;
  std::string line;
  for (int c; line.size() < max_chars && (c = std::fgetc(f)) != EOF && c != '\n' && c != 0x1A;) {
    if (c != '\r') line.push_back(static_cast<char>(c));
  }
  std::fclose(f);
  return line;
}

}  // namespace quillora
