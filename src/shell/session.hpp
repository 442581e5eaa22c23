// One run of the program: the editor, and what the commands keep from one
// use to the next. Whoever runs the program (main, a test) makes one and
// hands each command the part that is its own.
#pragma once

#include <cstddef>

#include "platform/disk.hpp"
#include "platform/platform.hpp"
#include "print/print_state.hpp"
#include "search/search_texts.hpp"
#include "spell/spell_state.hpp"
#include "store/editor.hpp"

namespace quillora {

struct Session {
  Session(Platform& platform, Disk& disk, std::size_t pool_bytes)
      : ed(platform, disk, pool_bytes) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Editor ed;
  PrintState print;
  SearchTexts search;
  SpellState spell;
};

}  // namespace quillora
