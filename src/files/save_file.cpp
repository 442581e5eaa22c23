// Saving: the name, the question before an existing file is replaced, and
// the write, which replaces the old file only once the new one is whole.
#include "files/save_file.hpp"

#include <optional>
#include <string>

#include "display/file_name_prompt.hpp"
#include "display/menu_area.hpp"
#include "files/document_format.hpp"
#include "files/file_messages.hpp"
#include "files/known_files.hpp"
#include "platform/disk.hpp"
#include "store/document_name.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

enum class Answer { Yes, No, Cancel };

// The warning above the question, for a file whose text the document
// does not wholly hold.
const char* loss_warning(ReplaceLoss loss) {
  switch (loss) {
    case ReplaceLoss::ChangesOnDisk:
      return "This file has changed on disk since it was loaded or saved.";
    case ReplaceLoss::UnloadedRest:
      return "Only part of this file was loaded; replacing it loses the rest.";
    case ReplaceLoss::AllOfIt:
      return "None of this file was loaded; replacing it loses all of it.";
    case ReplaceLoss::Nothing:
      break;
  }
  return nullptr;
}

Answer ask_replace(Editor& ed, ReplaceLoss loss) {
  Window& w = ed.layout.menu_window;
  set_colour(w, ed.layout.highlight_colour);
  if (const char* warning = loss_warning(loss)) {
    write_at(ed.screen, w, 0, 10, warning);
    go_to(w, 1, 10);
  }
  std::string question = "Replace " + ed.DocumentName.str() + " (Y/N)  N";
  write(ed.screen, w, question);
  window_cursor_left(ed.screen, w);
  for (;;) {
    ed.LastKey = read_key(ed);
    switch (ed.LastKey.char_code()) {
      case 'y':
      case 'Y':
        write(ed.screen, w, " ");
        return Answer::Yes;
      case 'n':
      case 'N':
      case key::Enter:
        return Answer::No;
      case key::Esc:
        return Answer::Cancel;
      default:
        break;
    }
  }
}

// Asks until the file to write is settled; false when the user gave up.
bool choose_file_to_save(Editor& ed) {
  if (prompt_file_name(ed, FilePrompt::Save) == PromptAnswer::Cancelled) return false;
  for (;;) {
    HostPath file = document_file(ed);
    OpenResult found = ed.disk.check_writable(file);
    open_prompt(ed);
    if (found == OpenResult::Missing) return true;
    if (found == OpenResult::Refused) {
      // A file the user may not write is not written, whatever the
      // directory allows.
      show_message(ed, "ERROR...could not save.  ESC to cancel, ENTER to try again");
      if (!wait_enter_or_esc(ed)) {
        redraw_menu(ed);
        return false;
      }
    } else {
      Answer answer = ask_replace(ed, replacing_loses(ed, file));
      if (answer == Answer::Yes) return true;
      if (answer == Answer::Cancel) return false;
    }
    if (prompt_file_name(ed, FilePrompt::Save) == PromptAnswer::Cancelled) return false;
  }
}

void report_failure(Editor& ed, WriteFailure failure) {
  // A failed line end follows "Saving..." on its row.
  if (failure != WriteFailure::LineEnd) open_prompt(ed);
  show_message(ed, "ERROR in saving...press any key to continue");
  read_key(ed);
}

// Writing over a file with other names failed part way: the file holds
// only part of the document, and the whole of it is in the copy beside it.
void report_partly_written(Editor& ed, const std::string& copy) {
  Window& w = ed.layout.menu_window;
  open_prompt(ed);
  write_at(ed.screen, w, 1, 10, "Only part was written; the whole text is beside it, in");
  write_at(ed.screen, w, 2, 10, copy.substr(copy.rfind('/') + 1));
  go_to(w, 0, 10);
  show_message(ed, "ERROR in saving...press any key to continue");
  read_key(ed);
}

// The new file is written beside the old one and takes its place only when
// complete: a failure leaves the old file as it was, before the message.
// A file with other names is written over in place from that complete copy.
bool write_file(Editor& ed) {
  HostPath document = document_file(ed);
  std::optional<FileStamp> before = ed.disk.stamp(document);
  FileReplacement file = ed.disk.open_replacement(document);
  file.writer().set_format(ed.doc.format);
  open_prompt(ed);
  show_message(ed, "Saving...");
  WriteFailure failure =
      file.is_open() ? write_document(ed, file.writer()) : WriteFailure::LineText;
  if (failure == WriteFailure::None && !file.commit()) failure = WriteFailure::LineText;
  if (!file.kept_copy().empty()) {
    // What the file holds now is the program's own writing, not another's.
    remember_saved(ed, document, before);
    report_partly_written(ed, file.kept_copy());
    return false;
  }
  if (failure != WriteFailure::None) {
    file.abandon();
    report_failure(ed, failure);
    return false;
  }
  remember_saved(ed, document, before);
  ed.doc.changed = false;
  return true;
}

}  // namespace

bool save_file(Editor& ed) {
  return choose_file_to_save(ed) && write_file(ed);
}

}  // namespace quillora
