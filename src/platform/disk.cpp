/*
 * Resolves DOS-style and host names to paths, then opens, checks and measures the files behind
 * them. Names go through walk and match_component, which look up each component in the directory
 * found so far; the resulting HostPath is what the file operations take, and an empty one makes
 * them fail without touching the file system. The drive map and the data directories are the only
 * state, so they have to be filled before the lookups that depend on them. An empty directory
 * string stands for the current directory throughout.
 */
#include "platform/disk.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/dos_path.hpp"

namespace quillora {
namespace {

std::string join(const std::string& dir, std::string_view name) {
  std::string out = dir;
  if (!out.empty() && out.back() != '/') out += '/';
  out += name;
  return out;
}

// How a name is spelt: typed by the user in DOS form (code page 437, "\"
// or "/" between directories), or given by the system exactly as the file
// system spells it ("/" between directories).
enum class Spelling { Dos, Host };

std::string host_spelling(std::string_view part, Spelling spelling) {
  return spelling == Spelling::Dos ? dos_to_host(part) : std::string(part);
}

bool matches_ignoring_case(std::string_view host_name, std::string_view part, Spelling spelling) {
  if (spelling == Spelling::Host) return same_name_ignoring_case(host_name, part);
  return same_name_ignoring_case(host_to_dos(host_name), part);
}

// The host spelling of one name component inside `dir`: the name as
// spelt when it exists, else the first existing name that differs only
// in case, else the name as spelt.
std::string match_component(const std::string& dir, std::string_view part,
                            Spelling spelling = Spelling::Dos) {
  std::string exact = host_spelling(part, spelling);
  struct stat st;
  // lstat doesn't follow links, so a link whose target is gone still counts as an existing name.
  if (part == "." || part == ".." || ::lstat(join(dir, exact).c_str(), &st) == 0) return exact;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return exact;
  std::string best;
  while (const dirent* entry = ::readdir(d)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    // Keeping the smallest name makes the choice independent of the order readdir returns: for
    // "readme", "README" wins over "Readme".
    if (matches_ignoring_case(name, part, spelling) && (best.empty() || name < best)) {
      best = name;
    }
  }
  ::closedir(d);
  return best.empty() ? exact : best;
}

bool ends_component(char c, Spelling spelling) {
  return spelling == Spelling::Dos ? is_separator(c) : c == '/';
}

// Walks the components of a path from `dir`.
std::string walk(std::string dir, std::string_view path, Spelling spelling = Spelling::Dos) {
  while (!path.empty()) {
    std::size_t end = 0;
    while (end < path.size() && !ends_component(path[end], spelling)) ++end;
    // Empty components are skipped, so leading, doubled and trailing separators add nothing. A
    // caller with an absolute path must therefore pass the root in `dir`.
    if (end > 0) dir = join(dir, match_component(dir, path.substr(0, end), spelling));
    path.remove_prefix(end < path.size() ? end + 1 : end);
  }
  return dir;
}

bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool is_missing(int error) {
  // Other errors, such as a refused permission, mean that something may be there, and callers
  // report them differently.
  return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG;
}

// An open descriptor of a regular file, in blocking mode; -1 with errno
// set otherwise (a FIFO or device is neither waited for nor taken).
int open_regular(const std::string& path, int flags) {
  // O_NONBLOCK keeps the open itself from waiting for the other end of a FIFO; the F_SETFL below
  // clears it once the file is known to be regular.
  int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    // Set after close, which may change errno. EISDIR stands for every kind of non-regular file
    // and isn't among the is_missing errors, so open_reader answers Refused.
    errno = EISDIR;
    return -1;
  }
  ::fcntl(fd, F_SETFL, flags & O_ACCMODE);
  return fd;
}

}  // namespace

std::string temporary_directory() {
  const char* dir = std::getenv("TMPDIR");
  return dir && *dir ? dir : "/tmp";
}

void Disk::map_drive(char letter, std::string directory) {
  // Keys are stored in upper case, and drive_directory folds its letter the same way.
  drives_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] =
      std::move(directory);
}

