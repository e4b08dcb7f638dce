#include "touchstone/TouchstoneNetwork.h"
#include "touchstone/TouchstoneNumbers.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace Duna::Touchstone {

using namespace Detail;

namespace {

enum class TFormat { MA, DB, RI };
enum class TMatrixFormat { Full, Lower, Upper };

// Thrown inside the reader only, caught by ReadBytes: the first problem
// ends the reading.
struct TStop {
    TProblem Problem;
    int Line;
    QString English;
    QString Russian;
};

[[noreturn]] void Stop(TProblem p, int line, const QString& en, const QString& ru) { throw TStop{p, line, en, ru}; }

QString Latin(const QByteArray& b) { return QString::fromLatin1(b.left(40)); }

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
    long double Number(const QByteArray& field, int line) const;
    void FinishRow();
    int Count(int line, const char* what, const QByteArray& value) const;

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
    std::optional<bool> m_order12; // [Two-Port Data Order] 12_21
    TMatrixFormat m_matrix = TMatrixFormat::Full;
    int m_pendingReferences = 0;
    bool m_inData = false;
    bool m_inNoise = false;
    bool m_ended = false;
    bool m_sawKeyword = false;
    // The row being read.
    std::vector<long double> m_row;
    int m_rowLine = 0;
    int m_rowSize = 0;
};

TNetwork TReader::Read()
{
    CheckSeparators();
    for (const TLine& line : m_lines) {
        if (m_ended)
            break;
        if (line.Text.startsWith('#'))
            Option(line);
        else if (line.Text.startsWith('['))
            Keyword(line);
        else
            Data(line);
    }
    const int last = m_lines.isEmpty() ? 0 : m_lines.last().Number;
    if (!m_row.empty())
        Stop(TProblem::WrongCount, m_rowLine,
             QStringLiteral("the file ends inside a row: %1 numbers of %2").arg(m_row.size()).arg(m_rowSize),
             QStringLiteral("файл обрывается внутри строки данных: чисел %1 из %2").arg(m_row.size()).arg(m_rowSize));
    if (m_version == 2 && !m_inData && !m_ended && m_net.Frequencies.empty())
        Stop(TProblem::MissingKeyword, last, QStringLiteral("no [Network Data]"), QStringLiteral("нет [Network Data]"));
    if (m_net.Frequencies.empty())
        Stop(TProblem::NoData, last, QStringLiteral("no network data"), QStringLiteral("нет данных цепи"));
    if (m_frequencyCount && *m_frequencyCount != static_cast<int>(m_net.Frequencies.size()))
        Stop(TProblem::FrequencyCount, last,
             QStringLiteral("[Number of Frequencies] is %1 but the file holds %2")
                 .arg(*m_frequencyCount)
                 .arg(m_net.Frequencies.size()),
             QStringLiteral("[Number of Frequencies] равно %1, а в файле %2 частот")
                 .arg(*m_frequencyCount)
                 .arg(m_net.Frequencies.size()));
    return m_net;
}

// A decimal comma is read only when the whole file writes it and nothing
// writes a point: "1,5" could otherwise be two fields or one number.
void TReader::CheckSeparators()
{
    int pointLine = 0;
    int commaLine = 0;
    for (const TLine& line : m_lines) {
        QByteArray text = line.Text;
        if (text.startsWith('[')) {
            const QByteArray key = text.left(text.indexOf(']') + 1).toLower();
            if (key.startsWith("[version"))
                continue;
            text = text.mid(key.size());
        }
        for (const QByteArray& f : Fields(text)) {
            if (f.count(',') > 1)
                Stop(TProblem::MixedSeparators, line.Number,
                     QStringLiteral("commas between fields (\"%1\"): separate the numbers with blanks").arg(Latin(f)),
                     QStringLiteral("запятые между полями (\"%1\"): числа разделяют пробелами").arg(Latin(f)));
            if (f.contains('.') && !pointLine)
                pointLine = line.Number;
            if (f.contains(',') && !commaLine)
                commaLine = line.Number;
        }
    }
    if (pointLine && commaLine)
        Stop(TProblem::MixedSeparators, std::max(pointLine, commaLine),
             QStringLiteral("decimal commas and points mixed in one file"),
             QStringLiteral("в файле смешаны десятичные запятые и точки"));
    m_comma = commaLine != 0;
}

