// The worked two-element example of the feed-system analysis as a design:
// Z11 = Z22 = 36.54 ohms, Z12 = 20.38 - j14.165 ohms, rows 1 at 0 and 1 at
// -90 degrees (current mode) with the drive impedances those currents give,
// 50-ohm lines at 0.2204 and 0.4262 wavelengths; texts under sep.
#pragma once

#include "design/Design.h"
#include "design/DesignJson.h"

inline Duna::Design::TDesign FeedSystemExample(char sep)
{
    using namespace Duna;
    Design::TDesign d;
    const char* rows[2][5] = {{"1", "0", "22.375", "-20.38", "50"}, {"1", "-90", "50.705", "20.38", "50"}};
    for (int r = 1; r <= 2; ++r) {
        Design::TRowDesign& row = d.Rows[size_t(r)];
        row.Magnitude = QString::fromLatin1(rows[r - 1][0]);
        row.Phase = QString::fromLatin1(rows[r - 1][1]);
        row.R = QString::fromLatin1(rows[r - 1][2]);
        row.X = QString::fromLatin1(rows[r - 1][3]);
        row.Z0 = QString::fromLatin1(rows[r - 1][4]);
        row.Checked = true;
        d.DriveSettings.Self[size_t(r)] = {QStringLiteral("36.54"), QStringLiteral("0")};
    }
    d.Rows[1].Slider = 22;
    d.Rows[1].FineCount = 4;
    d.Rows[1].LineLen = 0.2204L;
    d.Rows[2].Slider = 43;
    d.Rows[2].FineCount = -38;
    d.Rows[2].LineLen = 0.4262L;
    d.DriveSettings.MutualOf(1, 2) = {QStringLiteral("20.38"), QStringLiteral("-14.165")};
    return Design::WithSeparator(d, sep);
}
