/*
 * Turns the print flags into fields of Options, one flag a call. Names that takes_print_value
 * accepts go with their value to apply_print_value, the rest to apply_print_flag. Both raise
 * print_flags for a setting; --print alone leaves it as it was.
 */
#include "shell/print_flags.hpp"

#include <charconv>

namespace quillora {
namespace {

// A whole number from low to high, or nothing.
std::optional<int> number_in(const std::string& text, int low, int high) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so "3x" gives 3 but fails the end check.
  // Empty or overflowing text sets ec.
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> position_named(const std::string& name) {
  struct Name {
    const char* text;
    int position;
  } static constexpr Names[] = {
      {"top", TopCenter},       {"top-right", TopRight},
      {"bottom", BottomCenter}, {"bottom-right", BottomRight},
      {"none", NotDisplayed},
  };
  for (const Name& n : Names) {
    if (name == n.text) return n.position;
  }
  return std::nullopt;
}

}  // namespace

bool takes_print_value(const std::string& name) {
  return name == "--print" || name == "--copies" || name == "--page-numbers" ||
         name == "--first-page";
}

// Needs a name that takes_print_value accepts: the last branch reads any other as --first-page. A
// refused number leaves its setting unchanged.
bool apply_print_value(const std::string& name, const std::string& value, Options& o) {
  std::optional<int> number;
  if (name == "--print") {
    o.print_file = value;
    return !value.empty();
  }
  o.print_flags = true;
  if (name == "--copies") {
    number = number_in(value, 1, 9);
    if (number) o.print.copies = *number;
  } else if (name == "--page-numbers") {
    number = position_named(value);
    if (number) o.print.page_number_position = *number;
  } else {
    number = number_in(value, 0, 9999);
    if (number) o.print.starting_page_number = *number;
  }
  return number.has_value();
}

bool apply_print_flag(const std::string& name, Options& o) {
  if (name == "--justify" || name == "--no-justify") {
    o.print.right_justify = name == "--justify" ? 1 : 0;
  } else if (name == "--double-spacing") {
    o.print.line_spacing = 2;
  } else {
    // An unknown name leaves before print_flags is raised, so the options stay untouched.
    return false;
  }
  o.print_flags = true;
  return true;
}

}  // namespace quillora
