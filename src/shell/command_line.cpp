/*
 * Turns the program's arguments into one Options value, or into an error message.
 * parse_command_line walks the arguments once and takes each as the file, a flag or an option with
 * a value; the helpers write straight into the Options being built and answer false for what they
 * can't accept, which the walk turns into the error text. Rules that join several options are
 * checked only after the walk, so the order of the arguments doesn't matter to them. The memory
 * helpers work out pool sizes in bytes.
 */
#include "shell/command_line.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/memory_block.hpp"
#include "shell/print_flags.hpp"
#include "store/memory_pool.hpp"

namespace quillora {

// Kept by hand beside the parsing below: an option added there is listed only when it is written
// in here too. The spellings --colour and utf8 are accepted without being listed.
const char* const UsageText =
    "usage: quillora [OPTIONS] [FILE]\n"
    "  --mono            monochrome display\n"
    "  --color           colour display, whatever the terminal reports\n"
    "  --printer DEST    printer device, file, or |COMMAND\n"
    "  --printer-encoding cp437|utf-8\n"
    "                    what the printer is sent (default: the document's\n"
    "                    encoding); cp437 prints \"?\" for what it lacks\n"
    "  --memory SIZE     memory pool size, e.g. 640K, 64M (default: the physical\n"
    "                    memory, at most 3840M)\n"
    "  --drive X=DIR     map drive letter X to directory DIR (repeatable)\n"
    "  --keys FILE       play the keys of FILE before reading the keyboard\n"
    "  --headless        run without a terminal; keys come from --keys only\n"
    "  --dump FILE       write the final screen to FILE (headless: default stdout)\n"
    "  --dump-attrs      add the attribute bytes to the screen dump\n"
    "  --encoding auto|utf-8|cp437\n"
    "                    how files store characters (default auto: UTF-8 when a\n"
    "                    file is UTF-8 that code page 437 holds, else its bytes\n"
    "                    as they are; new documents follow the locale)\n"
    "  --line-ends lf|crlf\n"
    "                    the line ends documents are saved with (default: those\n"
    "                    of the file loaded; new documents LF in UTF-8, else CR LF)\n"
    "  --form marked|plain\n"
    "                    marked: wraps and hyphens are saved as marks at line\n"
    "                    ends; plain: they are only shown, and a file comes back\n"
    "                    byte for byte (default: marked for a file with marks or\n"
    "                    a code page 437 file with CR LF, plain for any other;\n"
    "                    new documents plain in UTF-8, else marked)\n"
    "  --print FILE      print FILE (to --printer, else standard output) and end;\n"
    "                    with it: --justify, --no-justify, --copies N (1-9),\n"
    "                    --page-numbers top|top-right|bottom|bottom-right|none,\n"
    "                    --double-spacing, --first-page N (0-9999)\n"
    "  --dictionary NAME spelling dictionary, e.g. en_GB (default: the language\n"
    "                    of LANG), looked for in $DICPATH, then /usr/share/hunspell\n"
    "  --spell FILE      list FILE's misspelled words with their line numbers and\n"
    "                    end: status 1 when there are any, 0 when there are none\n"
    "  -h, --help        show this help\n"
    "  -V, --version     show the version\n"
    "  --                end of the options: the next argument is the file\n"
    "\n"
    "Keys to start with:\n"
    "  Alt + the first letter of a menu word   choose that command (Alt-L load)\n"
    "  Alt-S   save the document\n"
    "  Alt-Q   quit\n"
    "  Esc     leave a menu or prompt\n"
    "  Alt-H or F1   help\n"
    "  F7      check the spelling from the cursor on\n"
    "In a terminal, Esc followed quickly by the letter also works as Alt.\n"
    "More in the manual: man quillora\n";

// Digits, then at most one letter, K, M or G in either case: "64M" reads 64, scales by 1048576 and
// gives 67108864. A sign, a leading blank, a longer suffix such as "KB", zero and a number too
// large for size_t all give nullopt.
std::optional<std::size_t> parse_memory_size(std::string_view text) {
  std::size_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end == text.data()) return std::nullopt;
  std::string_view suffix(end, static_cast<std::size_t>(text.data() + text.size() - end));
  std::size_t scale = 1;
  if (suffix.size() == 1) {
    switch (std::toupper(static_cast<unsigned char>(suffix[0]))) {
      case 'K': scale = 1u << 10; break;
      case 'M': scale = 1u << 20; break;
      case 'G': scale = 1u << 30; break;
      default: return std::nullopt;
    }
  } else if (!suffix.empty()) {
    return std::nullopt;
  }
  // Dividing the limit instead of multiplying the value keeps the test itself from overflowing.
  // The division rounds down, yet exactly the values whose product stays within MaxCapacity pass.
  if (value == 0 || value > MemoryPool::MaxCapacity / scale) return std::nullopt;
  return value * scale;
}

std::size_t default_pool_bytes() {
  std::size_t physical = physical_memory_bytes();
  // A size of 0 would otherwise come out of the min below as a pool of no bytes.
  if (physical == 0) return FallbackPoolBytes;
  return std::min(physical, MemoryPool::MaxCapacity);
}

