// Running a program and collecting what it writes on one of its outputs.
#pragma once

#include <string>
#include <vector>

namespace quillora::e2e {

struct CommandResult {
  int status = -1;  // the wait status
  std::string text;
};

// Runs argv[0] (looked up in PATH) with standard input and its other output
// on /dev/null, and collects what it writes on `fd` (1 or 2).
CommandResult run_command(const std::vector<std::string>& argv, int fd = 1);

}  // namespace quillora::e2e
