// Keys as the program sees them: a Unicode character, or an extended key
// named by its PC scan code. The two never compare equal: Space is not
// Alt-D, though both are 32 on the PC.
#pragma once

#include <cstdint>
#include <optional>

namespace quillora {

// The PC scan code of an extended key.
enum class Scan : int {};

namespace scan {
inline constexpr Scan AltQ{16}, AltW{17}, AltE{18}, AltR{19}, AltT{20}, AltY{21}, AltU{22},
    AltI{23}, AltO{24}, AltP{25};
inline constexpr Scan AltA{30}, AltS{31}, AltD{32}, AltF{33}, AltG{34}, AltH{35}, AltJ{36},
    AltK{37}, AltL{38};
inline constexpr Scan AltZ{44}, AltX{45}, AltC{46}, AltV{47}, AltB{48}, AltN{49}, AltM{50};
inline constexpr Scan F1{59}, F7{65}, F10{68};
inline constexpr Scan Home{71}, Up{72}, PgUp{73}, Left{75}, Right{77}, End{79}, Down{80},
    PgDn{81}, Ins{82}, Del{83};
inline constexpr Scan CtrlPrtSc{114}, CtrlLeft{115}, CtrlRight{116}, CtrlEnd{117};
inline constexpr Scan Alt1{120};
// No key of the PC keyboard: text pasted in the terminal, which the
// platform holds (Platform::take_paste).
inline constexpr Scan Paste{256};
}  // namespace scan

class Key {
 public:
  // The character 0; also what a cleared LastKey holds.
  constexpr Key() = default;
  // An ASCII character key, written as a character literal: Key('y').
  constexpr Key(char c) : code_(static_cast<unsigned char>(c)) {}
  // An extended key.
  constexpr Key(Scan s) : code_(-static_cast<int>(s)) {}
  // Numbers are not keys: Key::character says which kind is meant.
  Key(int) = delete;
  // The key of a Unicode character. 0..31 and 127 are the control keys
  // (Key::character(19) is Ctrl-S).
  static constexpr Key character(char32_t ch) {
    Key k;
    k.code_ = static_cast<int>(ch);
    return k;
  }

  constexpr bool is_char() const { return code_ >= 0; }
  constexpr bool is_extended() const { return code_ < 0; }
  // The character's code point, or -1 for an extended key.
  constexpr int char_code() const { return is_char() ? code_ : -1; }
  // The extended key's scan code, or Scan{0} (no key's) for a character.
  constexpr Scan scan() const { return Scan{is_char() ? 0 : -code_}; }

  constexpr bool operator==(const Key&) const = default;

 private:
  int code_ = 0;  // negative: the negated scan code
};

// Character keys with names. They are characters, so that they also serve
// as case labels in a switch over a key's char_code().
namespace key {
inline constexpr char Backspace = '\b', Tab = '\t', Enter = '\r', Esc = '\x1b', Space = ' ';
}  // namespace key

// The number the PC keeps for a key it has read: the character's code, or
// the extended key's scan code. Where a command compares keys this way
// (typed "M" counts as Right, scan code 77), it says so by using this.
constexpr int pc_code(Key k) { return k.is_char() ? k.char_code() : static_cast<int>(k.scan()); }

// The scan code of Alt with a letter (either case), or nothing for a non-letter.
std::optional<Scan> alt_letter_scan(char letter);

// The code page 437 byte of a character key: codes below 128 (ASCII and
// the control keys) are their own bytes, the rest the byte of the same
// character. Nothing for an extended key or a character the code page lacks.
std::optional<std::uint8_t> cp437_code(Key k);

}  // namespace quillora
