#include "files/known_files.hpp"

#include <algorithm>

namespace quillora {
namespace {

// The record of the file at `path`, which is `now`: the one made under that
// name, else one made under another name of the same file.
const KnownFile* record_of(const Editor& ed, const HostPath& path, const FileStamp& now) {
  const auto& files = ed.known_files;
  auto named = std::find_if(files.begin(), files.end(),
                            [&](const KnownFile& f) { return f.path == path; });
  if (named != files.end()) return &*named;
  auto same = std::find_if(files.begin(), files.end(),
                           [&](const KnownFile& f) { return f.stamp.id == now.id; });
  return same != files.end() ? &*same : nullptr;
}

}  // namespace

void remember_file(Editor& ed, const HostPath& path, const FileStamp& stamp, FileHeld held) {
  std::erase_if(ed.known_files, [&](const KnownFile& f) { return f.path == path; });
  ed.known_files.push_back(KnownFile{path, stamp, held});
}

bool holds_every_file_whole(const Editor& ed) {
  return std::ranges::all_of(ed.known_files, [](const KnownFile& f) { return f.held == FileHeld::Whole; });
}

ReplaceLoss replacing_loses(const Editor& ed, const HostPath& path) {
  std::optional<FileStamp> now = ed.disk.stamp(path);
  const KnownFile* record = now ? record_of(ed, path, *now) : nullptr;
  if (!record) return ReplaceLoss::Nothing;
  if (record->stamp != *now) return ReplaceLoss::ChangesOnDisk;
  switch (record->held) {
    case FileHeld::Part: return ReplaceLoss::UnloadedRest;
    case FileHeld::None: return ReplaceLoss::AllOfIt;
    case FileHeld::Whole: break;
  }
  return ReplaceLoss::Nothing;
}

void remember_saved(Editor& ed, const HostPath& path, const std::optional<FileStamp>& before) {
  std::optional<FileStamp> after = ed.disk.stamp(path);
  // Every record of the file written, by any of its names, is out of date.
  std::erase_if(ed.known_files, [&](const KnownFile& f) {
    return (before && f.stamp.id == before->id) || (after && f.stamp.id == after->id);
  });
  if (after) remember_file(ed, path, *after, FileHeld::Whole);
}

}  // namespace quillora
