#include "platform/terminal_platform.hpp"

#include <stdexcept>

namespace quillora {

// Placeholder until the curses front end lands.
TerminalPlatform::TerminalPlatform(DisplayChoice choice) : choice_(choice) {}
TerminalPlatform::~TerminalPlatform() { stop(); }
void TerminalPlatform::start() { throw std::runtime_error("the terminal front end is not built yet"); }
void TerminalPlatform::stop() { started_ = false; }
bool TerminalPlatform::colour_display() const { return choice_ != DisplayChoice::Mono && colour_; }
void TerminalPlatform::wait_ticks(int) {}
DateTime TerminalPlatform::now() { return DateTime{}; }
void TerminalPlatform::tone(int, int) {}
void TerminalPlatform::bell() {}
KeyCode TerminalPlatform::read_key() { throw RunEnded{0}; }
bool TerminalPlatform::poll_key() { return false; }

}  // namespace quillora
