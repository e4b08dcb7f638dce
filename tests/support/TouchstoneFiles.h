// Measured networks the tests write as files: the hand-checked one-port
// (25 - j25 ohms at 7.0 MHz, 75 ohms at 7.2, 46.154 - j19.231 at 7.1) and the
// two-port of a quarter-wave line of 28.868 ohms at 7 MHz with a noise line
// that must be skipped; long sweeps as versions 1.1 and 2.0 write them; and
// the writing itself.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

inline const QByteArray OnePortFile = "# Hz S RI R 50\n7000000 -0.2 -0.4\n7200000 0.2 0\n";
inline const QByteArray QuarterWaveFile = "# kHz S DB R 50\n"
                                          "7000 -6.020599913 180 -1.249387366 -90 -1.249387366 -90 -6.020599913 180\n"
                                          "7000 1.5 0.3 45 0.4\n";

// text written to name in dir; the path.
inline QString WriteTestFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
    return path;
}

// A sweep of points frequencies from 1 MHz in steps of 10 kHz, one- or
// two-port, as version 1.1 writes it or as 2.0 does (the two-port's data
// in the 1.x order, 21_12).
inline QByteArray SweepFile(int ports, int points, bool version2)
{
    QByteArray text = "! a sweep as an analyser saves it\n";
    if (version2)
        text += "[Version] 2.0\n";
    text += "# MHz S RI R 50\n";
    if (version2) {
        text += "[Number of Ports] " + QByteArray::number(ports) + "\n";
        if (ports == 2)
            text += "[Two-Port Data Order] 21_12\n";
        text += "[Number of Frequencies] " + QByteArray::number(points) + "\n[Network Data]\n";
    }
    for (int k = 0; k < points; ++k) {
        const double t = k / static_cast<double>(points);
        text += QByteArray::number(1 + k * 0.01, 'f', 2);
        for (int p = 0; p < ports * ports; ++p)
            text += " " + QByteArray::number(0.5 * std::cos(6 * t + p), 'f', 6) + " " +
                    QByteArray::number(0.4 * std::sin(5 * t - p), 'f', 6);
        text += "\n";
    }
    if (version2)
        text += "[End]\n";
    return text;
}
