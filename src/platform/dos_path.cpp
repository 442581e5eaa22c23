/*
 * Translates file names between code page 437 and UTF-8, splits off drive letters, matches
 * wildcards and shortens names for display. The functions keep no state. wildcard_match tries the
 * pattern as typed through match_from, then, for names without a dot, the pattern with its ending
 * removed.
 */
#include "platform/dos_path.hpp"

#include <cstdint>
#include <optional>

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace quillora {
namespace {

unsigned char fold(char c) {
  auto u = static_cast<unsigned char>(c);
  return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

bool match_from(std::string_view p, std::string_view n) {
  while (!p.empty()) {
    if (p[0] == '*') {
      p.remove_prefix(1);
      // Every tail is tried, the whole and the empty one included, so "*" may take no characters.
      // "A*C" against "ABC" fails on the tail "BC" and succeeds on "C".
      for (std::size_t k = 0; k <= n.size(); ++k) {
        if (match_from(p, n.substr(k))) return true;
      }
      return false;
    }
    // The empty test comes first: it guards n[0] and makes "?" need a character.
    if (n.empty() || (p[0] != '?' && fold(p[0]) != fold(n[0]))) return false;
    p.remove_prefix(1);
    n.remove_prefix(1);
  }
  return n.empty();
}

}  // namespace

bool is_separator(char c) {
  return c == '\\' || c == '/';
}

DriveAndPath split_drive(std::string_view dos_name) {
  if (dos_name.size() >= 2 && dos_name[1] == ':') {
    unsigned char letter = fold(dos_name[0]);
    // Only a letter makes a drive: "1:X" comes back whole with drive 0. The path is a view into
    // the caller's text.
    if (letter >= 'A' && letter <= 'Z') return {static_cast<char>(letter), dos_name.substr(2)};
  }
  return {0, dos_name};
}

std::string dos_to_host(std::string_view dos_component) { return cp437_text_to_utf8(dos_component); }

std::string host_to_dos(std::string_view host_component) {
  std::string out;
  for (std::size_t i = 0; i < host_component.size();) {
    Utf8Char c = decode_utf8(host_component.substr(i));
    if (c.result != Utf8Char::Result::Char) {
      // A byte that starts no well-formed character is passed over alone.
      out.push_back('?');
      ++i;
      continue;
    }
    i += c.length;
    char32_t ch = c.ch;
    // A character that code page 437 lacks gives one "?" for all its bytes, while malformed input
    // gives one for each byte.
    auto b = ch < 0x80 ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(ch))
                       : unicode_to_cp437(ch);
    out.push_back(b ? static_cast<char>(*b) : '?');
  }
  return out;
}

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

bool wildcard_match(std::string_view pattern, std::string_view name) {
  if (match_from(pattern, name)) return true;
  // "NAME.*" and "NAME." stand for NAME without an extension too.
  bool no_dot = name.find('.') == std::string_view::npos;
  // "*.*" fails on "README" above for want of a dot, then matches as "*".
  if (pattern.ends_with(".*"))
    return no_dot && match_from(pattern.substr(0, pattern.size() - 2), name);
  if (pattern.ends_with('.'))
    return no_dot && match_from(pattern.substr(0, pattern.size() - 1), name);
  return false;
}

std::string short_name(std::string_view dos_name) {
  if (dos_name.size() <= ShortNameLength) return std::string(dos_name);
  std::size_t dot = dos_name.rfind('.');
  std::string_view extension;
  if (dot != std::string_view::npos && dot > 0 && dos_name.size() - dot <= 4) {
    extension = dos_name.substr(dot);
  }
  // "LONGFILENAME.TXT" keeps 12 - 1 - 4 = 7 characters and becomes "LONGFIL~.TXT". Different long
  // names can come out the same.
  std::size_t keep = ShortNameLength - 1 - extension.size();
  std::string out(dos_name.substr(0, keep));
  out += '~';
  out += extension;
  return out;
}

std::string shown_end(std::string_view dos_name, std::size_t width) {
  constexpr std::string_view Cut = "...";
  if (dos_name.size() <= width) return std::string(dos_name);
  // Without this return, width - Cut.size() below could wrap around. With width 8, "C:\DOCS\X.TXT"
  // keeps its last five characters: "...X.TXT".
  if (width <= Cut.size()) return std::string(Cut.substr(0, width));
  return std::string(Cut) + std::string(dos_name.substr(dos_name.size() - (width - Cut.size())));
}

}  // namespace quillora
