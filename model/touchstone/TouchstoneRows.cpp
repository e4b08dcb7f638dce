// The data rows of a Touchstone file: the numbers of each line, the rows
// they make (one line or several), and each row made a matrix.
#include "touchstone/TouchstoneReader.h"

#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace Duna::Touchstone::Detail {

void TReader::StartData(int line)
{
    // [Network Data] while [Reference] still waits for values means the reference values were too
    // few.
    if (m_pendingReferences > 0)
        Stop(TProblem::WrongCount, line, QStringLiteral("[Reference] needs %1 values").arg(m_net.Ports),
             QStringLiteral("в [Reference] нужно значений: %1").arg(m_net.Ports));
    // For 1.x, Data sets m_option before calling, so this check stops only a 2.0 file.
    if (!m_option)
        Stop(TProblem::MissingOption, line, QStringLiteral("no option line (# ...) before the data"),
             QStringLiteral("нет строки параметров (# ...) перед данными"));
    if (m_version == 2) {
        if (m_net.Ports < 1)
            Stop(TProblem::MissingKeyword, line, QStringLiteral("no [Number of Ports]"),
                 QStringLiteral("нет [Number of Ports]"));
        // Only a two-port needs the order, since only its Full rows come in two orders in
        // FinishRow.
        if (m_net.Ports == 2 && !m_order12)
            Stop(TProblem::MissingKeyword, line, QStringLiteral("no [Two-Port Data Order]"),
                 QStringLiteral("нет [Two-Port Data Order]"));
        if (!m_frequencyCount)
            Stop(TProblem::MissingKeyword, line, QStringLiteral("no [Number of Frequencies]"),
                 QStringLiteral("нет [Number of Frequencies]"));
        // The count has no bound of its own: the lines that follow, which
        // the file's size bounds, are the most it can be.
        if (*m_frequencyCount > m_dataLinesLeft)
            Stop(TProblem::FrequencyCount, m_frequencyCountLine,
                 QStringLiteral("[Number of Frequencies] \"%1\" is more than the network data's lines (%2) can hold")
                     .arg(Latin(m_frequencyCountText))
                     .arg(m_dataLinesLeft),
                 QStringLiteral("[Number of Frequencies] \"%1\" — больше, чем вмещают строки данных цепи (%2)")
                     .arg(Latin(m_frequencyCountText))
                     .arg(m_dataLinesLeft));
    }
    // Every port of a 1.x file takes the option line's R (50 when R is absent). A 2.0 file does
    // the same unless [Reference] gave its own values.
    if (m_version == 1 || m_net.References.empty())
        m_net.References.assign(static_cast<size_t>(m_net.Ports), m_r);
    const int n = m_net.Ports;
    // For example, 3 ports give 9 pairs in Full or 6 in Lower or Upper. A row then holds 1 + 18 =
    // 19 or 1 + 12 = 13 numbers: the frequency, then two numbers per pair.
    const int pairs = m_matrix == TMatrixFormat::Full ? n * n : n * (n + 1) / 2;
    m_rowSize = 1 + 2 * pairs;
    m_inData = true;
}

long double TReader::Number(const TField& field, int line) const
{
    // A bad field is reported at its own column, first as not a number and then as not finite as a
    // double; "1e400", for example, is NotFinite.
    const std::optional<long double> v = ParseNumber(field.Text, m_comma);
    if (!v)
        StopAt(TProblem::NotANumber, line, field, QStringLiteral("\"%1\" is not a number").arg(Latin(field.Text)),
               QStringLiteral("\"%1\" — не число").arg(Latin(field.Text)));
    if (!FiniteAsDouble(*v))
        StopAt(TProblem::NotFinite, line, field,
               QStringLiteral("\"%1\" is not a finite number").arg(Latin(field.Text)),
               QStringLiteral("\"%1\" — не конечное число").arg(Latin(field.Text)));
    return *v;
}

