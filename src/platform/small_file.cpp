/*
 * Loads a file whole, with a state that tells absent from unreadable, and writes one whole through
 * FileReplacement, where was_missing picks both the way it is opened and the matching commit.
 */
#include "platform/small_file.hpp"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/file_replacement.hpp"

namespace quillora {

SmallFile read_small_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code error;
    // A lookup that itself fails counts as existing, so the file is not taken for absent.
    bool exists = std::filesystem::exists(path, error) || error;
    return SmallFile{exists ? SmallFile::State::Unreadable : SmallFile::State::Missing, {}};
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return SmallFile{SmallFile::State::Unreadable, {}};
  return SmallFile{SmallFile::State::Read, bytes.str()};
}

bool write_small_file(const std::string& path, std::string_view bytes, bool was_missing) {
  std::error_code error;
  std::filesystem::create_directories(directory_of(path), error);
  // create_directories also returns false for directories already there, so only the error code
  // tells of failure.
  if (error) return false;
  FileReplacement file = was_missing ? FileReplacement::new_file(path) : FileReplacement(path);
  if (!file.is_open() || !file.writer().write_bytes(bytes)) return false;
  return was_missing ? file.commit_new({path}).has_value() : file.commit();
}

}  // namespace quillora
