// Must not build: the store is below the display.
#include "display/render_line.hpp"
