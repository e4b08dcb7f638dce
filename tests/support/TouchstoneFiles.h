// Measured networks the tests write as files: the hand-checked one-port
// (25 - j25 ohms at 7.0 MHz, 75 ohms at 7.2, 46.154 - j19.231 at 7.1) and the
// two-port of a quarter-wave line of 28.868 ohms at 7 MHz with a noise line
// that must be skipped; networks whose S matrix a test works out from the
// circuit; long sweeps as versions 1.1 and 2.0 write them; and the writing
// itself.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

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

// An S matrix, row by row.
using TestSMatrix = std::vector<std::complex<double>>;

// A series impedance z between port 1 and port 2, both referred to r:
// S11 = S22 = z / (z + 2r), S21 = S12 = 2r / (z + 2r).
inline TestSMatrix SeriesElementS(std::complex<double> z, double r = 50)
{
    const std::complex<double> through = 2 * r / (z + 2 * r);
    const std::complex<double> back = z / (z + 2 * r);
    return {back, through, through, back};
}

// A series capacitor of farads at hz.
inline std::complex<double> CapacitorZ(double farads, double hz)
{
    return {0, -1 / (2 * std::acos(-1.0) * hz * farads)};
}

// Three ports joined at one point: S_ii = -1/3, S_ij = 2/3.
inline TestSMatrix IdealTeeS()
{
    const std::complex<double> a = -1.0 / 3;
    const std::complex<double> b = 2.0 / 3;
    return {a, b, b, b, a, b, b, b, a};
}

// The two-port of impedance matrix z (row by row) referred to r:
// S = (Z - rI)(Z + rI)^-1, the 2 x 2 inverse by its adjugate.
inline TestSMatrix TwoPortSOfZ(const std::vector<std::complex<double>>& z, double r = 50)
{
    const std::complex<double> a = z[0] + r, b = z[1], c = z[2], d = z[3] + r;
    const std::complex<double> det = a * d - b * c;
    const std::complex<double> i00 = d / det, i01 = -b / det, i10 = -c / det, i11 = a / det;
    const std::complex<double> m00 = z[0] - r, m01 = z[1], m10 = z[2], m11 = z[3] - r;
    return {m00 * i00 + m01 * i10, m00 * i01 + m01 * i11, m10 * i00 + m11 * i10, m10 * i01 + m11 * i11};
}

// A 1.x file of s at one frequency in MHz, real and imaginary parts to the
// 17 digits that carry a double exactly (the frequency as typed); a two-port's row is S11 S21 S12
// S22 on one line, a larger network's rows one a line.
inline QByteArray SParameterFile(double mhz, const TestSMatrix& s, double r = 50)
{
    const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(s.size()))));
    auto at = [&s, n](int i, int j) { return s[static_cast<size_t>(i * n + j)]; };
    auto pair = [](std::complex<double> v) {
        return " " + QByteArray::number(v.real(), 'g', 17) + " " + QByteArray::number(v.imag(), 'g', 17);
    };
    QByteArray text = "# MHz S RI R " + QByteArray::number(r) + "\n" + QByteArray::number(mhz, 'g', 12);
    if (n == 2)
        return text + pair(at(0, 0)) + pair(at(1, 0)) + pair(at(0, 1)) + pair(at(1, 1)) + "\n";
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            text += pair(at(i, j));
        text += "\n";
    }
    return text;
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
