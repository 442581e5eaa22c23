/*
 * Makes a fresh session's document out of one file, without the main loop. The display and an
 * empty document are set up first; then the file is surveyed for its format, and its elements are
 * inserted after the head node.
 */
#include "shell/whole_document.hpp"

#include "display/menu_area.hpp"
#include "files/document_format.hpp"
#include "platform/disk.hpp"
#include "shell/startup.hpp"
#include "store/chain.hpp"
#include "store/chain_changes.hpp"

namespace quillora {
namespace {

bool read_elements(Editor& ed, const std::string& path, std::string_view verb, std::string& why) {
  TextReader file;
  if (ed.disk.open_reader(HostPath{path}, file) != OpenResult::Opened) {
    why = "cannot read " + path;
    return false;
  }
  // No text of a document holds a 0x00: such a file is not read cut.
  std::optional<TextSurvey> survey = file.survey();
  if (!survey || survey->holds_nul()) {
    why = "cannot " + std::string(verb) + " " + path + ": it holds NUL bytes or can't be read";
    return false;
  }
  // The survey settles the format, and the encoding must be set on the reader before the insertion
  // reads any text.
  ed.doc.format = file_format(ed.format_choice, *survey);
  file.read_as(ed.doc.format.encoding);
  ed.LoadingFlag = true;
  ed.cursor.node = ed.doc.head;
  ReadEnd end = insert_file_elements(ed, file, file_reading(ed, ed.doc.format.form));
  // Lowered before the result is looked at, so that a failed read does not leave it up.
  ed.LoadingFlag = false;
  if (end == ReadEnd::ReadFailed) why = "error reading " + path;
  if (end == ReadEnd::OutOfMemory) {
    why = path + " does not fit in memory (--memory)";
  }
  // Success is told by `why` being empty still, so the caller must hand in an empty string.
  return why.empty();
}

}  // namespace

bool load_whole_document(Session& session, const std::string& path, std::string_view verb,
                         std::string& why) {
  Editor& ed = session.ed;
  attach_menu_area(ed);
  choose_colours(ed);
  if (!new_head_node(ed) || !make_empty_document(ed)) {
    why = "the memory pool is too small";
    return false;
  }
  return read_elements(ed, path, verb, why);
}

}  // namespace quillora
