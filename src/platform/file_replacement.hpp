// A new content for a file, written to a temporary file beside it and put
// in its place with one rename, so that the name always stands for either
// the whole old or the whole new content. A name that is a symbolic link
// keeps the link: the file it points to is the one replaced.
//
// A new file is made the same way and then given a name that no file has
// yet, so that its name never stands for an empty or partly written file.
//
// A file with other names (hard links) can't be replaced without parting
// it from them: once the whole new content is on the disk beside it, it is
// written over the file in place. Should that fail part way, the copy
// beside it stays, whole, for the user to take.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text_file.hpp"

namespace quillora {

// The directory part of a host path ("." for a bare name).
std::string directory_of(const std::string& path);

class FileReplacement {
 public:
  FileReplacement() = default;
  // Creates the temporary file; not open when that can't be done.
  explicit FileReplacement(const std::string& path);
  // A new file that only its owner may read, to be named by commit_new:
  // its temporary file is made beside `path`, a name in the directory
  // where it is to stay.
  static FileReplacement new_file(const std::string& path);
  FileReplacement(FileReplacement&& other) noexcept;
  FileReplacement& operator=(FileReplacement&& other) noexcept;
  // A replacement never committed is abandoned.
  ~FileReplacement();

  bool is_open() const { return writer_.is_open(); }
  TextWriter& writer() { return writer_; }
  // Everything written reaches the disk, then takes the file's place
  // with the old file's permissions, owner and group (a file with other
  // names keeps its own). False when any of it failed: the old file is as
  // it was and the temporary file is gone, unless kept_copy() names it.
  bool commit();
  // Everything written reaches the disk, then the file takes the first of
  // `names` (each in the directory given to new_file) that no file has; a
  // file that is there is never replaced, even one made at that moment by
  // another program. The name taken, or nothing when every name is taken
  // or any of it failed: then the temporary file is gone.
  std::optional<std::string> commit_new(const std::vector<std::string>& names);
  // After a failed commit: the whole new content, kept beside a file whose
  // writing in place failed part way; empty otherwise.
  const std::string& kept_copy() const { return kept_copy_; }
  // Removes the temporary file; the old file stays as it was.
  void abandon();

 private:
  // Makes the temporary file beside `beside`: its descriptor, or -1.
  int make_temporary(const std::string& beside);
  bool write_in_place();

  std::string target_;
  std::string temporary_;
  std::string kept_copy_;
  TextWriter writer_;
};

}  // namespace quillora
