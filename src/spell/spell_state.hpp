// What spelling keeps for the whole run of the program: the dictionary
// chosen, and once loaded, the speller with the words ignored so far.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "spell/speller.hpp"

namespace quillora {

struct SpellState {
  // --dictionary NAME; nothing: the locale's language.
  std::optional<std::string> dictionary;
  std::unique_ptr<Speller> speller;
};

// The speller, its dictionary loaded at the first use. Nothing when no
// dictionary is found: `why` says so in one line.
Speller* ready_speller(SpellState& state, std::string& why);

}  // namespace quillora
