// The prompt through which the user names a file or a directory pattern,
// with the readiness check of diskette drives A and B.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// Prompt kinds.
inline constexpr int DirectoryPrompt = 1;  // into DirectoryPattern
inline constexpr int LoadPrompt = 2;       // into DocumentName
inline constexpr int SavePrompt = 3;       // into DocumentName
inline constexpr int BlockPrompt = 4;      // into WorkLine

// 0: cancelled (or Enter on an empty default); 1: a name is in the kind's
// destination; 2: Enter as the first key of kinds 2 and 4 (use the default
// block file; nothing is stored).
int prompt_file_name(Editor& ed, int kind);

}  // namespace quillora
