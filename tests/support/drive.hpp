// Moving through a document in tests: documents of numbered lines drawn as
// after loading, and where the cursor stands.
#pragma once

#include <string>
#include <string_view>

#include "support/harness.hpp"

namespace quillora::test {

// Load a chain picture and draw the window, as after loading a file.
void show(Harness& h, std::string_view picture);
// Lines "l<first>" .. "l<last>", each ended by a hard return.
std::string numbered_lines(int first, int last);
// The screen row of numbered line n.
std::string numbered_row(int n);
// A page separator row as the screen shows it.
std::string separator_row();
// "Page P  Line L  Col C" as the status line shows it.
std::string status(const Harness& h);
// Where the cursor is: its element, the offset in it, and the status line,
// e.g. "two 1 Page 1  Line 1  Col 15".
std::string where(const Harness& h);

}  // namespace quillora::test
