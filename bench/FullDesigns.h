// Full designs for the command-line benchmarks: every section a design file
// of this version holds (four driven rows, the cut list, the element
// impedances with every mutual pair, notes on measured values, a layout and
// the feed-system settings), one value stepped per design so no two are
// alike. One design object a line: what "--designs FILE" reads.
#pragma once

#include "DesignSource.h"

#include "design/Design.h"
#include "design/DesignJson.h"

#include <QByteArray>
#include <QString>

namespace Bench {

inline Duna::Design::TDesign FullDesign(int i)
{
    using namespace Duna::Design;
    TDesign d;
    d.Separator = '.';
    d.CurrentMode = true;
    d.ColouredBy = 1;
    const char* const phases[] = {"0", "-90", "-180", "-270"};
    const char* const xs[] = {"-20.38", "20.38", "-12.5", "8.25"};
    for (int r = 1; r <= Duna::RowCount; ++r) {
        TRowDesign& row = d.Rows[r];
        row.Magnitude = QStringLiteral("1");
        row.Phase = QString::fromLatin1(phases[r - 1]);
        // The stepped value: the first row's load resistance, 20 to 70 ohm.
        row.R = r == 1 ? QString::number(20.0 + i * 0.05, 'f', 2) : QString::number(30 + 7 * r);
        row.X = QString::fromLatin1(xs[r - 1]);
        row.Z0 = QStringLiteral("50");
        row.Checked = true;
        Duna::Cli::PlaceLength(row, 0.1L + 0.07L * r + (i % 50) / 5000.0L);
    }
    d.CutListSettings.Frequency = QStringLiteral("7.1");
    for (int r = 1; r <= Duna::RowCount; ++r)
        d.CutListSettings.Rows[r] = {r - 1, QStringLiteral("0.66"), QStringLiteral("12.5")};
    d.CutListSettings.Allowance = QStringLiteral("15");
    for (int r = 1; r <= Duna::RowCount; ++r)
        d.DriveSettings.Self[r] = {QStringLiteral("36.54"), QString::number(r - 2)};
    for (int a = 1; a <= Duna::RowCount; ++a)
        for (int b = a + 1; b <= Duna::RowCount; ++b)
            d.DriveSettings.MutualOf(a, b) = {QString::number(20.38 - 4 * (b - a), 'f', 2),
                                              QString::number(-14.165 + 3 * (b - a), 'f', 3)};
    d.Measurements.Rows[2] = {QStringLiteral("/home/ua/ant2.s1p"), QStringLiteral("7.1"), 0, 0,
                              QStringLiteral("46.154"), QStringLiteral("-19.231")};
    d.Measurements.MutualOf(1, 3) = {QStringLiteral("/home/ua/pair.s2p"), QStringLiteral("7.1"), 1, 2,
                                     QStringLiteral("8.33"), QStringLiteral("-18.74")};
    d.Geometry.Present = true;
    d.Geometry.LengthDeg = QStringLiteral("90");
    d.Geometry.Count = 4;
    for (int r = 1; r <= Duna::RowCount; ++r)
        d.Geometry.Elements[r] = {QString::number(10.5 * (r - 1), 'f', 1), QStringLiteral("0"), QStringLiteral("2")};
    d.FeedSystem.Loss[3] = {TLossSource::Typed, QStringLiteral("1.25")};
    d.FeedSystem.Loss[4].Source = TLossSource::Lossless;
    d.FeedSystem.SweepFrom = QStringLiteral("7.0");
    d.FeedSystem.SweepTo = QStringLiteral("7.2");
    d.FeedSystem.SweepPoints = QStringLiteral("21");
    return d;
}

// count designs as JSON Lines.
inline QByteArray FullDesignLines(int count)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += Duna::Design::DesignToBytes(FullDesign(i), false) + '\n';
    return lines;
}

} // namespace Bench
