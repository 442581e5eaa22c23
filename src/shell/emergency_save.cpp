#include "shell/emergency_save.hpp"

#include "files/document_format.hpp"
#include "platform/disk.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

// Names tried before giving up: NAME.save, NAME.save.1 ... NAME.save.99.
constexpr int MostNumbers = 99;

std::string numbered(const std::string& base, int number) {
  return number == 0 ? base : base + "." + std::to_string(number);
}

// The first name of the series that is free, created; the writer is not
// open when every one is taken or the directory can't be written.
TextWriter create_first_free(const Disk& disk, const std::string& base, std::string& path) {
  for (int number = 0; number <= MostNumbers; ++number) {
    path = numbered(base, number);
    TextWriter file = disk.create_new(HostPath{path});
    if (file.is_open()) return file;
  }
  path = base;
  return {};
}

// Characters typed at the end of the document and not yet stored belong
// to it. When the pool can't take them they follow the document as a line
// of their own.
std::string store_typed_word(Editor& ed) {
  if (ed.PendingCount <= 0 || !is_end_mark(ed, ed.CurrentNode)) return {};
  ed.EditLine.truncate(static_cast<std::size_t>(ed.PendingCount));
  std::string typed = ed.EditLine.str();
  ed.OutOfMemory = false;
  insert_node(ed, Word);
  ed.PendingCount = 0;
  return ed.OutOfMemory ? typed : std::string();
}

bool write_rescue(Editor& ed, TextWriter& file, const std::string& left_over) {
  if (write_document(ed, file) != WriteFailure::None) return false;
  if (!left_over.empty() && !(file.write(left_over) && file.write("\n"))) return false;
  return file.finish();
}

}  // namespace

EmergencySave save_for_emergency(Editor& ed) {
  EmergencySave save;
  if (!ed.Changed && ed.PendingCount <= 0) return save;
  // Nobody is there to read a message or press a key.
  ed.reports = nullptr;
  std::string left_over = store_typed_word(ed);

  HostPath document = ed.disk.resolve(ed.DocumentName.view());
  std::string base = document.valid() ? document.path + ".save" : "quillora.save";
  TextWriter file = create_first_free(ed.disk, base, save.path);
  // A directory that can't be written still leaves the current one.
  if (!file.is_open() && document.valid()) file = create_first_free(ed.disk, "quillora.save", save.path);
  file.set_format(ed.document_format);
  bool written = file.is_open() && write_rescue(ed, file, left_over);
  save.outcome = written ? EmergencySave::Outcome::Written : EmergencySave::Outcome::Failed;
  return save;
}

std::string emergency_report(const EmergencySave& save) {
  switch (save.outcome) {
    case EmergencySave::Outcome::Written:
      return "the unsaved document was written to " + save.path;
    case EmergencySave::Outcome::Failed:
      return "the unsaved document could not be written (tried " + save.path + ")";
    default:
      return {};
  }
}

}  // namespace quillora