std::optional<std::string> Disk::drive_directory(char letter) const {
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (auto it = drives_.find(letter); it != drives_.end()) return it->second;
  // An empty string here is a valid answer, the current directory; only nullopt means that there
  // is no such drive.
  if (letter == 'C') return std::string();
  return std::nullopt;
}

std::optional<std::string> Disk::resolve_directory(std::string_view dos_directory) const {
  auto [drive, path] = split_drive(dos_directory);
  std::string base;
  // With a drive, a leading separator changes nothing: "B:DOCS" and "B:\DOCS" both start from the
  // mapped directory.
  if (drive != 0) {
    auto dir = drive_directory(drive);
    if (!dir) return std::nullopt;
    base = *dir;
  } else if (!path.empty() && is_separator(path.front())) {
    base.push_back('/');  // not `base = "/"`: g++ 12 warns wrongly there (-Wrestrict)
  }
  std::string dir = walk(base, path);
  return dir.empty() ? std::string(".") : dir;
}

HostPath Disk::resolve(std::string_view dos_name) const {
  std::string_view path = split_drive(dos_name).path;
  // A name that ends in a separator, or is only a drive, names no file.
  if (path.empty() || is_separator(path.back())) return {};
  // The directory part keeps the drive and the last separator.
  std::size_t name_start = dos_name.size() - path.size();
  // name_start counts from the start of the full name. "B:\DOCS\A.TXT" has 13 characters and its
  // path 11, so it starts at 2; the last separator is at 5 in the path, which gives 8 and splits
  // off "B:\DOCS\".
  if (std::size_t last = path.find_last_of("\\/"); last != std::string_view::npos) {
    name_start += last + 1;
  }
  std::string base;
  if (name_start > 0) {
    auto dir = resolve_directory(dos_name.substr(0, name_start));
    if (!dir) return {};
    base = *dir;
  }
  return HostPath{join(base, match_component(base, dos_name.substr(name_start)))};
}

HostPath Disk::resolve_given(std::string_view name) const {
  if (name.empty()) return {};
  HostPath exact{std::string(name)};
  if (exists(exact.path)) return exact;
  std::string root;
  // walk drops the empty component before the first "/", so the root has to be supplied here.
  if (name.front() == '/') root.push_back('/');
  std::string found = walk(root, name, Spelling::Host);
  // walk also returns a path when just some components matched; unless the whole of it exists, the
  // name stays as given.
  return exists(found) ? HostPath{found} : exact;
}

void Disk::add_data_directory(std::string directory) {
  data_directories_.push_back(std::move(directory));
}

HostPath Disk::find_data_file(std::string_view name) const {
  HostPath here = resolve(name);
  if (!here.valid() || exists(here.path)) return here;
  for (const std::string& dir : data_directories_) {
    // The name is matched as a single component here, not walked, so it should be a plain file
    // name.
    HostPath there{join(dir, match_component(dir, name))};
    if (exists(there.path)) return there;
  }
  return here;
}

OpenResult Disk::open_reader(const HostPath& file, TextReader& reader) const {
  if (!file.valid()) return OpenResult::Missing;
  int fd = open_regular(file.path, O_RDONLY);
  // errno still holds the reason from open_regular; any call put in between could overwrite it.
  if (fd < 0) return is_missing(errno) ? OpenResult::Missing : OpenResult::Refused;
  reader = TextReader(fd);
  return OpenResult::Opened;
}

TextWriter Disk::open_writer(const HostPath& file) const {
  if (!file.valid()) return {};
  int fd = open_regular(file.path, O_WRONLY | O_CREAT | O_TRUNC);
  if (fd < 0) return {};
  return TextWriter(fd, directory_of(file.path));
}

