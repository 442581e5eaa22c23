/*
 * Builds the search list for data files, starting from the running executable's own location as
 * Linux gives it under /proc; entries aren't checked for existence.
 */
#include "platform/data_directories.hpp"

#include <unistd.h>

#include <array>
#include <cstdlib>

namespace quillora {
namespace {

std::string executable_directory() {
  std::array<char, 4096> path;
  ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  // readlink cuts a long path short without an error, so a completely filled buffer counts as
  // failure.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  std::string exe(path.data(), static_cast<std::size_t>(length));
  std::size_t slash = exe.rfind('/');
  // Keeps the slash for a program in the root: "/prog" gives "/", not an empty string.
  return slash == std::string::npos ? std::string() : exe.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

std::vector<std::string> installed_data_directories() {
  std::vector<std::string> directories;
  if (std::string exe = executable_directory(); !exe.empty()) {
    directories.push_back(exe);
    // An installed tree moved as a whole: PREFIX/bin beside PREFIX/share.
    directories.push_back(exe + "/../share/quillora");
  }
  if (const char* named = std::getenv("QUILLORA_DATA_DIR"); named && *named) {
    directories.emplace_back(named);
  }
  directories.emplace_back(QUILLORA_DATA_DIR);
  return directories;
}

}  // namespace quillora
