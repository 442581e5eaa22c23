/*
 * Turns script text into steps in one pass from left to right. A plain character becomes its own
 * key; a name in angle brackets is put in lower case and tried as idle, then in the table of
 * names, then as a Char- or Scan- number. The first error ends the parse with its reason in error,
 * and the steps read before it are discarded.
 */
#include "platform/key_script.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace quillora {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 can be as plain char.
std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

const std::map<std::string, Key>& named_keys() {
  // Built on the first call and shared from then on. The names must be in lower case, as
  // named_step() lowers what it looks up.
  static const std::map<std::string, Key> keys = [] {
    std::map<std::string, Key> k = {
        {"enter", key::Enter},
        {"esc", key::Esc},
        {"tab", key::Tab},
        {"bs", key::Backspace},
        {"space", key::Space},
        {"lt", '<'},
        {"left", scan::Left},
        {"right", scan::Right},
        {"up", scan::Up},
        {"down", scan::Down},
        {"home", scan::Home},
        {"end", scan::End},
        {"pgup", scan::PgUp},
        {"pgdn", scan::PgDn},
        {"ins", scan::Ins},
        {"del", scan::Del},
        {"c-left", scan::CtrlLeft},
        {"c-right", scan::CtrlRight},
        {"c-end", scan::CtrlEnd},
        {"c-prtsc", scan::CtrlPrtSc},
        {"a-1", scan::Alt1},
    };
    // The names are appended, not made with "f" + ...: g++ 12 warns wrongly
    // on that form (-Wrestrict).
    for (int f = 1; f <= 10; ++f) {
      std::string name = "f";
      name.append(std::to_string(f));
      // The scan codes run on without a gap, from 59 for f1 to 68 for f10.
      k[name] = Scan{static_cast<int>(scan::F1) + f - 1};
    }
    // The result is used unchecked because alt_letter_scan() has a code for each letter from a to
    // z.
    for (char c = 'a'; c <= 'z'; ++c) k[std::string("a-") + c] = *alt_letter_scan(c);
    return k;
  }();
  return keys;
}

// The number after a "char-" or "scan-" prefix, within [0, limit].
std::optional<int> number_after(std::string_view name, std::string_view prefix, int limit) {
  if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view digits = name.substr(prefix.size());
  int value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character that is no digit, so the end is compared too:
  // "char-12x" is refused, as are "char-" and a number too large for int.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (value < 0 || value > limit) return std::nullopt;
  return value;
}

// <Char-N> is the code page 437 character N; below 32 and 127 it is the
// control key with that code.
Key cp437_key(int code) {
  if (code < 0x20 || code == 0x7f) return Key::character(static_cast<char32_t>(code));
  return Key::character(cp437_to_unicode(static_cast<std::uint8_t>(code)));
}

std::optional<ScriptStep> named_step(std::string_view raw) {
  std::string name = lower(raw);
  if (name == "idle") return ScriptStep{true, Key()};
  if (auto it = named_keys().find(name); it != named_keys().end()) return ScriptStep{false, it->second};
  if (auto ch = number_after(name, "char-", 255)) return ScriptStep{false, cp437_key(*ch)};
  // Scan code 0 is refused because Key stores a negated scan code, and 0 would turn into the
  // character 0.
  if (auto sc = number_after(name, "scan-", 255); sc && *sc > 0) {
    return ScriptStep{false, Scan{*sc}};
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<ScriptStep>> parse_key_script(std::string_view text, std::string& error) {
  std::vector<ScriptStep> steps;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Line breaks only lay out the script; the Enter key has to be named.
    if (c == '\n' || c == '\r') continue;
    if (c != '<') {
      Utf8Char typed = decode_utf8(text.substr(i));
      if (typed.result != Utf8Char::Result::Char) {
        error = "no UTF-8 character at byte " + std::to_string(i + 1);
        return std::nullopt;
      }
      steps.push_back(ScriptStep{false, Key::character(typed.ch)});
      // The loop's own increment covers the last byte: after a 3-byte character at index 4, i is 6
      // here and 7 on the next round.
      i += typed.length - 1;
      continue;
    }
    std::size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) {
      error = "unclosed key name at byte " + std::to_string(i + 1);
      return std::nullopt;
    }
    std::string_view name = text.substr(i + 1, close - i - 1);
    auto step = named_step(name);
    if (!step) {
      error = "unknown key name <" + std::string(name) + ">";
      return std::nullopt;
    }
    steps.push_back(*step);
    i = close;
  }
  return steps;
}

}  // namespace quillora
