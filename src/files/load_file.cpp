// Loading: choosing the file, how it is read, and what the document
// remembers of it.
#include "files/load_file.hpp"

#include <optional>
#include <string>

#include "display/file_name_prompt.hpp"
#include "display/menu_area.hpp"
#include "display/redisplay.hpp"
#include "files/known_files.hpp"
#include "files/file_messages.hpp"
#include "files/text_insertion.hpp"
#include "platform/disk.hpp"
#include "store/document_name.hpp"

namespace quillora {
namespace {

// Why an opened (or not) file can't be loaded; nothing when it can.
const char* load_refusal(OpenResult opened, const std::optional<TextSurvey>& survey) {
  // A file that is there but can't be read ends the attempt the same way.
  if (opened == OpenResult::Missing) {
    return "ERROR...file not found.  ESC to cancel, ENTER to try again";
  }
  if (!survey) return "ERROR...could not load.  ESC to cancel, ENTER to try again";
  // No text of the document can hold a 0x00: the file is refused whole
  // rather than loaded with bytes missing.
  if (survey->holds_nul()) {
    return "ERROR...file holds NUL bytes.  ESC to cancel, ENTER to try again";
  }
  return nullptr;
}

// A name typed in DOS form that begins with a blank names no file; a name
// from the command line is taken as it is.
bool names_a_file(const Editor& ed) {
  if (ed.given_file.valid()) return true;
  return !ed.DocumentName.empty() && ed.DocumentName.at(0) != ' ';
}

// The file being loaded.
struct LoadedFile {
  TextReader reader;
  HostPath path;
  std::optional<TextSurvey> survey;
  // The file as it stood when opened (nothing when it is not there).
  std::optional<FileStamp> stamp;
  // Enter alone chose the block file, which is no name of the document.
  bool block_file = false;
};

// Opens the file to load, asking again after a failed open, and learns
// what it holds. Nothing when it is open; else the command's result, the
// menu already redrawn.
std::optional<bool> open_file_to_load(Editor& ed, LoadMode mode, HostPath from,
                                      LoadedFile& file) {
  PromptAnswer answer =
      mode == LoadMode::Prompt ? prompt_file_name(ed, FilePrompt::Load) : PromptAnswer::Named;
  for (;;) {
    if (answer == PromptAnswer::Cancelled) {
      redraw_menu(ed);
      return false;
    }
    if (mode == LoadMode::StartUp && !names_a_file(ed)) {
      redraw_menu(ed);
      return true;
    }
    file.block_file = answer == PromptAnswer::DefaultBlock;
    if (file.block_file) {
      file.path = ed.disk.resolve(DefaultBlockFile);
    } else {
      file.path = from.valid() ? from : document_file(ed);
    }
    OpenResult opened = ed.disk.open_reader(file.path, file.reader);
    file.stamp = ed.disk.stamp(file.path);
    open_prompt(ed);
    file.survey = opened == OpenResult::Opened ? file.reader.survey() : std::nullopt;
    const char* refusal = load_refusal(opened, file.survey);
    if (!refusal) return std::nullopt;
    // The document holds none of it: saving over it would lose it all.
    if (file.stamp) remember_file(ed, file.path, *file.stamp, FileHeld::None);
    file.reader.close();
    show_message(ed, refusal);
    if (!wait_enter_or_esc(ed)) {
      redisplay(ed);
      redraw_menu(ed);
      return true;
    }
    answer = prompt_file_name(ed, FilePrompt::Load);
    mode = LoadMode::Prompt;
    from = HostPath{};
  }
}

}  // namespace

bool load_file(Editor& ed, LoadMode mode, const HostPath& from) {
  clear_window(ed.screen, ed.layout.menu_window);
  ed.LoadingFlag = true;
  LoadedFile file;
  if (std::optional<bool> ended = open_file_to_load(ed, mode, from, file)) {
    ed.LoadingFlag = false;
    return *ended;
  }
  open_prompt(ed);
  show_message(ed, "Loading...");

  FileFormat format = file_format(ed.format_choice, *file.survey);
  // A document that held nothing is now the file's that it is named after,
  // and is saved the way that file is written.
  if (holds_nothing(ed) && !file.block_file) ed.doc.format = format;
  // The block file keeps its own format, whatever --form says.
  DocumentForm form = file.block_file ? DocumentForm::Marked : format.form;
  ReadEnd end = insert_at_cursor(ed, file.reader, format.encoding, file_reading(ed, form));
  // Saving over this file must not lose what was not read, nor what
  // another program writes to it meanwhile.
  if (file.stamp) {
    remember_file(ed, file.path, *file.stamp,
                  end == ReadEnd::EndOfFile ? FileHeld::Whole : FileHeld::Part);
  }

  ed.LoadingFlag = false;
  show_free_memory(ed);
  file.reader.close();
  redisplay(ed);
  redraw_menu(ed);
  ed.LastKey = Key();
  return false;
}

}  // namespace quillora
