#include "platform/key_decoder.hpp"

#include <algorithm>
#include <optional>

#include "platform/utf8.hpp"

namespace quillora {
namespace {

constexpr char Esc = '\x1b';
// No key sequence is longer; a longer one is garbage.
constexpr std::size_t LongestSequence = 32;

DecodedKey found(Key k, std::size_t length) {
  return {Decode::Key, k, length};
}
DecodedKey partial() {
  return {Decode::Partial, Key(), 0};
}
DecodedKey no_match(std::size_t length) {
  return {Decode::NoMatch, Key(), length};
}
DecodedKey refused(std::size_t length) {
  return {Decode::Refused, Key(), length};
}

// The PC scan codes of an extended key: alone, with Shift, with Ctrl, with Alt.
struct ExtendedKey {
  int plain, shift, ctrl, alt;
};

constexpr ExtendedKey Home{71, 71, 119, 151}, Up{72, 72, 141, 152}, PgUp{73, 73, 132, 153},
    Left{75, 75, 115, 155}, Right{77, 77, 116, 157}, End{79, 79, 117, 159}, Down{80, 80, 145, 160},
    PgDn{81, 81, 118, 161}, Ins{82, 82, 146, 162}, Del{83, 83, 147, 163}, F11{133, 135, 137, 139},
    F12{134, 136, 138, 140};

constexpr ExtendedKey function_key(int n) {
  return {58 + n, 83 + n, 93 + n, 103 + n};
}
constexpr ExtendedKey F1 = function_key(1), F2 = function_key(2), F3 = function_key(3),
                      F4 = function_key(4);

// Modifier bits as terminals count them (their parameter minus one).
constexpr int ShiftBit = 1, AltBit = 2, CtrlBit = 4, MetaBit = 8;

Key with_modifiers(const ExtendedKey& k, int mods) {
  if (mods & CtrlBit) return Scan{k.ctrl};
  if (mods & (AltBit | MetaBit)) return Scan{k.alt};
  if (mods & ShiftBit) return Scan{k.shift};
  return Scan{k.plain};
}

int modifiers_of(int parameter) {
  return parameter >= 2 ? parameter - 1 : 0;
}

// "CSI n ~" (and rxvt's "CSI n ^", "CSI n $", "CSI n @").
std::optional<ExtendedKey> numbered_key(int n) {
  static constexpr ExtendedKey OneToEight[] = {Home, Ins, Del, End, PgUp, PgDn, Home, End};
  if (n >= 1 && n <= 8) return OneToEight[n - 1];
  if (n >= 11 && n <= 15) return function_key(n - 10);
  if (n >= 17 && n <= 21) return function_key(n - 11);
  if (n == 23) return F11;
  if (n == 24) return F12;
  return std::nullopt;
}

std::optional<ExtendedKey> key_of_letter(char final, std::string_view letters,
                                         const ExtendedKey* keys) {
  auto at = letters.find(final);
  if (final == 0 || at == std::string_view::npos) return std::nullopt;
  return keys[at];
}

// Sequences that end in a letter: "CSI A", "CSI 1;5D", "SS3 P" ...
std::optional<ExtendedKey> lettered_key(char final) {
  static constexpr ExtendedKey Keys[] = {Up, Down, Right, Left, Home, End, F1, F2, F3, F4};
  return key_of_letter(final, "ABCDHFPQRS", Keys);
}

// rxvt's modified arrows: "CSI a".."CSI d" with Shift, "SS3 a".."SS3 d" with Ctrl.
std::optional<ExtendedKey> rxvt_arrow(char final) {
  static constexpr ExtendedKey Keys[] = {Up, Down, Right, Left};
  return key_of_letter(final, "abcd", Keys);
}

// A control sequence after its introducer: numeric parameters, one final byte.
struct Sequence {
  enum class State { Complete, Open, Broken } state = State::Open;
  int params[2] = {0, 0};  // the first two parameters, 0 when missing
  int count = 0;           // how many parameters were given
  bool unusual = false;    // private markers or intermediates: no key of ours
  char final = 0;
  std::size_t length = 0;
};

Sequence parse_sequence(std::string_view in, std::size_t start) {
  Sequence s;
  int index = 0;
  std::size_t end = std::min(in.size(), LongestSequence);
  for (std::size_t i = start; i < end; ++i) {
    char c = in[i];
    if (c >= '0' && c <= '9') {
      if (index < 2) s.params[index] = std::min(s.params[index] * 10 + (c - '0'), 9999);
      s.count = std::max(s.count, index + 1);
    } else if (c == ';') {
      ++index;
    } else if (c == '$' || (c >= 0x40 && c <= 0x7e)) {  // rxvt ends Shift keys with '$'
      s.final = c;
      s.length = i + 1;
      s.state = Sequence::State::Complete;
      return s;
    } else if (c >= 0x20 && c <= 0x3f) {
      s.unusual = true;
    } else {
      s.state = Sequence::State::Broken;
      return s;
    }
  }
  if (in.size() >= LongestSequence) s.state = Sequence::State::Broken;
  return s;
}

std::optional<Key> csi_key(const Sequence& s) {
  if (s.unusual) return std::nullopt;
  int mods = modifiers_of(s.params[1]);
  switch (s.final) {
    case '~':
      break;
    case '^':
      mods = CtrlBit;
      break;
    case '$':
      mods = ShiftBit;
      break;
    case '@':
      mods = CtrlBit | ShiftBit;
      break;
    case 'Z':
      return Scan{15};  // Shift-Tab
    default:
      if (auto k = rxvt_arrow(s.final)) return with_modifiers(*k, ShiftBit);
      if (auto k = lettered_key(s.final)) return with_modifiers(*k, mods);
      return std::nullopt;
  }
  if (auto k = numbered_key(s.params[0])) return with_modifiers(*k, mods);
  return std::nullopt;
}

std::optional<Key> ss3_key(const Sequence& s) {
  if (s.unusual) return std::nullopt;
  // The keypad in application mode.
  static constexpr std::string_view Keypad = "*+,-./0123456789";
  if (s.final == 'M') return key::Enter;
  if (s.final == 'X') return Key('=');
  if (s.final >= 'j' && s.final <= 'y') return Key(Keypad[static_cast<std::size_t>(s.final - 'j')]);
  if (auto k = rxvt_arrow(s.final)) return with_modifiers(*k, CtrlBit);
  // Old xterms put the modifier first: "SS3 5 D".
  int mods = modifiers_of(s.count >= 2 ? s.params[1] : s.params[0]);
  if (auto k = lettered_key(s.final)) return with_modifiers(*k, mods);
  return std::nullopt;
}

// The scan code of Alt with a key of the main block, or 0.
int alt_scan(char c) {
  if (std::optional<Scan> letter = alt_letter_scan(c)) return static_cast<int>(*letter);
  static constexpr std::string_view DigitRow = "1234567890-=";  // Alt-1 is 120 ... Alt-= 131
  if (auto at = DigitRow.find(c); at != std::string_view::npos) {
    return static_cast<int>(scan::Alt1) + static_cast<int>(at);
  }
  switch (c) {
    case '[':
      return 26;
    case ']':
      return 27;
    case ';':
      return 39;
    case '\'':
      return 40;
    case '`':
      return 41;
    case '\\':
      return 43;
    case ',':
      return 51;
    case '.':
      return 52;
    case '/':
      return 53;
    default:
      return 0;
  }
}

// ESC and one more key: Alt with that key, or Esc alone when Alt with it
// means nothing (the key is then read on its own).
DecodedKey alt_key(std::string_view in) {
  int scan = alt_scan(in[1]);
  return scan ? found(Scan{scan}, 2) : found(key::Esc, 1);
}

// The Linux console's F1..F5: "ESC [ [ A" .. "ESC [ [ E".
DecodedKey console_function_key(std::string_view in) {
  if (in.size() < 4) return partial();
  char c = in[3];
  if (c >= 'A' && c <= 'E') return found(Scan{static_cast<int>(scan::F1) + (c - 'A')}, 4);
  return no_match(4);
}

// "CSI 200 ~": the terminal is sending pasted text.
bool is_paste_start(const Sequence& s) {
  return s.final == '~' && s.count == 1 && s.params[0] == 200 && !s.unusual;
}

DecodedKey decode_escape(std::string_view in, bool more_may_follow) {
  if (in.size() == 1) return more_may_follow ? partial() : found(key::Esc, 1);
  bool csi = in[1] == '[';
  if (!csi && in[1] != 'O') return alt_key(in);
  if (csi && in.size() > 2 && in[2] == '[') {
    DecodedKey d = console_function_key(in);
    if (d.result != Decode::Partial || more_may_follow) return d;
    return alt_key(in);
  }
  Sequence s = parse_sequence(in, 2);
  if (s.state == Sequence::State::Complete && csi && is_paste_start(s)) {
    return {Decode::Paste, Key(), s.length};
  }
  if (s.state == Sequence::State::Complete) {
    auto k = csi ? csi_key(s) : ss3_key(s);
    return k ? found(*k, s.length) : no_match(s.length);
  }
  if (s.state == Sequence::State::Open && more_may_follow) return partial();
  return alt_key(in);
}

// A character sent in UTF-8 is typed as itself, whatever it is; bytes that
// make no character are refused.
DecodedKey typed_character(std::string_view in, bool more_may_follow) {
  Utf8Char c = decode_utf8(in);
  if (c.result == Utf8Char::Result::Cut) return more_may_follow ? partial() : refused(c.length);
  if (c.result == Utf8Char::Result::Invalid) return refused(c.length);
  return found(Key::character(c.ch), c.length);
}

Key plain_byte(unsigned char b) {
  switch (b) {
    case 0x7f:
      return key::Backspace;  // terminals send DEL for Backspace
    case '\n':
      return key::Enter;
    case 0:
      return Scan{3};  // Ctrl-@, as the PC keyboard gives it
    default:
      return Key::character(b);
  }
}

}  // namespace

DecodedKey decode_key(std::string_view bytes, bool more_may_follow) {
  if (bytes.empty()) return more_may_follow ? partial() : no_match(0);
  auto first = static_cast<unsigned char>(bytes[0]);
  if (first == Esc) return decode_escape(bytes, more_may_follow);
  if (first >= 0x80) return typed_character(bytes, more_may_follow);
  return found(plain_byte(first), 1);
}

}  // namespace quillora
