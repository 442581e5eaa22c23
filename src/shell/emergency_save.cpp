#include "shell/emergency_save.hpp"

#include <algorithm>
#include <optional>

#include "editing/typing.hpp"
#include "files/document_format.hpp"
#include "platform/disk.hpp"
#include "shell/rescue_files.hpp"
#include "store/chain.hpp"
#include "store/document_name.hpp"

namespace quillora {
namespace {

// Names tried in a directory before the next one: NAME.save, NAME.save.1
// ... NAME.save.99.
std::vector<std::string> numbered(const std::string& base) {
  std::vector<std::string> names;
  for (int number = 0; number <= MostRescueNumbers; ++number) {
    names.push_back(rescue_file_name(base, number));
  }
  return names;
}

// The first name of the series in each place the rescue may go, in order:
// beside the document, then the disk's spare directories under the
// document's own file name. A directory reached twice is tried once.
std::vector<std::string> rescue_places(const Editor& ed) {
  HostPath document = document_file(ed);
  std::vector<std::string> places;
  std::string name = "quillora.save";
  if (document.valid()) {
    places.push_back(document.path + ".save");
    std::size_t slash = document.path.rfind('/');
    name = (slash == std::string::npos ? document.path : document.path.substr(slash + 1)) + ".save";
  }
  for (const std::string& directory : ed.disk.spare_directories()) {
    places.push_back(directory == "." ? name : directory + "/" + name);
  }
  std::vector<FileId> seen;
  std::erase_if(places, [&](const std::string& place) {
    std::optional<FileStamp> directory = ed.disk.stamp(HostPath{directory_of(place)});
    if (!directory) return false;
    if (std::ranges::find(seen, directory->id) != seen.end()) return true;
    seen.push_back(directory->id);
    return false;
  });
  return places;
}

// Characters typed at the end of the document and not yet stored belong
// to it. When the pool can't take them they follow the document as a line
// of their own.
std::string store_typed_word(Editor& ed) {
  if (ed.PendingCount <= 0 || !is_end_mark(ed, ed.cursor.node)) return {};
  std::string typed = take_typed_word(ed, ed.PendingCount);
  ed.PendingCount = 0;
  return insert_word_at_cursor(ed, typed) ? std::string() : typed;
}

// The document written whole to a new file of the series that begins with
// `base`; the name it took, or nothing, and then no file is left.
std::optional<std::string> write_rescue(Editor& ed, const std::string& base,
                                        const std::string& left_over) {
  FileReplacement file = ed.disk.open_new(HostPath{base});
  if (!file.is_open()) return std::nullopt;
  TextWriter& out = file.writer();
  out.set_format(ed.doc.format);
  if (write_document(ed, out) != WriteFailure::None) return std::nullopt;
  if (!left_over.empty() && !out.write(left_over + "\n")) return std::nullopt;
  return file.commit_new(numbered(base));
}

std::string listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

}  // namespace

EmergencySave save_for_emergency(Editor& ed) {
  EmergencySave save;
  if (!ed.doc.changed && ed.PendingCount <= 0) return save;
  // Nobody is there to read a message or press a key.
  ed.reports = nullptr;
  std::string left_over = store_typed_word(ed);
  for (const std::string& place : rescue_places(ed)) {
    if (std::optional<std::string> written = write_rescue(ed, place, left_over)) {
      save.outcome = EmergencySave::Outcome::Written;
      save.path = *written;
      return save;
    }
    save.failed.push_back(place);
  }
  save.outcome = EmergencySave::Outcome::Failed;
  return save;
}

std::string emergency_report(const EmergencySave& save) {
  switch (save.outcome) {
    case EmergencySave::Outcome::Written:
      if (save.failed.empty()) return "the unsaved document was written to " + save.path;
      return "the unsaved document was written to " + save.path + "; it could not be written to " +
             listed(save.failed);
    case EmergencySave::Outcome::Failed:
      return "the unsaved document could not be written (tried " + listed(save.failed) + ")";
    default:
      return {};
  }
}

}  // namespace quillora
