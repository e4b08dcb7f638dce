// The search windows the menu "Поиск L/Lw" offers, in profile positions
// (1/10000 wavelength each): the one table the menu, the design file and the
// command-line tool's --window read. Item n of the menu carries the tag
// FirstSearchWindowTag + n.
#pragma once

#include <array>
#include <optional>

namespace Duna::Eval {

inline constexpr std::array<int, 5> SearchWindows = {200, 300, 500, 1000, 2500};

// Checked at start, and what a design without a window of its own searches.
inline constexpr int DefaultSearchWindow = SearchWindows[1];
inline constexpr int WidestSearchWindow = SearchWindows.back();

inline constexpr int FirstSearchWindowTag = 121;

// The place of window in the table, or nothing when the menu offers no such
// window.
constexpr std::optional<int> SearchWindowIndex(int window)
{
    for (std::size_t n = 0; n < SearchWindows.size(); ++n)
        if (SearchWindows[n] == window)
            return static_cast<int>(n);
    return std::nullopt;
}

// The window of a menu item's tag; nothing for any other tag (the window
// then stays as it was).
constexpr std::optional<int> SearchWindowOfTag(int tag)
{
    const int n = tag - FirstSearchWindowTag;
    if (n < 0 || n >= static_cast<int>(SearchWindows.size()))
        return std::nullopt;
    return SearchWindows[static_cast<std::size_t>(n)];
}

} // namespace Duna::Eval
