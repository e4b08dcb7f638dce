// Measured networks the tests write as files: the hand-checked one-port
// (25 - j25 ohms at 7.0 MHz, 75 ohms at 7.2, 46.154 - j19.231 at 7.1) and the
// two-port of a quarter-wave line of 28.868 ohms at 7 MHz with a noise line
// that must be skipped; and the writing itself.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
