// Loading a file into the document at the cursor.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// The block file that Enter alone at the load prompt brings back.
inline constexpr const char* DefaultBlockFile = "!BLOCK.TXT";

enum class LoadMode {
  Prompt,   // Alt-L: ask for the name
  StartUp,  // load DocumentName
};

// True when the start-up form found no name or the user gave up at the
// not-found message. `from`, with the start-up form, is a file read in
// place of the document's own (its rescue file): the name stays.
bool load_file(Editor& ed, LoadMode mode, const HostPath& from = HostPath{});

}  // namespace quillora