void TReader::Option(const TLine& line)
{
    if (m_option && !m_impliedOption)
        return; // only the first option line counts
    // The rows before it were read under the defaults, which it would
    // contradict: a wrong value is worse than a message.
    if (m_impliedOption)
        Stop(TProblem::BadOption, line.Number, QStringLiteral("the option line (# ...) comes after the data"),
             QStringLiteral("строка параметров (# ...) стоит после данных"));
    m_option = true;
    const QList<QByteArray> fields = Fields(line.Text.mid(1).trimmed());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QByteArray f = fields[i].toUpper();
        if (f.isEmpty())
            continue;
        if (f == "HZ" || f == "KHZ" || f == "MHZ" || f == "GHZ")
            m_unit = f == "HZ" ? 1 : f == "KHZ" ? 1e3L : f == "MHZ" ? 1e6L : 1e9L;
        else if (f == "S")
            m_net.Parameter = TParameter::S;
        else if (f == "Y")
            m_net.Parameter = TParameter::Y;
        else if (f == "Z")
            m_net.Parameter = TParameter::Z;
        else if (f == "H" || f == "G")
            Stop(TProblem::UnsupportedParameter, line.Number,
                 QStringLiteral("%1 parameters are not supported (only S, Y and Z)").arg(QString::fromLatin1(f)),
                 QStringLiteral("параметры %1 не поддерживаются (только S, Y и Z)").arg(QString::fromLatin1(f)));
        else if (f == "MA" || f == "DB" || f == "RI")
            m_format = f == "MA" ? TFormat::MA : f == "DB" ? TFormat::DB : TFormat::RI;
        else if (f == "R") {
            if (i + 1 >= fields.size())
                Stop(TProblem::BadOption, line.Number, QStringLiteral("the option line's R has no value"),
                     QStringLiteral("в строке параметров нет значения R"));
            m_r = Number(fields[++i], line.Number);
            if (!(m_r > 0))
                Stop(TProblem::BadOption, line.Number, QStringLiteral("the reference resistance must be above 0"),
                     QStringLiteral("опорное сопротивление должно быть больше 0"));
            m_haveR = true;
        } else
            Stop(TProblem::BadOption, line.Number,
                 QStringLiteral("unknown word \"%1\" in the option line").arg(Latin(fields[i])),
                 QStringLiteral("неизвестное слово \"%1\" в строке параметров").arg(Latin(fields[i])));
    }
}

int TReader::Count(int line, const char* what, const QByteArray& value) const
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 1000)
        Stop(TProblem::BadKeyword, line,
             QStringLiteral("%1 \"%2\" is not a count").arg(QLatin1String(what), Latin(value)),
             QStringLiteral("%1 \"%2\" — не число").arg(QLatin1String(what), Latin(value)));
    return n;
}