OpenResult Disk::check_writable(const HostPath& file) const {
  struct stat st;
  if (!file.valid() || ::stat(file.path.c_str(), &st) != 0) {
    // For an invalid name stat was never called and errno is left over from something else, so
    // validity is tested as well.
    return is_missing(errno) || !file.valid() ? OpenResult::Missing : OpenResult::Refused;
  }
  // AT_EACCESS asks with the effective user and group, the ones an actual open is checked against.
  if (!S_ISREG(st.st_mode) || ::faccessat(AT_FDCWD, file.path.c_str(), W_OK, AT_EACCESS) != 0) {
    return OpenResult::Refused;
  }
  return OpenResult::Opened;
}

FileReplacement Disk::open_replacement(const HostPath& file) const {
  return file.valid() ? FileReplacement(file.path) : FileReplacement();
}

FileReplacement Disk::open_new(const HostPath& file) const {
  return file.valid() ? FileReplacement::new_file(file.path) : FileReplacement();
}

std::vector<std::string> Disk::spare_directories() const {
  std::vector<std::string> directories = {"."};
  const char* home = std::getenv("HOME");
  if (home && *home) directories.emplace_back(home);
  directories.push_back(temporary_directory());
  return directories;
}

bool Disk::remove(const HostPath& file) const {
  return file.valid() && ::unlink(file.path.c_str()) == 0;
}

std::optional<FileStamp> Disk::stamp(const HostPath& file) const {
  struct stat st;
  // stat follows links, so two names that lead to one file get equal stamps.
  if (!file.valid() || ::stat(file.path.c_str(), &st) != 0) return std::nullopt;
  return FileStamp{
      FileId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)},
      st.st_mtim.tv_sec, st.st_mtim.tv_nsec, static_cast<std::uint64_t>(st.st_size)};
}

bool Disk::missing(const HostPath& file) const {
  struct stat st;
  // A failure for another reason, such as no permission to search a directory, gives false: the
  // file can't be said to be missing.
  return !file.valid() || (::stat(file.path.c_str(), &st) != 0 && is_missing(errno));
}

std::optional<FileTime> Disk::modified(const HostPath& file) const {
  struct stat st;
  if (!file.valid() || ::stat(file.path.c_str(), &st) != 0) return std::nullopt;
  std::tm local{};
  ::localtime_r(&st.st_mtim.tv_sec, &local);
  return FileTime{static_cast<std::int64_t>(st.st_mtim.tv_sec),
                  static_cast<std::int64_t>(st.st_mtim.tv_nsec),
                  DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min, local.tm_sec}};
}

bool Disk::drive_ready(int drive) const {
  // Looks in the map directly, without the fallback of drive_directory, so only mapped drives can
  // be ready.
  auto it = drives_.find(static_cast<char>('A' + drive));
  if (drive < 0 || drive > 1 || it == drives_.end()) return false;
  struct stat st;
  return ::stat(it->second.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         ::access(it->second.c_str(), W_OK) == 0;
}

std::uint64_t Disk::free_bytes(int drive) const {
  // Numbers are one higher than in drive_ready: 1 gives 'A', 3 gives 'C', and above 26 there is no
  // letter.
  std::optional<std::string> dir = std::string(".");
  if (drive > 0)
    dir = drive > 26 ? std::nullopt : drive_directory(static_cast<char>('A' + drive - 1));
  if (!dir) return 0;
  struct statvfs fs;
  if (::statvfs(dir->empty() ? "." : dir->c_str(), &fs) != 0) return 0;
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize. The cast comes first
  // so that the product is worked out in 64 bits.
  return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
}

std::optional<std::string> Disk::read_first_line(std::string_view dos_name,
                                                 std::size_t max_chars) const {
  TextReader reader;
  if (open_reader(resolve(dos_name), reader) != OpenResult::Opened) return std::nullopt;
  std::vector<char> piece(max_chars + 1);
  std::size_t length = 0;
  if (reader.read_piece(piece.data(), max_chars, length) == ReadResult::Failed) return std::nullopt;
  // The newline is there only when it fitted within max_chars. A length of 0 gives an empty
  // string, which callers can tell from a failed read.
  if (length > 0 && piece[length - 1] == '\n') --length;
  return std::string(piece.data(), length);
}

}  // namespace quillora
