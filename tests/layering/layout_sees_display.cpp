// Must not build: the re-flow is below the display.
#include "display/render_line.hpp"