void TReader::Keyword(const TLine& line)
{
    const qsizetype close = line.Text.indexOf(']');
    if (close < 0)
        Stop(TProblem::BadKeyword, line.Number, QStringLiteral("a keyword without ']'"),
             QStringLiteral("ключевое слово без ']'"));
    const QByteArray key = line.Text.left(close + 1).toLower().simplified();
    const QByteArray value = line.Text.mid(close + 1).trimmed();
    const QByteArray lower = value.toLower();
    const bool first = !m_sawKeyword && !m_option && !m_inData;
    m_sawKeyword = true;
    if (key == "[version]") {
        if (!first)
            Stop(TProblem::BadVersion, line.Number, QStringLiteral("[Version] must come first"),
                 QStringLiteral("[Version] должно стоять первым"));
        if (value != "2.0")
            Stop(TProblem::BadVersion, line.Number,
                 QStringLiteral("version \"%1\" is not supported (1.x and 2.0 are)").arg(Latin(value)),
                 QStringLiteral("версия \"%1\" не поддерживается (поддерживаются 1.x и 2.0)").arg(Latin(value)));
        m_version = 2;
        return;
    }
    if (m_version != 2)
        Stop(TProblem::BadKeyword, line.Number, QStringLiteral("keyword %1 without [Version] 2.0").arg(Latin(key)),
             QStringLiteral("ключевое слово %1 без [Version] 2.0").arg(Latin(key)));
    if (m_inNoise && key != "[end]")
        return;
    if (m_inData && key != "[noise data]" && key != "[end]")
        Stop(TProblem::BadKeyword, line.Number, QStringLiteral("keyword %1 inside the network data").arg(Latin(key)),
             QStringLiteral("ключевое слово %1 внутри данных цепи").arg(Latin(key)));
    if (key == "[number of ports]") {
        m_net.Ports = Count(line.Number, "[Number of Ports]", value);
    } else if (key == "[two-port data order]") {
        if (lower != "12_21" && lower != "21_12")
            Stop(TProblem::BadKeyword, line.Number,
                 QStringLiteral("[Two-Port Data Order] \"%1\": expected 12_21 or 21_12").arg(Latin(value)),
                 QStringLiteral("[Two-Port Data Order] \"%1\": ожидается 12_21 или 21_12").arg(Latin(value)));
        m_order12 = lower == "12_21";
    } else if (key == "[number of frequencies]") {
        m_frequencyCount = Count(line.Number, "[Number of Frequencies]", value);
    } else if (key == "[number of noise frequencies]") {
        Count(line.Number, "[Number of Noise Frequencies]", value);
    } else if (key == "[reference]") {
        if (m_net.Ports < 1)
            Stop(TProblem::MissingKeyword, line.Number, QStringLiteral("[Reference] before [Number of Ports]"),
                 QStringLiteral("[Reference] стоит до [Number of Ports]"));
        m_net.References.clear();
        m_pendingReferences = m_net.Ports;
        if (!value.isEmpty())
            Data({line.Number, value});
    } else if (key == "[matrix format]") {
        if (lower != "full" && lower != "lower" && lower != "upper")
            Stop(TProblem::BadKeyword, line.Number,
                 QStringLiteral("[Matrix Format] \"%1\": expected Full, Lower or Upper").arg(Latin(value)),
                 QStringLiteral("[Matrix Format] \"%1\": ожидается Full, Lower или Upper").arg(Latin(value)));
        m_matrix = lower == "full"    ? TMatrixFormat::Full
                   : lower == "lower" ? TMatrixFormat::Lower
                                      : TMatrixFormat::Upper;
    } else if (key == "[mixed-mode order]") {
        Stop(TProblem::UnsupportedParameter, line.Number, QStringLiteral("mixed-mode data is not supported"),
             QStringLiteral("смешанные (дифференциальные) параметры не поддерживаются"));
    } else if (key == "[network data]") {
        StartData(line.Number);
    } else if (key == "[noise data]") {
        if (!m_row.empty())
            FinishRow();
        m_inData = false;
        m_inNoise = true;
    } else if (key == "[end]") {
        m_ended = true;
    } else {
        Stop(TProblem::BadKeyword, line.Number, QStringLiteral("unknown keyword %1").arg(Latin(key)),
             QStringLiteral("неизвестное ключевое слово %1").arg(Latin(key)));
    }
}

void TReader::StartData(int line)
{
    if (m_pendingReferences > 0)
        Stop(TProblem::WrongCount, line, QStringLiteral("[Reference] needs %1 values").arg(m_net.Ports),
             QStringLiteral("в [Reference] нужно значений: %1").arg(m_net.Ports));
    if (!m_option)
        Stop(TProblem::MissingOption, line, QStringLiteral("no option line (# ...) before the data"),
             QStringLiteral("нет строки параметров (# ...) перед данными"));
    if (m_version == 2) {
        if (m_net.Ports < 1)
            Stop(TProblem::MissingKeyword, line, QStringLiteral("no [Number of Ports]"),
                 QStringLiteral("нет [Number of Ports]"));
        if (m_net.Ports == 2 && !m_order12)
            Stop(TProblem::MissingKeyword, line, QStringLiteral("no [Two-Port Data Order]"),
                 QStringLiteral("нет [Two-Port Data Order]"));
        if (!m_frequencyCount)
            Stop(TProblem::MissingKeyword, line, QStringLiteral("no [Number of Frequencies]"),
                 QStringLiteral("нет [Number of Frequencies]"));
    }
    if (m_version == 1 || m_net.References.empty())
        m_net.References.assign(static_cast<size_t>(m_net.Ports), m_r);
    const int n = m_net.Ports;
    const int pairs = m_matrix == TMatrixFormat::Full ? n * n : n * (n + 1) / 2;
    m_rowSize = 1 + 2 * pairs;
    m_inData = true;
}

