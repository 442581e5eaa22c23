// Files and disks as the program sees them: names in DOS form resolved on
// the host file system, text-mode streams, and the drive services.
//
// A name is resolved component by component, ignoring the case of letters,
// against what exists: "!BLOCK.TXT" names "!block.txt" when that is there,
// and a name that matches nothing stands as typed, so a new file gets the
// name the user typed. "\" and "/" both separate directories. A drive
// letter names the directory it is mapped to; C: unmapped is the current
// directory, and any other unmapped drive is not there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_replacement.hpp"
#include "platform/platform.hpp"
#include "platform/text_file.hpp"

namespace quillora {

// A name resolved on the host. Empty when it can't name a file (no name
// at all, or a drive that is not there).
struct HostPath {
  std::string path;
  bool valid() const { return !path.empty(); }
  bool operator==(const HostPath&) const = default;
};

enum class OpenResult { Opened, Missing, Refused };

// When a file was last written: exact, for telling which of two is newer,
// and as a local date and time, for showing.
struct FileTime {
  std::int64_t seconds = 0;  // since 1970, UTC
  std::int64_t nanoseconds = 0;
  DateTime local;
  bool later_than(const FileTime& other) const {
    return seconds != other.seconds ? seconds > other.seconds : nanoseconds > other.nanoseconds;
  }
};

// Which file a name stands for, whatever name it is reached by.
struct FileId {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileId&) const = default;
};

// The directory for temporary files: $TMPDIR, else /tmp.
std::string temporary_directory();

// A file as it stands: which file, when it was last written (to the
// nanosecond) and its length. A write by any program changes the time; a
// file put in its place under the same name is another file.
struct FileStamp {
  FileId id;
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;
  std::uint64_t size = 0;
  bool operator==(const FileStamp&) const = default;
};

class Disk {
 public:
  // Drive letter (either case) to host directory.
  void map_drive(char letter, std::string directory);
  // The directory a drive letter stands for, or nothing for a drive that
  // is not there.
  std::optional<std::string> drive_directory(char letter) const;

  HostPath resolve(std::string_view dos_name) const;
  // A name as the system gives it (the command line): the file of exactly
  // that name (any bytes, "/" alone between directories) when something is
  // there; else one that matches it ignoring the case of A-Z; else the
  // name as given, for a new file.
  HostPath resolve_given(std::string_view name) const;

  // Directories searched in order, after the current directory, for the
  // program's data files.
  void add_data_directory(std::string directory);
  // A data file (the help file): the current directory's when it is there,
  // else the first data directory's that is there; the current directory's
  // name when none has it.
  HostPath find_data_file(std::string_view name) const;
  // The host directory of a DOS directory name ("", "B:", "..\DOCS\"),
  // or nothing for a drive that is not there.
  std::optional<std::string> resolve_directory(std::string_view dos_directory) const;

  // Missing: no such file (or directory on its way); Refused: it is there
  // but can't be read as a file (a directory, a device, no permission).
  OpenResult open_reader(const HostPath& file, TextReader& reader) const;
  // Create or empty the file for writing. Not open when it can't be had.
  TextWriter open_writer(const HostPath& file) const;
  // Whether the file may be written: Opened when it exists and may,
  // Missing when there is none, Refused when it is there but the user may
  // not write it or it is no regular file.
  OpenResult check_writable(const HostPath& file) const;
  // A new content for the file, to take its place when committed.
  FileReplacement open_replacement(const HostPath& file) const;
  // A new file that only its owner may read, made under a temporary name
  // beside `file` and named by its commit_new. Not open when it can't be made.
  FileReplacement open_new(const HostPath& file) const;
  bool remove(const HostPath& file) const;
  // Nothing is there by that name (links followed), or a directory on the
  // way to it is missing.
  bool missing(const HostPath& file) const;
  // When the file was last written; nothing when it can't be asked.
  std::optional<FileTime> modified(const HostPath& file) const;

  // Where a file goes when the directory it belongs in can't take it, in
  // order: the current directory, the home directory ($HOME, when set) and
  // the temporary directory.
  std::vector<std::string> spare_directories() const;
  // The file a name stands for (links followed) as it is now; nothing
  // when there is none.
  std::optional<FileStamp> stamp(const HostPath& file) const;

  // Drive 0 is A, 1 is B: ready when mapped to an existing, writable
  // directory.
  bool drive_ready(int drive) const;
  // Free bytes of a drive: 0 the current one, 1 A, 2 B, ...; 0 for a
  // drive that is not there.
  std::uint64_t free_bytes(int drive) const;

  // The first line of a text file (CR dropped, at most max_chars
  // characters), or nothing when the file can't be opened.
  std::optional<std::string> read_first_line(std::string_view dos_name,
                                             std::size_t max_chars) const;

 private:
  std::map<char, std::string> drives_;
  std::vector<std::string> data_directories_;
};

}  // namespace quillora
