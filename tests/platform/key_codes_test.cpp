#include "platform/key_codes.hpp"

#include <gtest/gtest.h>

#include "platform/platform.hpp"

namespace quillora {
namespace {

// What a key is as a document byte, and whether it is refused before any
// command sees it while documents hold code page 437.
TEST(KeyCodes, CharacterKeysAsDocumentBytes) {
  struct Case {
    const char* name;
    Key key;
    std::optional<std::uint8_t> byte;
    bool refused;
  };
  const Case cases[] = {
      {"ASCII letter", Key('y'), 'y', false},
      {"control key", Key::character(19), 19, false},
      {"DEL as a key", Key::character(0x7f), 0x7f, false},
      {"e acute", Key::character(0xe9), 0x82, false},
      {"sharp s", Key::character(0xdf), 0xe1, false},
      {"Greek beta shares the sharp s", Key::character(0x3b2), 0xe1, false},
      {"no-break space", Key::character(0xa0), 0xff, false},
      {"euro", Key::character(0x20ac), std::nullopt, true},
      {"emoji", Key::character(0x1f600), std::nullopt, true},
      {"hyphen-break mark", Key::character(0x2500), 0xc4, true},
      {"soft-break mark", Key::character(0x2219), 0xf9, true},
      {"extended key", Key(scan::Left), std::nullopt, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp437_code(c.key), c.byte) << c.name;
    EXPECT_EQ(refused_key(c.key), c.refused) << c.name;
  }
}

}  // namespace
}  // namespace quillora
