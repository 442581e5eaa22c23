// A small file system (tmpfs) mounted on a directory, for tests of a disk
// that fills up part way through a write. Mounting needs root: available()
// says whether it was made. The mount is made in a mount namespace of the
// test process's own, so no other process sees it, and it goes at the
// latest when the process ends.
#pragma once

#include <cstddef>
#include <string>

namespace quillora::test {

class SmallDisk {
 public:
  SmallDisk(std::string directory, std::size_t bytes);
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  bool available() const { return mounted_; }

 private:
  std::string directory_;
  bool mounted_ = false;
};

}  // namespace quillora::test
