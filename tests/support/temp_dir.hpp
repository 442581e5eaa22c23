// A fresh directory for a test's files. While it lives it is the current
// directory; at the end it is removed with everything in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillora::test {

class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::string& path() const { return path_; }
  // Names are relative to the directory.
  void write(const std::string& name, std::string_view bytes) const;
  std::optional<std::string> read(const std::string& name) const;
  bool exists(const std::string& name) const;
  void make_directory(const std::string& name) const;
  // The modification time, as a local time.
  void set_mtime(const std::string& name, int year, int month, int day, int hour, int minute,
                 int second = 0) const;
  // The names in the directory, sorted.
  std::vector<std::string> names() const;

 private:
  std::string path_;
  std::string previous_;
};

}  // namespace quillora::test
