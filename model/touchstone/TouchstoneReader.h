// The reader of Touchstone files inside: its state as it goes through the
// lines, and how it stops at the first problem. The grammar of the lines
// and keywords is in TouchstoneReader.cpp, the data rows in
// TouchstoneRows.cpp.
#pragma once

#include "touchstone/TouchstoneNetwork.h"
#include "touchstone/TouchstoneNumbers.h"

#include <optional>
#include <vector>

namespace Duna::Touchstone::Detail {

enum class TFormat { MA, DB, RI };
enum class TMatrixFormat { Full, Lower, Upper };

// Thrown inside the reader only, caught by ReadBytes: the first problem
// ends the reading.
struct TStop {
    TProblem Problem;
    int Line;
    int Column;
    QString English;
    QString Russian;
};

[[noreturn]] inline void Stop(TProblem p, int line, const QString& en, const QString& ru)
{
    throw TStop{p, line, 0, en, ru};
}

// A problem of one field, pointed at by its column.
[[noreturn]] inline void StopAt(TProblem p, int line, const TField& field, const QString& en, const QString& ru)
{
    throw TStop{p, line, field.Column, en, ru};
}

// A field of the file as a message quotes it.
inline QString Latin(const QByteArray& b) { return QString::fromLatin1(b.left(40)); }

// A number of a data row and where it stands, for a value that proves bad
// only once the row is converted.
struct TValue {
    long double Value = 0;
    int Line = 0;
    TField Field;
};

class TReader {
public:
    TReader(const QList<TLine>& lines, const QString& name) : m_lines(lines), m_name(name) {}
    TNetwork Read();

private:
    void CheckSeparators();
    void Option(const TLine& line);
    void Keyword(const TLine& line);
    void Data(const TLine& line);
    void StartData(int line);
    long double Number(const TField& field, int line) const;
    void FinishRow();
    std::vector<TComplexL> RowPairs() const;
    [[noreturn]] void NotFiniteOnceConverted(const TValue& v) const;
    int Count(int line, const char* what, const QByteArray& value) const;
    void TakePortCount(int ports, int line, const QString& english, const QString& russian);

    const QList<TLine>& m_lines;
    QString m_name;
    bool m_comma = false;
    int m_version = 1;
    bool m_option = false;
    bool m_impliedOption = false; // 1.x data began without an option line
    long double m_unit = 1e9L;
    TFormat m_format = TFormat::MA;
    long double m_r = 50;
    bool m_haveR = false;
    TNetwork m_net;
    // Version 2.0 keywords.
    std::optional<int> m_frequencyCount;
    int m_frequencyCountLine = 0;
    QByteArray m_frequencyCountText;
    std::optional<bool> m_order12; // [Two-Port Data Order] 12_21
    TMatrixFormat m_matrix = TMatrixFormat::Full;
    int m_pendingReferences = 0;
    bool m_inData = false;
    bool m_inNoise = false;
    bool m_ended = false;
    bool m_sawKeyword = false;
    // Data lines (neither keyword nor option line) after the line being
    // read: each frequency takes one at least.
    int m_dataLinesLeft = 0;
    // The row being read.
    std::vector<TValue> m_row;
    int m_rowLine = 0;
    int m_rowSize = 0;
};

} // namespace Duna::Touchstone::Detail
