// A check of the document store's invariants, for tests and the key
// fuzzer: a fault that breaks the chain or leaks pool memory shows at the
// key that caused it, not many keys later as a hang or a lost word.
#pragma once

#include <string>

#include "store/editor.hpp"

namespace quillora {

// What is wrong with the chain, the pool's accounts and the cursor; empty
// when nothing is. `other_bytes` are pool bytes held outside the chain
// (the search texts of find and replace, a test's filler).
std::string check_document(const Editor& ed, std::size_t other_bytes = 0);

}  // namespace quillora
