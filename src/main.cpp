// quillora [OPTIONS] [FILE]: the command line, a front end, and the run.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>

#include "platform/data_directories.hpp"
#include "platform/disk.hpp"
#include "platform/headless_platform.hpp"
#include "platform/key_script.hpp"
#include "platform/screen_dump.hpp"
#include "platform/terminal_platform.hpp"
#include "platform/user_locale.hpp"
#include "print/background.hpp"
#include "print/job_control.hpp"
#include "shell/command_line.hpp"
#include "shell/emergency_save.hpp"
#include "shell/print_mode.hpp"
#include "shell/session.hpp"
#include "shell/spell_mode.hpp"
#include "shell/startup.hpp"
#include "store/chain.hpp"
#include "store/editor.hpp"

using namespace quillora;

namespace {

// The head node and the end mark with its two text bytes.
constexpr std::size_t SmallestPool = 2 * NodeBytes + 2;

// Hands the status back so that main can report and return in one statement; where the result is
// ignored, only the message counts.
int fail(const std::string& message, int status) {
  std::fprintf(stderr, "quillora: %s\n", message.c_str());
  return status;
}

// Gives nothing when the file can't be opened or a read breaks off. An empty file is no failure:
// inserting no characters marks `text` as failed, not `in`, and an empty string comes back.
std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// An explicit display choice wins over the user's no-colour setting, which is looked at only for
// Auto.
bool colour_wanted(const Options& o) {
  if (o.display != DisplayChoice::Auto) return o.display == DisplayChoice::Colour;
  return !no_colour_set();
}

// --printer, else QUILLORA_PRINTER, else the system's default queue.
std::string printer_destination(const Options& o) {
  if (o.printer) return *o.printer;
  const char* from_environment = std::getenv("QUILLORA_PRINTER");
  // A variable that is set but empty counts as not set, and the system's default is used.
  if (from_environment && *from_environment) return from_environment;
  return PrinterPort::system_default();
}

bool write_dump(const Options& o, const Platform& platform, const std::vector<Sound>& sounds) {
  std::string text = screen_dump(const_cast<Platform&>(platform).screen(), sounds, o.dump_attrs);
  // Only a headless run gets here without a dump file, so standard output is not the editor's
  // screen; a short write counts as failure.
  if (!o.dump_file) return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  std::ofstream out(*o.dump_file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = parse_command_line(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) return fail(error, 2);
  if (options->help) {
    std::fputs(UsageText, stdout);
    return 0;
  }
  if (options->version) {
    std::printf("quillora %s\n", QUILLORA_VERSION);
    return 0;
  }

  std::vector<ScriptStep> script;
  if (options->keys_file) {
    auto text = read_file(*options->keys_file);
    if (!text) return fail("cannot read key script " + *options->keys_file + ": " + std::strerror(errno), 2);
    auto steps = parse_key_script(*text, error);
    if (!steps) return fail(*options->keys_file + ": " + error, 2);
    script = std::move(*steps);
  }
  // Only a size the user gave is checked here, before a platform or session exists.
  if (options->memory && *options->memory < SmallestPool) {
    return fail("a memory pool of " + std::to_string(*options->memory) +
                    " bytes can't hold a document (at least " + std::to_string(SmallestPool) +
                    " are needed)",
                1);
  }

  // The platform, and the disk below, are declared before the session that is built on them, so
  // they are destroyed after it.
  std::unique_ptr<HeadlessPlatform> headless;
  std::unique_ptr<TerminalPlatform> terminal;
  Platform* platform;
  // Printing or spell-checking a file takes the headless platform too, which is why `*headless`
  // can be used without a test in those two calls below.
  if (options->headless || options->print_file || options->spell_file) {
    headless = std::make_unique<HeadlessPlatform>(colour_wanted(*options));
    platform = headless.get();
  } else {
    terminal = std::make_unique<TerminalPlatform>(options->display);
    platform = terminal.get();
  }
  platform->play_script(std::move(script));

  Disk disk;
  for (const auto& [letter, directory] : options->drives) disk.map_drive(letter, directory);
  for (std::string& directory : installed_data_directories()) disk.add_data_directory(directory);
  // A file too large for the process's limit makes a write fail (and the
  // save report it) instead of ending the program with the document.
  std::signal(SIGXFSZ, SIG_IGN);
  std::unique_ptr<Session> session;
  std::size_t pool = options->memory.value_or(default_pool_bytes());
  while (!session) {
    try {
      session = std::make_unique<Session>(*platform, disk, pool);
    } catch (const std::bad_alloc&) {
      // A system that won't reserve the default gets a smaller pool; a
      // size the user asked for is not cut.
      if (options->memory || pool <= FallbackPoolBytes) {
        return fail("cannot claim " + std::to_string(pool) + " bytes of memory", 1);
      }
      // Halving goes on until a claim succeeds or one of FallbackPoolBytes or less fails. The last
      // try can thus be below that size, down to about half: with a fallback of 100, a failed 101
      // is followed by 50.
      pool /= 2;
    }
  }

  Editor& ed = session->ed;
  // Set before the run divides into printing, spell-checking and editing, so that all three start
  // from the same choices.
  ed.format_choice = {options->encoding, options->line_ends, user_locale_is_utf8(), options->form};
  session->print.encoding = options->printer_encoding;
  if (options->print_file) return print_mode(*session, *headless, *options);
  if (options->spell_file) return spell_mode(*session, *headless, *options);
  session->spell.dictionary = options->dictionary;
  session->print.printer.set_destination(printer_destination(*options));
  PrintBackground printing(ed, session->print);
  // The editor and the probe both refer to the local `printing`, so it has to stay in scope for as
  // long as run_program can use them.
  ed.background = &printing;
  platform->set_background_probe([&printing] { return printing.busy(); });

  int status = 0;
  bool rescue = false;
  try {
    if (terminal) terminal->start();
    status = run_program(*session, command_tail(*options));
  } catch (const RunEnded& end) {
    status = end.exit_status;
    rescue = end.rescue;
  } catch (const std::runtime_error& e) {
    if (terminal) terminal->stop();
    return fail(e.what(), 1);
  }
  if (terminal) terminal->stop();
  // After the terminal is given back, so that the message can be read; a
  // further hang-up, interrupt or terminate request is held off meanwhile.
  if (rescue) {
    std::string report = emergency_report(save_for_emergency(ed));
    // The result of fail is dropped: the program still exits with the status that RunEnded
    // carried.
    if (!report.empty()) fail(report, status);
  }
  // A printing problem is reported but leaves the exit status alone; the 0 goes nowhere.
  if (auto why = end_printing(session->print)) fail(*why, 0);
  // A headless run always writes its screen, a terminal run only when a dump file is named, and
  // then with an empty list of sounds.
  if (options->dump_file || headless) {
    std::vector<Sound> sounds = headless ? headless->sounds() : std::vector<Sound>{};
    if (!write_dump(*options, *platform, sounds)) return fail("cannot write the screen dump", 1);
  }
  return status;
}
