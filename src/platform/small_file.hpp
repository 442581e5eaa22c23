// Small files the program keeps for the user (a word list): read whole,
// and written whole through a replacement, so that the name always holds
// either the old or the new content.
#pragma once

#include <string>
#include <string_view>

namespace quillora {

struct SmallFile {
  enum class State { Read, Missing, Unreadable };
  State state = State::Missing;
  std::string bytes;
};

SmallFile read_small_file(const std::string& path);
// Writes `bytes` as the file's whole content, making the directories it
// lies in. A file that was missing is made only where no file has come
// since. False when any of it failed: the file is as it was.
bool write_small_file(const std::string& path, std::string_view bytes, bool was_missing);

}  // namespace quillora
