// The block file: a block copied to disk, as lines of text ending in CR LF.
// Each line holds its elements' texts and the byte of the break that ends
// it (so a hard return's line ends 0x0D 0x0D 0x0A); the last line ends
// with the part of the cursor's word before the cursor.
#pragma once

#include "platform/text_file.hpp"
#include "store/editor.hpp"

namespace quillora {

// The block file Enter alone at the block-name prompt writes.
inline constexpr const char* DefaultBlockName = "!block.txt";

enum class BlockSave {
  Saved,
  Failed,     // the file could not be created or written; the user was told
  Cancelled,  // Esc at the name prompt
};

// Asks for the block file's name and writes the block from the anchor up
// to the cursor (not included) into it. The cursor stays where it is.
BlockSave block_save(Editor& ed, NodeRef anchor, int anchor_offset);

// The block's bytes, straight to the file however long its lines are;
// false as soon as a write fails.
bool write_block(const Editor& ed, TextWriter& file, NodeRef anchor, int anchor_offset);

}  // namespace quillora
