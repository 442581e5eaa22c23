#include "platform/file_replacement.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/write_all.hpp"

namespace quillora {
namespace {

constexpr int MaxLinks = 40;
// Long enough for any name, short enough to leave room for the suffix.
constexpr std::size_t TemporaryNameChars = 200;

std::string name_of(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a name finally stands for: symbolic links followed, even to a
// file that is not there yet.
std::string final_path(std::string path) {
  for (int i = 0; i < MaxLinks; ++i) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) break;
    std::string next(target.data(), static_cast<std::size_t>(n));
    path = next.front() == '/' ? next : directory_of(path) + "/" + next;
  }
  return path;
}

mode_t creation_mode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The new file looks like the old one: permissions, owner and group.
// Where the owner can't be given (another user's file), the group still
// is when it can.
void take_attributes(int fd, const std::string& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) != 0) {
    ::fchmod(fd, creation_mode());
    return;
  }
  if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid)) {
    // Neither could be given; the file is still written with its mode.
  }
  ::fchmod(fd, st.st_mode & 07777);
}

void sync_directory(const std::string& directory) {
  // A directory that can't be synced (some file systems) is no failure.
  int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

// Gives the file `from` the name `to` unless a file has that name; false
// with errno EEXIST when one has. Checking and naming are one step, so a
// file made under the name meanwhile is never replaced.
bool name_if_free(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // A file system that can't rename so (NFS) can still make a hard link.
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

bool has_other_names(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1;
}

// Writes the bytes of `from` over `to` from its start, cuts `to` to their
// length and syncs it.
bool copy_over(int from, int to) {
  std::vector<char> block(1 << 16);
  off_t length = 0;
  for (;;) {
    ssize_t got = ::read(from, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    if (!write_all(to, block.data(), static_cast<std::size_t>(got))) return false;
    length += got;
  }
  return ::ftruncate(to, length) == 0 && ::fsync(to) == 0;
}

}  // namespace

std::string directory_of(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

FileReplacement::FileReplacement(const std::string& path) : target_(final_path(path)) {
  int fd = make_temporary(target_);
  if (fd < 0) return;
  take_attributes(fd, target_);
  writer_ = TextWriter(fd, "");
}

FileReplacement FileReplacement::new_file(const std::string& path) {
  FileReplacement file;
  int fd = file.make_temporary(path);  // made for its owner only
  if (fd >= 0) file.writer_ = TextWriter(fd, "");
  return file;
}

int FileReplacement::make_temporary(const std::string& beside) {
  // Appended, not made with "." + ...: g++ 12 warns wrongly on that form
  // in a Release build (-Wrestrict).
  std::string name = ".";
  name.append(name_of(beside).substr(0, TemporaryNameChars));
  name.append(".save-XXXXXX");
  std::string pattern = directory_of(beside) + "/" + name;
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) temporary_ = pattern;
  return fd;
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept {
  *this = std::move(other);
}

FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept {
  if (this != &other) {
    abandon();
    target_ = std::move(other.target_);
    temporary_ = std::exchange(other.temporary_, std::string());
    kept_copy_ = std::move(other.kept_copy_);
    writer_ = std::move(other.writer_);
  }
  return *this;
}

FileReplacement::~FileReplacement() {
  abandon();
}

bool FileReplacement::commit() {
  if (temporary_.empty()) return false;
  if (!writer_.finish()) {
    abandon();
    return false;
  }
  if (has_other_names(target_)) return write_in_place();
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    abandon();
    return false;
  }
  temporary_.clear();
  sync_directory(directory_of(target_));
  return true;
}

std::optional<std::string> FileReplacement::commit_new(const std::vector<std::string>& names) {
  if (!temporary_.empty() && writer_.finish()) {
    for (const std::string& name : names) {
      if (name_if_free(temporary_, name)) {
        temporary_.clear();
        sync_directory(directory_of(name));
        return name;
      }
      if (errno != EEXIST) break;
    }
  }
  abandon();
  return std::nullopt;
}

bool FileReplacement::write_in_place() {
  // The copy's name reaches the disk before the file is touched: whatever
  // happens to the file from here on, the whole content can be found.
  sync_directory(directory_of(target_));
  int from = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
  // Not blocking: a name that has become a FIFO is not waited for.
  int to = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st;
  bool opened = from >= 0 && to >= 0 && ::fstat(to, &st) == 0 && S_ISREG(st.st_mode);
  bool written = opened && copy_over(from, to);
  if (to >= 0 && ::close(to) != 0) written = false;
  if (from >= 0) ::close(from);
  if (opened && !written) {
    kept_copy_ = std::exchange(temporary_, std::string());
    return false;
  }
  abandon();
  return written;
}

void FileReplacement::abandon() {
  writer_.discard();
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace quillora
