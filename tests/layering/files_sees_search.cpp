// Must not build: one command folder does not use another.
#include "search/find.hpp"
