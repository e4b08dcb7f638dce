// Where a side window goes: beside the program's window and inside the
// screen. Pure geometry in global coordinates, so the rule is tested with a
// table of screens and windows and holds without a window manager too.
#pragma once

#include <QRect>
#include <QSize>

namespace Platform {

// The space left between the program's window and a side window.
inline constexpr int SideWindowGap = 6;

struct TSidePlacementInput {
    QRect Main;      // the program's window, frame included
    QRect KeepClear; // the part of it that must stay visible (menu, table)
    QRect Screen;    // the screen's available area
    QSize Wanted;    // the side window's frame at the size it asks for
    QSize Minimum;   // the smallest frame it still works in
};

// The side window's frame. Tried in turn: to the right of the program's
// window, below, to the left, above, each at the wanted size; then the
// largest of those places the window still works in, at a smaller size;
// then below the area to keep clear; last, inside the screen as near that as
// the size allows. The frame never leaves the screen when it fits in it.
QRect PlaceSideWindow(const TSidePlacementInput& in);

} // namespace Platform
