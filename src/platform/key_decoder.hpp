// Terminal input bytes to keys: a pure function over a byte buffer that
// knows the sequences xterm, rxvt, screen, tmux and the Linux console send.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/key_codes.hpp"

namespace quillora {

enum class Decode {
  Key,      // `key`, made of the first `length` bytes
  Partial,  // the bytes begin a sequence: wait for more
  NoMatch,  // the first `length` bytes are a sequence that means no key here: drop them
  Refused,  // the first `length` bytes make no character: beep, drop
  // The first `length` bytes begin a bracketed paste: its text follows, up
  // to the end marker ESC [ 201 ~. (From the key reader: a whole paste.)
  Paste,
};

struct DecodedKey {
  Decode result = Decode::NoMatch;
  Key key;
  std::size_t length = 0;
  bool operator==(const DecodedKey&) const = default;
};

// The first key of `bytes`. With `more_may_follow` false (the ESC delay has
// passed and nothing more came), a sequence that is still open is taken as
// it stands: a lone ESC is Esc, ESC and one more byte is Alt with that key.
DecodedKey decode_key(std::string_view bytes, bool more_may_follow = true);

}  // namespace quillora
