/*
 * Checks parse_key_script, which turns plain characters and names in angle brackets into a list of
 * steps, or returns nothing and fills in an error text. One table holds scripts with their steps,
 * the other holds bad scripts with their exact messages.
 */
#include "platform/key_script.hpp"

#include <gtest/gtest.h>

namespace quillora {
namespace {

// On failure it reports the parser's message and hands back an empty list, so the rows after it
// still run.
std::vector<ScriptStep> parse(const std::string& text) {
  std::string error;
  auto steps = parse_key_script(text, error);
  EXPECT_TRUE(steps) << error;
  return steps ? *steps : std::vector<ScriptStep>{};
}

// A key by its number as the PC gives it: a character's code, or an
// extended key's scan code negated.
ScriptStep k(int code) {
  // The flag is true for an <Idle> step and false for a key. Zero counts as a character, so k(0)
  // is <Char-0>, while k(-75) is Scan{75}, the Left key.
  return ScriptStep{false, code < 0 ? Key(Scan{-code}) : Key::character(code)};
}

TEST(KeyScript, NamesAndCharacters) {
  struct Case {
    const char* text;
    std::vector<ScriptStep> steps;
  };
  // Line ends in a script are no keys: "a\nb\r\n" gives two steps, and Enter has to be written as
  // <Enter>.
  const Case cases[] = {
      {"ab", {k('a'), k('b')}},
      {"a\nb\r\n", {k('a'), k('b')}},
      {"<Enter><esc><TAB><bs><Space><lt>", {k(13), k(27), k(9), k(8), k(32), k('<')}},
      {"<Left><Right><Up><Down>", {k(-75), k(-77), k(-72), k(-80)}},
      {"<Home><End><PgUp><PgDn><Ins><Del>", {k(-71), k(-79), k(-73), k(-81), k(-82), k(-83)}},
      {"<F1><F10>", {k(-59), k(-68)}},
      {"<C-Left><C-Right><C-End><C-PrtSc>", {k(-115), k(-116), k(-117), k(-114)}},
      {"<A-1><A-q><A-Z><a-n>", {k(-120), k(-16), k(-44), k(-49)}},
      {"<Char-0><Char-19><Char-127><Scan-59>", {k(0), k(19), k(127), k(-59)}},
      // Characters are UTF-8, and <Char-N> is a code page 437 character.
      {"é€😀", {k(0xE9), k(0x20AC), k(0x1F600)}},
      {"<Char-130><Char-196><Char-255>", {k(0xE9), k(0x2500), k(0xA0)}},
      {"<Idle>x", {ScriptStep{true, Key()}, k('x')}},
  };
  for (const Case& c : cases) EXPECT_EQ(parse(c.text), c.steps) << c.text;
}

TEST(KeyScript, ErrorsNameTheProblem) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Byte positions count from 1, so the open bracket in "ab<Enter" is at byte 3.
  const Case cases[] = {
      {"<Nope>", "unknown key name <Nope>"},
      {"ab<Enter", "unclosed key name at byte 3"},
      {"<Char-256>", "unknown key name <Char-256>"},
      {"<Scan-0>", "unknown key name <Scan-0>"},
      {"<A-!>", "unknown key name <A-!>"},
      {"<F11>", "unknown key name <F11>"},
      {"ab\xe1", "no UTF-8 character at byte 3"},
      {"\xc3(", "no UTF-8 character at byte 1"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parse_key_script(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace quillora