long double TReader::Number(const QByteArray& field, int line) const
{
    const std::optional<long double> v = ParseNumber(field, m_comma);
    if (!v)
        Stop(TProblem::NotANumber, line, QStringLiteral("\"%1\" is not a number").arg(Latin(field)),
             QStringLiteral("\"%1\" — не число").arg(Latin(field)));
    if (!std::isfinite(*v))
        Stop(TProblem::NotFinite, line, QStringLiteral("\"%1\" is not a finite number").arg(Latin(field)),
             QStringLiteral("\"%1\" — не конечное число").arg(Latin(field)));
    return *v;
}

void TReader::Data(const TLine& line)
{
    std::vector<long double> values;
    for (const QByteArray& f : Fields(line.Text))
        values.push_back(Number(f, line.Number));
    if (m_pendingReferences > 0) {
        for (const long double r : values) {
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
    if (m_version == 2 && !m_inData)
        Stop(TProblem::MissingKeyword, line.Number, QStringLiteral("data before [Network Data]"),
             QStringLiteral("данные до [Network Data]"));
    if (m_version == 1 && !m_inData) {
        static const QRegularExpression suffix(QStringLiteral("\\.s(\\d{1,3})p$"),
                                               QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = suffix.match(m_name);
        if (!m.hasMatch() || m.captured(1).toInt() < 1)
            Stop(TProblem::NoPortCount, line.Number,
                 QStringLiteral("the name does not end in .s1p, .s2p, ...: the port count is unknown"),
                 QStringLiteral("имя файла не оканчивается на .s1p, .s2p, ...: число портов неизвестно"));
        m_net.Ports = m.captured(1).toInt();
        m_frequencyCount.reset();
        if (!m_option)
            m_impliedOption = true; // a missing option line means the defaults in 1.x
        m_option = true;
        StartData(line.Number);
    }
    // A 1.x two-port's noise block follows its network data and starts at a
    // frequency no higher than the last one; its rows have five numbers.
    const bool twoPortV1 = m_version == 1 && m_net.Ports == 2;
    if (m_row.empty() && !m_net.Frequencies.empty() && values.front() * m_unit <= m_net.Frequencies.back()) {
        if (twoPortV1 && values.size() == 5) {
            m_inNoise = true;
            return;
        }
        Stop(TProblem::NotRising, line.Number,
             QStringLiteral("frequency %1 does not rise above the line before")
                 .arg(static_cast<double>(values.front()), 0, 'g', 12),
             QStringLiteral("частота %1 не больше предыдущей").arg(static_cast<double>(values.front()), 0, 'g', 12));
    }
    if (m_row.empty())
        m_rowLine = line.Number;
    // 1.x one- and two-ports write a row on one line; larger ones and 2.0
    // files continue it over lines, but a line never holds two rows.
    const bool oneLine = m_version == 1 && m_net.Ports <= 2;
    const size_t room = static_cast<size_t>(m_rowSize) - m_row.size();
    if (values.size() > room || (oneLine && values.size() < room))
        Stop(TProblem::WrongCount, line.Number,
             QStringLiteral("expected %1 numbers, found %2").arg(room).arg(values.size()),
             QStringLiteral("ожидалось чисел: %1, найдено: %2").arg(room).arg(values.size()));
    m_row.insert(m_row.end(), values.begin(), values.end());
    if (m_row.size() == static_cast<size_t>(m_rowSize))
        FinishRow();
}

void TReader::FinishRow()
{
    const int n = m_net.Ports;
    const long double degree = std::numbers::pi_v<long double> / 180;
    std::vector<TComplexL> pairs;
    for (size_t i = 1; i + 1 < m_row.size(); i += 2) {
        const long double a = m_row[i];
        const long double b = m_row[i + 1];
        switch (m_format) {
        case TFormat::RI: pairs.emplace_back(a, b); break;
        case TFormat::MA: pairs.push_back(std::polar(a, b * degree)); break;
        case TFormat::DB: pairs.push_back(std::polar(std::pow(10.0L, a / 20), b * degree)); break;
        }
    }
    std::vector<TComplexL> m(static_cast<size_t>(n * n));
    auto at = [&m, n](int r, int c) -> TComplexL& { return m[static_cast<size_t>(r * n + c)]; };
    if (n == 2 && m_matrix == TMatrixFormat::Full && (m_version == 1 || !*m_order12)) {
        // 1.x and 2.0's 21_12: S11 S21 S12 S22.
        at(0, 0) = pairs[0];
        at(1, 0) = pairs[1];
        at(0, 1) = pairs[2];
        at(1, 1) = pairs[3];
    } else {
        size_t k = 0;
        for (int r = 0; r < n; ++r) {
            const int from = m_matrix == TMatrixFormat::Upper ? r : 0;
            const int to = m_matrix == TMatrixFormat::Lower ? r : n - 1;
            for (int c = from; c <= to; ++c) {
                at(r, c) = pairs[k++];
                if (m_matrix != TMatrixFormat::Full)
                    at(c, r) = at(r, c); // a half matrix stands for a symmetric one
            }
        }
    }
    // 1.x writes Z and Y normalised to R.
    if (m_version == 1 && m_net.Parameter != TParameter::S)
        for (TComplexL& v : m)
            v = m_net.Parameter == TParameter::Z ? v * m_r : v / m_r;
    m_net.Frequencies.push_back(m_row.front() * m_unit);
    m_net.Matrices.push_back(std::move(m));
    m_row.clear();
}

} // namespace

TReadOutcome ReadBytes(const QByteArray& bytes, const QString& name)
{
    TReadOutcome out;
    try {
        if (bytes.trimmed().isEmpty())
            Stop(TProblem::Empty, 0, QStringLiteral("the file is empty"), QStringLiteral("файл пуст"));
        if (const int line = FirstBinaryLine(bytes))
            Stop(TProblem::Binary, line, QStringLiteral("not a text file (a control byte)"),
                 QStringLiteral("это не текстовый файл (управляющий байт)"));
        const QList<TLine> lines = SplitLines(bytes);
        TReader reader(lines, name);
        out.Network = reader.Read();
    } catch (const TStop& s) {
        out.Problem = s.Problem;
        out.Line = s.Line;
        out.English = s.English;
        out.Russian = s.Russian;
        out.Network.reset();
    }
    return out;
}

TReadOutcome ReadFile(const QString& path)
{
    const QFileInfo info(path);
    TReadOutcome out;
    if (info.isDir()) {
        out.Problem = TProblem::Directory;
        out.English = QStringLiteral("a folder, not a file");
        out.Russian = QStringLiteral("это папка, а не файл");
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.Problem = TProblem::Unreadable;
        out.English = QStringLiteral("cannot be read: ") + file.errorString();
        out.Russian = QStringLiteral("не удаётся прочитать: ") + file.errorString();
        return out;
    }
    // Read one byte past the limit, so a file that grows meanwhile is caught too.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes) {
        out.Problem = TProblem::TooLarge;
        out.English = QStringLiteral("larger than 50 MiB");
        out.Russian = QStringLiteral("файл больше 50 МиБ");
        return out;
    }
    if (file.error() != QFileDevice::NoError) {
        out.Problem = TProblem::Unreadable;
        out.English = QStringLiteral("cannot be read: ") + file.errorString();
        out.Russian = QStringLiteral("не удаётся прочитать: ") + file.errorString();
        return out;
    }
    return ReadBytes(bytes, info.fileName());
}

QString EnglishMessage(const TReadOutcome& outcome, const QString& shownName)
{
    if (outcome.Line > 0)
        return QStringLiteral("%1, line %2: %3").arg(shownName).arg(outcome.Line).arg(outcome.English);
    return QStringLiteral("%1: %2").arg(shownName, outcome.English);
}

QString RussianMessage(const TReadOutcome& outcome, const QString& shownName)
{
    if (outcome.Line > 0)
        return QStringLiteral("%1, строка %2: %3").arg(shownName).arg(outcome.Line).arg(outcome.Russian);
    return QStringLiteral("%1: %2").arg(shownName, outcome.Russian);
}

} // namespace Duna::Touchstone
