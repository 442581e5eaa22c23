#include "shell/rescue_files.hpp"

namespace quillora {

std::string rescue_file_name(const std::string& base, int number) {
  return number == 0 ? base : base + "." + std::to_string(number);
}

std::optional<RescueFile> newer_rescue_file(const Disk& disk, const HostPath& document) {
  if (!document.valid()) return std::nullopt;
  std::optional<FileTime> document_written = disk.modified(document);
  std::optional<RescueFile> newest;
  // Numbers are taken in turn, but a user may have removed some: every
  // one is looked at.
  for (int number = 0; number <= MostRescueNumbers; ++number) {
    HostPath path{rescue_file_name(document.path + ".save", number)};
    std::optional<FileTime> written = disk.modified(path);
    if (!written || (document_written && !written->later_than(*document_written))) continue;
    if (!newest || written->later_than(newest->written)) newest = RescueFile{path, *written};
  }
  return newest;
}

}  // namespace quillora
