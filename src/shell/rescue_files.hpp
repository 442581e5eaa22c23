// Rescue files: where a changed document goes when the program is ended
// from outside (NAME.save, then NAME.save.1 ... NAME.save.99 when those are
// taken), and the finding of them when NAME is opened again.
#pragma once

#include <optional>
#include <string>

#include "platform/disk.hpp"

namespace quillora {

// The highest number a rescue file's name is given.
inline constexpr int MostRescueNumbers = 99;

// `base` (NAME.save) for number 0, else base.NUMBER.
std::string rescue_file_name(const std::string& base, int number);

struct RescueFile {
  HostPath path;
  FileTime written;
};

// The newest of the document's rescue files that was written after the
// document's file; any of them when the file is not there. Nothing when the
// document has no file or no such rescue file.
std::optional<RescueFile> newer_rescue_file(const Disk& disk, const HostPath& document);

}  // namespace quillora
