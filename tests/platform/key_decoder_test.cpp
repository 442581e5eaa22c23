/*
 * Runs decode_key over one table of byte strings and compares the whole DecodedKey it returns: the
 * result, the key and the number of bytes used up. A row also says whether more input may follow,
 * because the same bytes can be unfinished or complete depending on that. The small builders keep
 * a row down to its expected key and length, and PrintTo makes a mismatch readable. Covering a
 * further sequence takes one more row and no new code.
 */
#include "platform/key_decoder.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quillora {

// Found by GoogleTest through the argument's namespace.
void PrintTo(const DecodedKey& d, std::ostream* os) {
  // Indexed by the numeric value of Decode, so the names have to stand in the order of its
  // enumerators. A result without a name here would read past the end of the array.
  static const char* const Names[] = {"Key", "Partial", "NoMatch", "Refused", "Paste"};
  *os << Names[static_cast<int>(d.result)] << (d.key.is_char() ? " char " : " scan ")
      << pc_code(d.key) << " length " << d.length;
}

namespace {

struct Case {
  const char* name;
  // A std::string and not a char pointer, so that a row can hold a zero byte: the ctrl-@ row
  // builds its one byte with std::string(1, '\0'), where a plain literal would come out empty.
  std::string bytes;
  // Decides what an unfinished sequence means. "\x1b[1;5" with More is Partial; with Settled it is
  // Alt-[ of length 2, which leaves "1;5" to be decoded as keys of their own.
  bool more_may_follow;
  // Its length counts the bytes of the first key and not of the whole input: "ab" gives 'a' with
  // length 1, so the 'b' is still there for the next call.
  DecodedKey want;
};

constexpr bool More = true;      // the ESC delay has not run out
constexpr bool Settled = false;  // it has: nothing more is coming

DecodedKey k(Key key, std::size_t length) {
  return {Decode::Key, key, length};
}
DecodedKey x(Scan scan_code, std::size_t length) {
  return k(scan_code, length);
}
// For keys written by their bare scan code, such as 131 for Alt-=. It wraps the number in Scan,
// since an int handed straight to k would not say that a scan code is meant.
DecodedKey x(int scan_code, std::size_t length) {
  return x(Scan{scan_code}, length);
}
// Length 0 because nothing is used up: the same bytes have to be offered again once more have
// arrived.
const DecodedKey Partial{Decode::Partial, Key(), 0};
// A sequence without a meaning still has a length, so it can be skipped whole. "\x1b[99~x" gives
// 5, and the x after it remains a typed character.
DecodedKey none(std::size_t length) {
  return {Decode::NoMatch, Key(), length};
}
// The length tells how much of the bad input to pass over. In "\xc3(" it is 1, which keeps the
// bracket as a key; a surrogate's three bytes go together, and so do the two of a box character
// cut short once settled.
DecodedKey refused(std::size_t length) {
  return {Decode::Refused, Key(), length};
}

// Rows copy Partial while this array is initialised, so Partial has to be defined above it:
// objects at namespace scope in one source file are initialised in the order they are defined.
// Some literals are split in two, as in "\x1b" "A", because a hex escape takes in every hex digit
// that follows it.
const Case Cases[] = {
    // Plain bytes and the control keys.
    {"letter", "a", More, k('a', 1)},
    {"only the first key", "ab", More, k('a', 1)},
    {"backspace as BS", "\x08", More, k(key::Backspace, 1)},
    {"backspace as DEL", "\x7f", More, k(key::Backspace, 1)},
    {"enter as CR", "\r", More, k(key::Enter, 1)},
    {"enter as LF", "\n", More, k(key::Enter, 1)},
    {"tab", "\t", More, k(key::Tab, 1)},
    {"ctrl-s arrives", "\x13", More, k(Key::character(19), 1)},
    {"ctrl-q arrives", "\x11", More, k(Key::character(17), 1)},
    {"ctrl-@", std::string(1, '\0'), More, x(3, 1)},

    // Esc alone and Alt with a key.
    {"esc may begin a sequence", "\x1b", More, Partial},
    {"esc alone once settled", "\x1b", Settled, k(key::Esc, 1)},
    {"alt-q", "\x1bq", More, x(scan::AltQ, 2)},
    {"alt-Q (either case)", "\x1bQ", More, x(scan::AltQ, 2)},
    {"alt-A, upper case", "\x1b" "A", More, x(scan::AltA, 2)},
    {"alt-Z, upper case", "\x1bZ", More, x(scan::AltZ, 2)},
    {"alt-l", "\x1bl", More, x(scan::AltL, 2)},
    {"alt-1",
     "\x1b"
     "1",
     More, x(scan::Alt1, 2)},
    {"alt-=", "\x1b=", More, x(131, 2)},
    {"alt-[ once settled", "\x1b[", Settled, x(26, 2)},
    {"alt-O once settled", "\x1bO", Settled, x(scan::AltO, 2)},
    {"esc esc is two escs", "\x1b\x1b", More, k(key::Esc, 1)},
    {"esc then enter", "\x1b\r", More, k(key::Esc, 1)},

    // Cursor keys in normal and application mode.
    {"up", "\x1b[A", More, x(scan::Up, 3)},
    {"down", "\x1b[B", More, x(scan::Down, 3)},
    {"right", "\x1b[C", More, x(scan::Right, 3)},
    {"left", "\x1b[D", More, x(scan::Left, 3)},
    {"up, application mode", "\x1bOA", More, x(scan::Up, 3)},
    {"left, application mode", "\x1bOD", More, x(scan::Left, 3)},
    {"shift-left is left", "\x1b[1;2D", More, x(scan::Left, 6)},

    // Home and End in all their forms.
    {"home 1~", "\x1b[1~", More, x(scan::Home, 4)},
    {"home OH", "\x1bOH", More, x(scan::Home, 3)},
    {"home [H", "\x1b[H", More, x(scan::Home, 3)},
    {"home 7~ (rxvt)", "\x1b[7~", More, x(scan::Home, 4)},
    {"end 4~", "\x1b[4~", More, x(scan::End, 4)},
    {"end OF", "\x1bOF", More, x(scan::End, 3)},
    {"end [F", "\x1b[F", More, x(scan::End, 3)},
    {"end 8~ (rxvt)", "\x1b[8~", More, x(scan::End, 4)},

    // The editing keys.
    {"ins", "\x1b[2~", More, x(scan::Ins, 4)},
    {"del", "\x1b[3~", More, x(scan::Del, 4)},
    {"pgup", "\x1b[5~", More, x(scan::PgUp, 4)},
    {"pgdn", "\x1b[6~", More, x(scan::PgDn, 4)},

    // Function keys: xterm, vt220, the Linux console.
    {"f1 OP", "\x1bOP", More, x(scan::F1, 3)},
    {"f4 OS", "\x1bOS", More, x(62, 3)},
    {"f1 11~", "\x1b[11~", More, x(scan::F1, 5)},
    {"f5 15~", "\x1b[15~", More, x(63, 5)},
    {"f6 17~", "\x1b[17~", More, x(64, 5)},
    {"f10 21~", "\x1b[21~", More, x(scan::F10, 5)},
    {"f1 console", "\x1b[[A", More, x(scan::F1, 4)},
    {"f5 console", "\x1b[[E", More, x(63, 4)},
    {"console f-key cut short", "\x1b[[", More, Partial},
    {"shift-f1", "\x1b[1;2P", More, x(84, 6)},
    {"f11 is no key of ours but a key", "\x1b[23~", More, x(133, 5)},

    // Ctrl with Left, Right, End: xterm and rxvt.
    {"ctrl-left", "\x1b[1;5D", More, x(scan::CtrlLeft, 6)},
    {"ctrl-right", "\x1b[1;5C", More, x(scan::CtrlRight, 6)},
    {"ctrl-end", "\x1b[1;5F", More, x(scan::CtrlEnd, 6)},
    {"ctrl-end 4;5~", "\x1b[4;5~", More, x(scan::CtrlEnd, 6)},
    {"ctrl-left rxvt", "\x1bOd", More, x(scan::CtrlLeft, 3)},
    {"ctrl-right rxvt", "\x1bOc", More, x(scan::CtrlRight, 3)},
    {"ctrl-end rxvt", "\x1b[8^", More, x(scan::CtrlEnd, 4)},
    {"ctrl-left old xterm", "\x1bO5D", More, x(scan::CtrlLeft, 4)},
    {"shift-ins rxvt", "\x1b[2$", More, x(scan::Ins, 4)},
    {"shift-tab", "\x1b[Z", More, x(15, 3)},

    // Keypad in application mode.
    {"keypad enter", "\x1bOM", More, k(key::Enter, 3)},
    {"keypad 7", "\x1bOw", More, k('7', 3)},

    // Sequences still arriving, and ones that mean nothing here.
    {"csi cut short", "\x1b[1;5", More, Partial},
    {"csi cut short, settled", "\x1b[1;5", Settled, x(26, 2)},
    {"ss3 cut short", "\x1bO", More, Partial},
    {"unknown csi dropped whole", "\x1b[99~x", More, none(5)},
    {"private csi dropped whole", "\x1b[?1;2cq", More, none(7)},
    {"focus event dropped", "\x1b[I", More, none(3)},
    {"paste begins", "\x1b[200~text", More, {Decode::Paste, Key(), 6}},
    {"paste begins, cut short", "\x1b[200", More, Partial},
    {"paste end without a start dropped", "\x1b[201~", More, none(6)},
    {"private 200 is no paste", "\x1b[?200~", More, none(7)},
    {"esc breaks a sequence", "\x1b[1\x1b[A", More, x(26, 2)},

    // Typed characters in UTF-8, each as itself.
    {"e acute", "\xc3\xa9", More, k(Key::character(0xe9), 2)},
    {"sharp s", "\xc3\x9f", More, k(Key::character(0xdf), 2)},
    {"box vertical", "\xe2\x94\x82", More, k(Key::character(0x2502), 3)},
    {"euro", "\xe2\x82\xac", More, k(Key::character(0x20ac), 3)},
    {"wide CJK", "\xe6\x97\xa5", More, k(Key::character(0x65e5), 3)},
    {"combining acute", "\xcc\x81", More, k(Key::character(0x301), 2)},
    {"emoji", "\xf0\x9f\x98\x80", More, k(Key::character(0x1f600), 4)},
    {"ZWJ then more", "\xe2\x80\x8d\xf0\x9f\x91\xa7", More, k(Key::character(0x200d), 3)},
    {"box horizontal", "\xe2\x94\x80", More, k(Key::character(0x2500), 3)},
    {"utf-8 cut short", "\xe2\x94", More, Partial},
    {"emoji cut short", "\xf0\x9f\x98", More, Partial},
    {"utf-8 cut short, settled", "\xe2\x94", Settled, refused(2)},
    {"stray continuation byte", "\x80", More, refused(1)},
    {"overlong slash", "\xc0\xaf", More, refused(1)},
    {"bad continuation", "\xc3(", More, refused(1)},
    {"surrogate", "\xed\xa0\x80", More, refused(3)},
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run reports all the failing rows, and the
// row's name tells them apart.
TEST(KeyDecoder, DecodesEachSequence) {
  for (const Case& c : Cases) {
    EXPECT_EQ(decode_key(c.bytes, c.more_may_follow), c.want) << c.name;
  }
}

}  // namespace
}  // namespace quillora
