// The prompt through which the user names a file or a directory pattern,
// with the readiness check of diskette drives A and B.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// What the prompt asks for, and where the name goes.
enum class FilePrompt {
  Directory,  // into DirectoryPattern
  Load,       // into DocumentName
  Save,       // into DocumentName
  Block,      // into WorkLine
};

enum class PromptAnswer {
  Cancelled,     // Esc, or Enter on an empty default
  Named,         // a name is in the kind's destination
  DefaultBlock,  // Enter as the first key of Load and Block: the default
                 // block file is meant; nothing is stored
};

PromptAnswer prompt_file_name(Editor& ed, FilePrompt kind);

}  // namespace quillora
