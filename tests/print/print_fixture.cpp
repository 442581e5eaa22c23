/*
 * Prints through the same steps as the editor: spooling starts a job, print_step is repeated until
 * the job is no longer active, and finish() on the printer comes before its file is read. sheets()
 * then cuts those bytes into pages and lines for the tests to index.
 */
#include "print/print_fixture.hpp"

#include "print/print_job.hpp"
#include "print/spooler.hpp"

namespace quillora::test {

PrintFixture::PrintFixture() {
  h.start_editing();
  h.print.printer.set_destination(dir.path() + "/printer.out");
}

std::string PrintFixture::numbered_lines(int from, int to) {
  std::string picture;
  for (int i = from; i <= to; ++i) picture += "line" + std::to_string(i) + " [ret] ";
  return picture;
}

std::string PrintFixture::finish_job() {
  // The bound turns a job that never ends into a failed test rather than a hang.
  for (int i = 0; h.print.job.active && i < 100000; ++i) print_step(h.ed, h.print);
  h.print.printer.finish();
  return dir.read("printer.out").value_or("");
}

std::string PrintFixture::print(int full_text) {
  spool_document(h.ed, h.print, full_text);
  return finish_job();
}

std::vector<std::vector<std::string>> sheets(const std::string& bytes) {
  // One sheet is there from the start, so empty input gives one empty sheet, and "a\r\n\f" gives
  // two, the last one empty.
  std::vector<std::vector<std::string>> out(1);
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\f') {
      if (!line.empty()) out.back().push_back(line);
      line.clear();
      out.emplace_back();
    } else if (bytes.compare(i, 2, "\r\n") == 0) {
      out.back().push_back(line);
      line.clear();
      ++i;
    } else {
      line += bytes[i];
    }
  }
  if (!line.empty()) out.back().push_back(line);
  return out;
}

}  // namespace quillora::test
