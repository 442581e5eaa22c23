#include "support/small_disk.hpp"

#include <sched.h>
#include <sys/mount.h>

#include <utility>

namespace quillora::test {

SmallDisk::SmallDisk(std::string directory, std::size_t bytes) : directory_(std::move(directory)) {
  // Private from "/" down: the mount must not reach the namespace the
  // process came from.
  if (::unshare(CLONE_NEWNS) != 0 ||
      ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return;
  }
  std::string options = "size=" + std::to_string(bytes);
  mounted_ = ::mount("tmpfs", directory_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  if (mounted_) ::umount2(directory_.c_str(), MNT_DETACH);
}

}  // namespace quillora::test