namespace {

bool parse_drive(std::string_view text, Options& options) {
  // The length is tested first, so the indexing is in range, and three characters mean the
  // directory has at least one: "c=/tmp" gives the letter C and "/tmp", while "c=" is refused.
  if (text.size() < 3 || text[1] != '=' || !std::isalpha(static_cast<unsigned char>(text[0]))) {
    return false;
  }
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  // Pairs are kept in the order given; a letter named twice is added twice, not replaced here.
  options.drives.emplace_back(letter, std::string(text.substr(2)));
  return true;
}

bool parse_encoding(const std::string& value, Options& o) {
  using Reading = FormatChoice::Reading;
  if (value == "auto") {
    o.encoding = Reading::Auto;
  } else if (value == "utf-8" || value == "utf8") {
    o.encoding = Reading::Utf8;
  } else if (value == "cp437") {
    o.encoding = Reading::Cp437;
  } else {
    return false;
  }
  return true;
}

bool parse_line_ends(const std::string& value, Options& o) {
  // With every other word refused here, the choice below has only two cases left.
  if (value != "lf" && value != "crlf") return false;
  o.line_ends = value == "lf" ? LineEnds::Lf : LineEnds::CrLf;
  return true;
}

bool parse_form(const std::string& value, Options& o) {
  if (value != "marked" && value != "plain") return false;
  o.form = value == "plain" ? DocumentForm::Plain : DocumentForm::Marked;
  return true;
}

// Options that take a value, and what to do with it; false for a bad value.
bool apply_valued(const std::string& name, const std::string& value, Options& o) {
  // Print options leave here with their own verdict, so the test for an empty value at the end
  // doesn't reach them.
  if (takes_print_value(name)) return apply_print_value(name, value, o);
  if (name == "--encoding") return parse_encoding(value, o);
  if (name == "--line-ends") return parse_line_ends(value, o);
  if (name == "--form") return parse_form(value, o);
  if (name == "--printer-encoding") {
    // An unknown name leaves the optional empty, and that is what reports the bad value.
    o.printer_encoding = printer_encoding_named(value);
    return o.printer_encoding.has_value();
  }
  if (name == "--printer") {
    o.printer = value;
  } else if (name == "--memory") {
    auto size = parse_memory_size(value);
    if (!size) return false;
    o.memory = *size;
  } else if (name == "--drive") {
    return parse_drive(value, o);
  } else if (name == "--keys") {
    o.keys_file = value;
  } else if (name == "--dump") {
    o.dump_file = value;
  } else if (name == "--dictionary") {
    o.dictionary = value;
  } else if (name == "--spell") {
    o.spell_file = value;
  }
  // Options that just store their text come here, where an empty value such as "--printer=" is
  // refused. It has been stored by then, but the caller drops the whole Options on false.
  return !value.empty();
}

// Must agree with apply_valued: a name missing here is tried as a flag and never gets there, and
// one listed only here would have its value accepted and ignored.
bool takes_value(const std::string& name) {
  return name == "--printer" || name == "--printer-encoding" || name == "--memory" ||
         name == "--drive" || name == "--keys" || name == "--dump" || name == "--encoding" ||
         name == "--line-ends" || name == "--form" || name == "--dictionary" || name == "--spell" ||
         takes_print_value(name);
}

// The short forms stand for their long options.
std::string long_name(const std::string& arg) {
  if (arg == "-h") return "--help";
  if (arg == "-V") return "--version";
  return arg;
}

bool apply_flag(const std::string& name, Options& o) {
  if (name == "--mono") {
    o.display = DisplayChoice::Mono;
  } else if (name == "--color" || name == "--colour") {
    o.display = DisplayChoice::Colour;
  } else if (name == "--headless") {
    o.headless = true;
  } else if (name == "--dump-attrs") {
    o.dump_attrs = true;
  } else if (name == "--help") {
    o.help = true;
  } else if (name == "--version") {
    o.version = true;
  } else {
    // Names not known here may still be print flags; false from there makes the option unknown.
    return apply_print_flag(name, o);
  }
  return true;
}

}  // namespace

// The arguments come without the program's name, which would be taken for the file. The first
// fault ends the parse with nullopt and sets `error`; on success `error` is left as it was. --help
// and --version only set a flag, so a fault after them still counts.
std::optional<Options> parse_command_line(const std::vector<std::string>& args, std::string& error) {
  Options o;
  bool options_done = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The empty test guards arg[0], and an empty argument counts as a file name. After "--" even
    // "-x" is a file.
    if (options_done || arg.empty() || arg[0] != '-') {
      if (o.file) {
        error = "only one file can be named: " + arg;
        return std::nullopt;
      }
      o.file = arg;
      continue;
    }
    if (arg == "--") {
      options_done = true;
      continue;
    }
    std::string name = long_name(arg), value;
    // Tells "--printer=", an empty value, from "--printer", whose value is the next argument.
    bool inline_value = false;
    // Only the first "=" splits: "--drive=C=/tmp" gives the name "--drive" and the value "C=/tmp".
    if (auto eq = arg.find('='); eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      inline_value = true;
    }
    if (takes_value(name)) {
      if (!inline_value) {
        if (i + 1 >= args.size()) {
          error = "option " + name + " needs a value";
          return std::nullopt;
        }
        // The next argument is taken whatever it looks like, a leading "-" included, and stepping
        // i keeps the loop from reading it again.
        value = args[++i];
      }
      if (!apply_valued(name, value, o)) {
        error = "bad value for " + name + ": '" + value + "'";
        return std::nullopt;
      }
    } else if (inline_value || !apply_flag(name, o)) {
      // A flag given a value, such as "--mono=1", ends here too, without being applied.
      error = "unknown option: " + arg;
      return std::nullopt;
    }
  }
  if (o.print_flags && !o.print_file) {
    error = "the print settings go with --print FILE";
    return std::nullopt;
  }
  if (o.print_file && o.file) {
    error = "--print prints one file: " + *o.file;
    return std::nullopt;
  }
  if (o.spell_file && (o.file || o.print_file)) {
    error = "--spell checks one file and does nothing else";
    return std::nullopt;
  }
  return o;
}

std::string command_tail(const Options& options) {
  // With a file "a.txt" the result is " a.txt", the blank in front included; with none it is
  // empty.
  return options.file ? " " + *options.file : std::string();
}

}  // namespace quillora
