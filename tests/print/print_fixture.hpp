// An editor whose printer is a file in a fresh directory, and helpers that
// print to the end and read back what the printer received.
#pragma once

#include <string>
#include <vector>

#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora::test {

struct PrintFixture {
  PrintFixture();

  // "one [ret] two [ret] ..." for lines named by their number.
  static std::string numbered_lines(int from, int to);
  // Print steps until the job ends, then the printer's bytes.
  std::string finish_job();
  // Spool (1: the whole document, 0: the cursor's page) and print.
  std::string print(int full_text = 1);

  TempDir dir;
  Harness h;
};

// The printer's bytes as sheets (split at form feeds) of lines (split at CR LF).
std::vector<std::vector<std::string>> sheets(const std::string& bytes);

}  // namespace quillora::test
