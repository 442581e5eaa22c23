#include "shell/print_mode.hpp"

#include <cstdio>

#include "display/menu_area.hpp"
#include "files/document_format.hpp"
#include "platform/disk.hpp"
#include "print/print_job.hpp"
#include "print/spooler.hpp"
#include "shell/startup.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "quillora: %s\n", message.c_str());
  return 1;
}

// The file as the document; false with the reason in `why`.
bool load_document(Editor& ed, const std::string& path, std::string& why) {
  TextReader file;
  if (ed.disk.open_reader(HostPath{path}, file) != OpenResult::Opened) {
    why = "cannot read " + path;
    return false;
  }
  // No text of a document holds a 0x00: such a file is not printed cut.
  std::optional<TextSurvey> survey = file.survey();
  if (!survey || survey->holds_nul()) {
    why = "cannot print " + path + ": it holds NUL bytes or can't be read";
    return false;
  }
  // The printed bytes are in the file's encoding.
  ed.doc.format = file_format(ed.format_choice, *survey);
  file.read_as(ed.doc.format.encoding);
  ed.LoadingFlag = true;
  ed.cursor.node = ed.doc.head;
  ReadEnd end = insert_file_elements(ed, file, file_reading(ed, ed.doc.format.form));
  ed.LoadingFlag = false;
  if (end == ReadEnd::ReadFailed) why = "error reading " + path;
  if (end == ReadEnd::OutOfMemory) {
    why = path + " does not fit in memory (--memory)";
  }
  return why.empty();
}

}  // namespace

int print_mode(Session& session, HeadlessPlatform& platform, const Options& options) {
  Editor& ed = session.ed;
  PrintState& print = session.print;
  platform.answer_with(key::Esc);
  attach_menu_area(ed);
  choose_colours(ed);
  if (!new_head_node(ed) || !make_empty_document(ed)) return fail("the memory pool is too small");
  std::string why;
  if (!load_document(ed, *options.print_file, why)) return fail(why);

  print.options = options.print;
  print.printer.set_destination(options.printer ? *options.printer : "/dev/stdout");
  ed.cursor.node = next_node(ed, ed.doc.head);
  spool_document(ed, print, 1);
  while (print.job.active) print_step(ed, print);
  print.printer.end_job();
  print.printer.finish();
  if (auto failure = print.printer.take_failure()) return fail(*failure);
  if (print.job.completed) return 0;
  // The printer was not ready (and nobody is there to make it ready).
  if (auto reason = print.printer.not_ready_because()) {
    return fail("cannot print to " + print.printer.destination() + ": " + *reason);
  }
  return fail("printing " + *options.print_file + " failed: " + platform.last_question());
}

}  // namespace quillora
