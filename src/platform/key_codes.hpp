// Keys as the program sees them: a character code (0..255), or the
// negated PC scan code of an extended key.
#pragma once

namespace quillora {

using KeyCode = int;

namespace scan {
inline constexpr int AltQ = 16, AltW = 17, AltE = 18, AltR = 19, AltT = 20, AltY = 21, AltU = 22,
                     AltI = 23, AltO = 24, AltP = 25;
inline constexpr int AltA = 30, AltS = 31, AltD = 32, AltF = 33, AltG = 34, AltH = 35, AltJ = 36,
                     AltK = 37, AltL = 38;
inline constexpr int AltZ = 44, AltX = 45, AltC = 46, AltV = 47, AltB = 48, AltN = 49, AltM = 50;
inline constexpr int F1 = 59, F10 = 68;
inline constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
                     PgDn = 81, Ins = 82, Del = 83;
inline constexpr int CtrlPrtSc = 114, CtrlLeft = 115, CtrlRight = 116, CtrlEnd = 117;
inline constexpr int Alt1 = 120;
// No key of the PC keyboard: text pasted in the terminal, which the
// platform holds (Platform::take_paste).
inline constexpr int Paste = 256;
}  // namespace scan

namespace key {
inline constexpr KeyCode Backspace = 8, Tab = 9, Enter = 13, Esc = 27, Space = 32;
}  // namespace key

constexpr KeyCode extended_key(int scan_code) { return -scan_code; }
constexpr bool is_extended(KeyCode k) { return k < 0; }

// The scan code of Alt with a letter (either case), or 0 for a non-letter.
int alt_letter_scan(char letter);

}  // namespace quillora
