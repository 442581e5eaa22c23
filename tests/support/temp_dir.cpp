/*
 * Keeps a test's files in a directory of its own, which is the current directory from construction
 * to destruction. Names given to the methods are joined to its path, so they work even if a test
 * changes the current directory.
 */
#include "support/temp_dir.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quillora::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "quillora-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the pattern must be a writable string.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  previous_ = fs::current_path().string();
  fs::current_path(path_);
}

TempDir::~TempDir() {
  // Every step takes an error code, since an exception leaving a destructor would end the process.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  // A test may have taken away the owner's rights; without them the entries could not be listed or
  // removed.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, std::string_view bytes) const {
  std::ofstream out(fs::path(path_) / name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + name);
}

std::optional<std::string> TempDir::read(const std::string& name) const {
  std::ifstream in(fs::path(path_) / name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file gives an empty string, which callers can tell from the nullopt of a file that
  // did not open.
  text << in.rdbuf();
  return text.str();
}

bool TempDir::exists(const std::string& name) const {
  // The link itself is looked at, so a dangling symbolic link counts as existing.
  return fs::exists(fs::symlink_status(fs::path(path_) / name));
}

void TempDir::make_directory(const std::string& name) const {
  fs::create_directories(fs::path(path_) / name);
}

void TempDir::set_mtime(const std::string& name, int year, int month, int day, int hour, int minute,
                        int second) const {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // Lets mktime work out whether daylight saving applies on that date.
  t.tm_isdst = -1;
  std::time_t when = std::mktime(&t);
  timespec times[2] = {{when, 0}, {when, 0}};
  if (::utimensat(AT_FDCWD, (path_ + "/" + name).c_str(), times, 0) != 0) {
    throw std::runtime_error("cannot set the time of " + name);
  }
}

std::vector<std::string> TempDir::names() const {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(path_)) {
    out.push_back(entry.path().filename().string());
  }
  // Directory iteration has no set order.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace quillora::test
