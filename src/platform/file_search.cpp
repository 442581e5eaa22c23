/*
 * Lists the regular files of one directory that match a DOS pattern, with times packed into 16-bit
 * words. first resolves the directory and opens it, then hands over to next, which reads on until
 * an entry passes. The open directory is the state between calls; once it is closed, next returns
 * false.
 */
#include "platform/file_search.hpp"

#include <sys/stat.h>

#include <algorithm>

#include "platform/dos_path.hpp"

namespace quillora {
namespace {

bool before_1980(const std::tm& t) {
  return t.tm_year < 80;
}

}  // namespace

std::uint16_t pack_dos_date(const std::tm& t) {
  if (before_1980(t)) return (1 << 5) | 1;
  // Seven bits hold the year, so those after 2107 stay at 127. 15 March 2024 packs as 44 << 9 | 3
  // << 5 | 15 = 22639.
  int year = std::min(t.tm_year + 1900 - 1980, 127);
  return static_cast<std::uint16_t>((year << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
}

std::uint16_t pack_dos_time(const std::tm& t) {
  if (before_1980(t)) return 0;
  return static_cast<std::uint16_t>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
}

FileSearch::~FileSearch() {
  close();
}

void FileSearch::close() {
  if (dir_) ::closedir(dir_);
  dir_ = nullptr;
}

bool FileSearch::first(std::string_view dos_pattern, FoundFile& found) {
  close();
  // "B:\DOCS\*.TXT" splits into "B:\DOCS\" and "*.TXT".
  std::size_t cut = dos_pattern.find_last_of("\\/:");
  cut = cut == std::string_view::npos ? 0 : cut + 1;
  auto directory = disk_.resolve_directory(dos_pattern.substr(0, cut));
  if (!directory) return false;
  directory_ = *directory;
  pattern_ = dos_pattern.substr(cut);
  dir_ = ::opendir(directory_.c_str());
  return next(found);
}

bool FileSearch::next(FoundFile& found) {
  while (dir_) {
    const dirent* entry = ::readdir(dir_);
    if (!entry) break;
    std::string_view host_name = entry->d_name;
    if (host_name.empty() || host_name[0] == '.') continue;
    std::string dos_name = host_to_dos(host_name);
    if (!wildcard_match(pattern_, dos_name)) continue;
    struct stat st;
    std::string path = directory_ + "/" + std::string(host_name);
    // stat follows symbolic links, so a link to a regular file is listed under the link's name.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    std::tm local{};
    ::localtime_r(&st.st_mtime, &local);
    found.attribute = ArchiveAttribute;
    if ((st.st_mode & 0222) == 0) found.attribute |= ReadOnlyAttribute;
    found.date = pack_dos_date(local);
    found.time = pack_dos_time(local);
    found.size = static_cast<std::uint64_t>(st.st_size);
    // Must come before dos_name is moved from.
    found.name = short_name(dos_name);
    found.full_name = std::move(dos_name);
    return true;
  }
  close();
  return false;
}

}  // namespace quillora