void TReader::Data(const TLine& line)
{
    std::vector<TValue> values;
    // Every field of the line is parsed before its role is known, so a bad field stops the reading
    // wherever the line belongs.
    for (const TField& f : Fields(line))
        values.push_back({Number(f, line.Number), line.Number, f});
    // From [Reference] until Ports values are read, every data value is taken as a resistance and
    // nothing else is read. An extra value on the last line is refused.
    if (m_pendingReferences > 0) {
        for (const TValue& v : values) {
            const long double r = v.Value;
            if (m_pendingReferences == 0)
                Stop(TProblem::WrongCount, line.Number,
                     QStringLiteral("[Reference] holds more than %1 values").arg(m_net.Ports),
                     QStringLiteral("в [Reference] значений больше, чем %1").arg(m_net.Ports));
            if (!(r > 0))
                Stop(TProblem::BadKeyword, line.Number, QStringLiteral("a reference resistance must be above 0"),
                     QStringLiteral("опорное сопротивление должно быть больше 0"));
            m_net.References.push_back(r);
            --m_pendingReferences;
        }
        return;
    }
    if (m_inNoise) {
        // Noise parameters: no impedance is made of them, but a 1.x row of
        // them still has its five numbers.
        if (m_version == 1 && values.size() != 5)
            Stop(TProblem::WrongCount, line.Number,
                 QStringLiteral("expected 5 numbers of noise data, found %1").arg(values.size()),
                 QStringLiteral("ожидалось чисел шумовых данных: 5, найдено: %1").arg(values.size()));
        return;
    }
    // A 2.0 data line outside the network and noise blocks is refused here.
    if (m_version == 2 && !m_inData)
        Stop(TProblem::MissingKeyword, line.Number, QStringLiteral("data before [Network Data]"),
             QStringLiteral("данные до [Network Data]"));
    // The first data line of a 1.x file sets everything up: the port count from the file name, the
    // implied option line and the row size.
    if (m_version == 1 && !m_inData) {
        static const QRegularExpression suffix(QStringLiteral("\\.s(\\d{1,3})p$"),
                                               QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = suffix.match(m_name);
        // One to three digits are taken, and .s0p is refused here; a count above MostPorts is
        // refused by TakePortCount.
        if (!m.hasMatch() || m.captured(1).toInt() < 1)
            Stop(TProblem::NoPortCount, line.Number,
                 QStringLiteral("the name does not end in .s1p, .s2p, ...: the port count is unknown"),
                 QStringLiteral("имя файла не оканчивается на .s1p, .s2p, ...: число портов неизвестно"));
        const QString ports = m.captured(1);
        TakePortCount(ports.toInt(), line.Number, QStringLiteral("the name says %1 ports").arg(ports),
                      QStringLiteral("по имени файла портов %1").arg(ports));
        // A 1.x file keeps no frequency count, so Read's count check is skipped.
        m_frequencyCount.reset();
        if (!m_option)
            m_impliedOption = true; // a missing option line means the defaults in 1.x
        m_option = true;
        StartData(line.Number);
    }
    // A 1.x two-port's noise block follows its network data and starts at a
    // frequency no higher than the last one; its rows have five numbers.
    const bool twoPortV1 = m_version == 1 && m_net.Ports == 2;
    // A row that starts at a frequency not above the last one is either a 1.x two-port's noise
    // block or out of order. After 2 GHz, a five-number line at 1 GHz starts the noise data; any
    // other such line is NotRising.
    if (m_row.empty() && !m_net.Frequencies.empty() && values.front().Value * m_unit <= m_net.Frequencies.back()) {
        if (twoPortV1 && values.size() == 5) {
            m_inNoise = true;
            return;
        }
        // The message shows the frequency as the file writes it, in the file's own unit.
        Stop(TProblem::NotRising, line.Number,
             QStringLiteral("frequency %1 does not rise above the line before")
                 .arg(static_cast<double>(values.front().Value), 0, 'g', 12),
             QStringLiteral("частота %1 не больше предыдущей")
                 .arg(static_cast<double>(values.front().Value), 0, 'g', 12));
    }
    if (m_row.empty())
        m_rowLine = line.Number;
    // 1.x one- and two-ports write a row on one line; larger ones and 2.0
    // files continue it over lines, but a line never holds two rows.
    const bool oneLine = m_version == 1 && m_net.Ports <= 2;
    // room is how many numbers the open row still needs. For example, a 2.0 three-port row of 19
    // with 7 already read leaves 12, and a line of 13 is then refused.
    const size_t room = static_cast<size_t>(m_rowSize) - m_row.size();
    // A one-line row must fill its room exactly. A spanning row may stop short and continue on the
    // next line, but never runs over into the next row.
    if (values.size() > room || (oneLine && values.size() < room))
        Stop(TProblem::WrongCount, line.Number,
             QStringLiteral("expected %1 numbers, found %2").arg(room).arg(values.size()),
             QStringLiteral("ожидалось чисел: %1, найдено: %2").arg(room).arg(values.size()));
    m_row.insert(m_row.end(), values.begin(), values.end());
    // A row is turned into a matrix as soon as it is full, whichever line completes it.
    if (m_row.size() == static_cast<size_t>(m_rowSize))
        FinishRow();
}

[[noreturn]] void TReader::NotFiniteOnceConverted(const TValue& v) const
{
    StopAt(TProblem::NotFinite, v.Line, v.Field,
           QStringLiteral("\"%1\" is not a finite number once converted").arg(Latin(v.Field.Text)),
           QStringLiteral("\"%1\" — не конечное число после пересчёта").arg(Latin(v.Field.Text)));
}

// The row's values as complex numbers in the file's order: decibels made
// magnitudes, a 1.x file's normalised Z and Y made ohms and siemens.
std::vector<TComplexL> TReader::RowPairs() const
{
    const long double degree = std::numbers::pi_v<long double> / 180;
    std::vector<TComplexL> pairs;
    // i starts at 1 to skip the frequency and steps by two; a trailing odd number cannot occur
    // because the row size is odd.
    for (size_t i = 1; i + 1 < m_row.size(); i += 2) {
        const long double a = m_row[i].Value;
        const long double b = m_row[i + 1].Value;
        TComplexL v;
        switch (m_format) {
        case TFormat::RI: v = {a, b}; break;
        // MA gives magnitude and angle in degrees. DB gives 20·log10 of the magnitude, so -6 dB
        // becomes about 0.501.
        case TFormat::MA: v = std::polar(a, b * degree); break;
        case TFormat::DB: v = std::polar(std::pow(10.0L, a / 20), b * degree); break;
        }
        // A 1.x Z or Y value is normalised to R. With R 50, z 1.2 becomes 60 ohms, and y 0.02 is
        // divided to 0.0004 siemens.
        if (m_version == 1 && m_net.Parameter != TParameter::S)
            v = m_net.Parameter == TParameter::Z ? v * m_r : v / m_r;
        // A value can overflow only after conversion, for example a huge dB figure. It is reported
        // at the pair's first number.
        if (!FiniteAsDouble(v.real()) || !FiniteAsDouble(v.imag()))
            NotFiniteOnceConverted(m_row[i]);
        pairs.push_back(v);
    }
    return pairs;
}

void TReader::FinishRow()
{
    const int n = m_net.Ports;
    // Frequencies are stored in Hz, so 1.5 in a GHz file becomes 1.5e9.
    const long double hz = m_row.front().Value * m_unit;
    if (!FiniteAsDouble(hz))
        NotFiniteOnceConverted(m_row.front());
    const std::vector<TComplexL> pairs = RowPairs();
    std::vector<TComplexL> m(static_cast<size_t>(n * n));
    auto at = [&m, n](int r, int c) -> TComplexL& { return m[static_cast<size_t>(r * n + c)]; };
    // Full two-port rows in 1.x, or in 2.0's 21_12 order, put S21 before S12. For a 2.0 two-port,
    // m_order12 is known here because StartData refused a file without it.
    if (n == 2 && m_matrix == TMatrixFormat::Full && (m_version == 1 || !*m_order12)) {
        // 1.x and 2.0's 21_12: S11 S21 S12 S22.
        at(0, 0) = pairs[0];
        at(1, 0) = pairs[1];
        at(0, 1) = pairs[2];
        at(1, 1) = pairs[3];
    } else {
        size_t k = 0;
        for (int r = 0; r < n; ++r) {
            // Upper reads columns r to n-1 of row r, Lower reads 0 to r, and Full reads them all.
            // A Lower three-port, for example, reads 11, 21 22, 31 32 33.
            const int from = m_matrix == TMatrixFormat::Upper ? r : 0;
            const int to = m_matrix == TMatrixFormat::Lower ? r : n - 1;
            for (int c = from; c <= to; ++c) {
                at(r, c) = pairs[k++];
                if (m_matrix != TMatrixFormat::Full)
                    at(c, r) = at(r, c); // a half matrix stands for a symmetric one
            }
        }
    }
    // The frequency and its matrix are pushed together, so Frequencies and Matrices stay the same
    // length; clearing m_row lets Data start the next row.
    m_net.Frequencies.push_back(hz);
    m_net.Matrices.push_back(std::move(m));
    m_row.clear();
}

} // namespace Duna::Touchstone::Detail
