// The tones the program sounds, each named once.
#pragma once

#include "platform/platform.hpp"

namespace quillora {

struct Tone {
  int hz;
  int ticks;
};

// A key, a name or an action refused; a drive that is not ready.
inline constexpr Tone RefusalTone{524, 2};
// A word edited inside the text that has reached its longest.
inline constexpr Tone LongWordTone{534, 2};

inline void sound(Platform& platform, Tone t) { platform.tone(t.hz, t.ticks); }

}  // namespace quillora
