#include "SidePlacement.h"

#include <algorithm>
#include <array>

namespace Platform {

namespace {

enum class TSide { Right, Below, Left, Above };

struct TRoom {
    TSide Side;
    QRect Area;
};

// The screen's space on each side of the program's window, in the order
// they are tried: a reader's eye goes right first, then down.
std::array<TRoom, 4> RoomsAround(const QRect& main, const QRect& screen)
{
    const int g = SideWindowGap;
    return {{
        {TSide::Right, QRect(QPoint(main.right() + 1 + g, screen.top()), screen.bottomRight())},
        {TSide::Below, QRect(QPoint(screen.left(), main.bottom() + 1 + g), screen.bottomRight())},
        {TSide::Left, QRect(screen.topLeft(), QPoint(main.left() - 1 - g, screen.bottom()))},
        {TSide::Above, QRect(screen.topLeft(), QPoint(screen.right(), main.top() - 1 - g))},
    }};
}

bool Fits(const QSize& size, const QRect& room)
{
    return room.isValid() && size.width() <= room.width() && size.height() <= room.height();
}

// Keeps [start, start + length) inside [low, high] where it can; a length
// larger than the span starts at its low end.
int Clamp(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length + 1));
}

// The frame in a room it fits in: against the program's window, lined up
// with its top (beside) or its left edge (below, above).
QRect InRoom(const TRoom& room, const QSize& size, const QRect& main)
{
    const QRect& a = room.Area;
    int x = 0;
    int y = 0;
    switch (room.Side) {
    case TSide::Right:
    case TSide::Left:
        x = room.Side == TSide::Right ? a.left() : a.right() - size.width() + 1;
        y = Clamp(main.top(), size.height(), a.top(), a.bottom());
        break;
    case TSide::Below:
    case TSide::Above:
        x = Clamp(main.left(), size.width(), a.left(), a.right());
        y = room.Side == TSide::Below ? a.top() : a.bottom() - size.height() + 1;
        break;
    }
    return QRect(QPoint(x, y), size);
}

} // namespace

QRect PlaceSideWindow(const TSidePlacementInput& in)
{
    const std::array<TRoom, 4> rooms = RoomsAround(in.Main, in.Screen);
    for (const TRoom& room : rooms)
        if (Fits(in.Wanted, room.Area))
            return InRoom(room, in.Wanted, in.Main);

    // Smaller than it asked for, but still whole and beside the window: the
    // largest room it works in.
    const TRoom* best = nullptr;
    qint64 bestArea = 0;
    for (const TRoom& room : rooms) {
        if (!Fits(in.Minimum, room.Area))
            continue;
        const QSize s = in.Wanted.boundedTo(room.Area.size());
        const qint64 area = qint64(s.width()) * s.height();
        if (best == nullptr || area > bestArea) {
            best = &room;
            bestArea = area;
        }
    }
    if (best != nullptr)
        return InRoom(*best, in.Wanted.boundedTo(best->Area.size()), in.Main);

    // Over the program's window after all, but below its menu and table; as
    // little of them covered as the screen allows.
    QSize size = in.Wanted.boundedTo(in.Screen.size());
    const int top = in.KeepClear.bottom() + 1 + SideWindowGap;
    const int room = in.Screen.bottom() - top + 1;
    if (size.height() > room && in.Minimum.height() <= room)
        size.setHeight(std::max(room, 1));
    const int x = Clamp(in.Main.left(), size.width(), in.Screen.left(), in.Screen.right());
    const int y = Clamp(top, size.height(), in.Screen.top(), in.Screen.bottom());
    return QRect(QPoint(x, y), size);
}

} // namespace Platform
