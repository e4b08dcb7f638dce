// A colour as the window's settings and the colour file hold it. Here, not
// beside the dialogs, so the colour file and the palette build without any
// widget header.
#pragma once

#include <cstdint>

namespace Platform {

// Red in the lowest byte, then green, then blue.
using TColor = uint32_t;

} // namespace Platform
