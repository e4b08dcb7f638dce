// The text report: building its bytes and writing them.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace Duna::Shell {

struct TReportRow {
    // The texts of the row's boxes in report order: DriveMag, DrivePhase, R,
    // X, E, jE, Rtr, Xtr, SWR, Len, Z0.
    std::array<QString, 11> Fields;
};

struct TReportInput {
    bool CurrentMode = true;
    QString LengthCaption; // the caption of the length column header
    std::array<TReportRow, 4> Rows;
    QString RSumm;
    QString XSum;
};

// The report's bytes: Windows-1251, CRLF line ends, no byte-order mark.
QByteArray BuildReport(const TReportInput& in);

// ReportFileName rule: a path with no "." anywhere gets ".txt".
QString ReportPathFor(const QString& chosen);

// Creates or replaces the file with data. Returns an empty text, or the
// I/O error text when the file cannot be created or written in full.
QString WriteReportFile(const QString& path, const QByteArray& data);

// Windows-1251 bytes of a text (characters without a place there: '?').
QByteArray ToCp1251(const QString& text);

} // namespace Duna::Shell
