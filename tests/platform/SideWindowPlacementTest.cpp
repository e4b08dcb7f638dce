// Where a side window opens, for screens and program windows of every kind:
// beside the program's window when there is room, smaller when that is the
// only way to stay beside it, below its menu and table when nothing else is
// left, and always inside the screen.
#include "SidePlacement.h"

#include <gtest/gtest.h>

#include <string>

using Platform::PlaceSideWindow;
using Platform::SideWindowGap;
using Platform::TSidePlacementInput;

namespace {

struct TPlacementCase {
    std::string Name;
    QRect Screen;
    QRect Main;
    int KeepClearHeight; // from the top of the program's window
    QSize Wanted;
    QSize Minimum;
    QRect Expected;
    bool ClearOfMain; // covers nothing of the program's window
};

// The program's window, 701 x 410 with its frame, centred on a 1280 x 1024
// screen: neither 860 pixels of cut list nor 640 of help fit beside it.
const QRect Centred(289, 307, 701, 410);
const int G = SideWindowGap;

const TPlacementCase Cases[] = {
    {"FitsRight", QRect(0, 0, 1920, 1080), QRect(100, 100, 700, 400), 180, QSize(500, 300), QSize(500, 300),
     QRect(800 + G, 100, 500, 300), true},
    {"RightLiftedToStayOnScreen", QRect(0, 0, 1920, 1080), QRect(100, 700, 700, 350), 180, QSize(500, 600),
     QSize(500, 600), QRect(800 + G, 480, 500, 600), true},
    {"FitsBelowWhenTheRightIsTooNarrow", QRect(0, 0, 1280, 1024), QRect(500, 50, 701, 410), 180, QSize(600, 400),
     QSize(600, 400), QRect(500, 460 + G, 600, 400), true},
    {"BelowShiftedLeftToStayOnScreen", QRect(0, 0, 1280, 1024), QRect(700, 50, 560, 410), 180, QSize(600, 400),
     QSize(600, 400), QRect(680, 460 + G, 600, 400), true},
    {"FitsLeft", QRect(0, 0, 1280, 1024), QRect(560, 300, 701, 700), 180, QSize(500, 300), QSize(500, 300),
     QRect(560 - G - 500, 300, 500, 300), true},
    {"FitsAbove", QRect(0, 0, 1280, 1024), QRect(300, 600, 700, 420), 180, QSize(500, 400), QSize(500, 400),
     QRect(300, 600 - G - 400, 500, 400), true},
    {"SmallerInTheLargestRoomItStillWorksIn", QRect(0, 0, 1280, 1024), Centred, 180, QSize(640, 560),
     QSize(360, 240), QRect(289, 717 + G, 640, 1024 - 717 - G), true},
    {"NothingFitsBelowTheMenuAndTable", QRect(0, 0, 1280, 1024), Centred, 180, QSize(860, 520), QSize(860, 520),
     QRect(289, 307 + 180 + G, 860, 520), false},
    {"TooTallEvenForThatClampedToTheScreenBottom", QRect(0, 0, 1280, 1024), Centred, 180, QSize(700, 600),
     QSize(700, 600), QRect(289, 1024 - 600, 700, 600), false},
    {"LargerThanTheScreen", QRect(0, 0, 1280, 1024), Centred, 180, QSize(1400, 1100), QSize(1400, 1100),
     QRect(0, 0, 1280, 1024), false},
    {"TallScreenGoesBelow", QRect(0, 0, 1080, 1920), QRect(190, 100, 701, 410), 180, QSize(860, 520),
     QSize(860, 520), QRect(190, 510 + G, 860, 520), true},
    {"SecondMonitorToTheRight", QRect(1920, 0, 1920, 1080), QRect(2000, 100, 700, 400), 180, QSize(500, 300),
     QSize(500, 300), QRect(2700 + G, 100, 500, 300), true},
    {"MonitorLeftOfAndAboveThePrimary", QRect(-1280, -200, 1280, 1024), QRect(-1200, 0, 701, 410), 180,
     QSize(400, 300), QSize(400, 300), QRect(-499 + G, 0, 400, 300), true},
    {"NeverOntoTheNeighbouringMonitor", QRect(0, 0, 1920, 1080), QRect(1200, 100, 700, 400), 180, QSize(500, 300),
     QSize(500, 300), QRect(1200, 500 + G, 500, 300), true},
    {"TaskbarTakesTheRoomBelowTheTable", QRect(0, 0, 1280, 984), Centred, 180, QSize(860, 520), QSize(860, 520),
     QRect(289, 984 - 520, 860, 520), false},
};

TEST(SidePlacement, TableOfScreens)
{
    for (const TPlacementCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        TSidePlacementInput in;
        in.Main = c.Main;
        in.KeepClear = QRect(c.Main.topLeft(), QSize(c.Main.width(), c.KeepClearHeight));
        in.Screen = c.Screen;
        in.Wanted = c.Wanted;
        in.Minimum = c.Minimum;
        const QRect placed = PlaceSideWindow(in);
        EXPECT_EQ(placed, c.Expected);
        EXPECT_TRUE(c.Screen.contains(placed)) << "outside the screen";
        if (c.ClearOfMain) {
            EXPECT_FALSE(placed.intersects(c.Main)) << "over the program's window";
        }
        if (c.Wanted.height() <= c.Screen.height() - c.KeepClearHeight - (c.Main.top() - c.Screen.top()) - G) {
            EXPECT_FALSE(placed.intersects(in.KeepClear)) << "over the menu or the table";
        }
    }
}

} // namespace
