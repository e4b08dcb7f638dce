/*
 * Drives the reading of a Touchstone file's lines. Read first checks the decimal separators and
 * counts the data lines. It then sends each line, by its first character, to Option, Keyword or
 * Data (in TouchstoneRows.cpp), until [End] is reached. Every problem is thrown as a TStop by Stop
 * or StopAt and caught in ReadBytes, which copies the problem, its position and both texts into
 * the outcome. The reader's members carry state from line to line: the option line's unit, format
 * and resistance, the 2.0 keywords, and whether the network data or the noise block has begun.
 * After the loop, Read checks for an unfinished row, missing data and a frequency count that
 * disagrees.
 */
#include "touchstone/TouchstoneReader.h"

#include <algorithm>
#include <limits>

namespace Duna::Touchstone {

using namespace Detail;

TNetwork TReader::Read()
{
    // The separators are checked across the whole file before anything else, because m_comma must
    // be known before the first number is parsed.
    CheckSeparators();
    auto isData = [](const TLine& line) { return !line.Text.startsWith('#') && !line.Text.startsWith('['); };
    // m_dataLinesLeft starts at the count of all data lines and drops by one before each data line
    // is read. StartData therefore sees how many data lines follow [Network Data].
    m_dataLinesLeft = static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), isData));
    for (const TLine& line : m_lines) {
        // [End] stops the loop, and lines after it are never looked at.
        if (m_ended)
            break;
        if (line.Text.startsWith('#'))
            Option(line);
        else if (line.Text.startsWith('['))
            Keyword(line);
        else {
            --m_dataLinesLeft;
            Data(line);
        }
    }
    // last is the number of the last non-empty line, where problems of the file as a whole are
    // placed; it is 0 when every line was a comment or blank.
    const int last = m_lines.isEmpty() ? 0 : m_lines.last().Number;
    // A row that spans lines and is still open at the end is reported at the line where it began.
    if (!m_row.empty())
        Stop(TProblem::WrongCount, m_rowLine,
             QStringLiteral("the file ends inside a row: %1 numbers of %2").arg(m_row.size()).arg(m_rowSize),
             QStringLiteral("файл обрывается внутри строки данных: чисел %1 из %2").arg(m_row.size()).arg(m_rowSize));
    // This applies only to a 2.0 file that never reached [Network Data]; after an [End] reached
    // first, the NoData check below reports instead.
    if (m_version == 2 && !m_inData && !m_ended && m_net.Frequencies.empty())
        Stop(TProblem::MissingKeyword, last, QStringLiteral("no [Network Data]"), QStringLiteral("нет [Network Data]"));
    if (m_net.Frequencies.empty())
        Stop(TProblem::NoData, last, QStringLiteral("no network data"), QStringLiteral("нет данных цепи"));
    // For example, [Number of Frequencies] 3 with two rows read stops here. StartData has already
    // refused a count above the lines left, so this catches counts too small, or rows that each
    // span several lines.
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
    // Each variable keeps the first line that writes its separator, and the mixed message is
    // placed on the later of the two.
    int pointLine = 0;
    int commaLine = 0;
    for (const TLine& line : m_lines) {
        TLine rest = line;
        // A keyword's name, up to and including ']', is left out of the check and the column is
        // moved past it. The [Version] line is skipped whole, because the point in "2.0" would
        // otherwise count against a file written with decimal commas.
        if (line.Text.startsWith('[')) {
            const QByteArray key = line.Text.left(line.Text.indexOf(']') + 1).toLower();
            if (key.startsWith("[version"))
                continue;
            rest.Text = line.Text.mid(key.size());
            rest.Column += static_cast<int>(key.size());
        }
        for (const TField& field : Fields(rest)) {
            const QByteArray& f = field.Text;
            // Two commas in one field, as in "1,5,2", can only be numbers run together with
            // commas, which no choice of separator can read.
            if (f.count(',') > 1)
                StopAt(TProblem::MixedSeparators, line.Number, field,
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
    // A file with neither separator reads with points.
    m_comma = commaLine != 0;
}

void TReader::Option(const TLine& line)
{
    // A later option line is skipped silently, unless the first one was only implied by 1.x data;
    // in that case it is refused below.
    if (m_option && !m_impliedOption)
        return; // only the first option line counts
    // The rows before it were read under the defaults, which it would
    // contradict: a wrong value is worse than a message.
    if (m_impliedOption)
        Stop(TProblem::BadOption, line.Number, QStringLiteral("the option line (# ...) comes after the data"),
             QStringLiteral("строка параметров (# ...) стоит после данных"));
    m_option = true;
    // The '#' is cut off and the column moved by one, so field columns still point into the
    // original line.
    const QList<TField> fields = Fields({line.Number, line.Text.mid(1), line.Column + 1});
    // Words may come in any order and any case; a repeated word keeps the last value, so "# MHz
    // GHz" reads gigahertz.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QByteArray f = fields[i].Text.toUpper();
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
            // R must be followed by its value, which ++i then consumes so the loop does not read
            // it as a word.
            if (i + 1 >= fields.size())
                Stop(TProblem::BadOption, line.Number, QStringLiteral("the option line's R has no value"),
                     QStringLiteral("в строке параметров нет значения R"));
            m_r = Number(fields[++i], line.Number);
            // Number has already refused non-finite values, so this check refuses zero and
            // negative resistances.
            if (!(m_r > 0))
                Stop(TProblem::BadOption, line.Number, QStringLiteral("the reference resistance must be above 0"),
                     QStringLiteral("опорное сопротивление должно быть больше 0"));
            m_haveR = true;
        } else
            Stop(TProblem::BadOption, line.Number,
                 QStringLiteral("unknown word \"%1\" in the option line").arg(Latin(fields[i].Text)),
                 QStringLiteral("неизвестное слово \"%1\" в строке параметров").arg(Latin(fields[i].Text)));
    }
}

// A count keyword's value: a whole number of 1 or more. A count beyond any
// int comes back as the largest, for the caller's bound to refuse.
int TReader::Count(int line, const char* what, const QByteArray& value) const
{
    const QLatin1String key(what);
    // A leading '+' is accepted, so "+0003" reads as 3. A leading '-' passes the digit check only
    // so that the message can say the count is below 1.
    const bool sign = value.startsWith('+') || value.startsWith('-');
    const QByteArray digits = value.mid(sign ? 1 : 0);
    // Any non-digit, as in "3.0" or "1e3", makes the value not a whole number.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        Stop(TProblem::BadKeyword, line, QStringLiteral("%1 \"%2\" is not a whole number").arg(key, Latin(value)),
             QStringLiteral("%1 \"%2\" — не целое число").arg(key, Latin(value)));
    // Digits that are all zeros, as in "000", mean zero and are refused along with negatives.
    if (value.startsWith('-') || digits.count('0') == digits.size())
        Stop(TProblem::BadKeyword, line, QStringLiteral("%1 \"%2\": at least 1 is needed").arg(key, Latin(value)),
             QStringLiteral("%1 \"%2\": нужно не меньше 1").arg(key, Latin(value)));
    bool ok = false;
    // toInt fails for more digits than an int holds, as in "99999999999". The largest int then
    // stands in for it, which TakePortCount and StartData's frequency check both refuse.
    const int n = digits.toInt(&ok);
    return ok ? n : std::numeric_limits<int>::max();
}

// ports, from [Number of Ports] or a 1.x file's name, whose words the two
// texts are.
void TReader::TakePortCount(int ports, int line, const QString& english, const QString& russian)
{
    // The caller's text leads the message, as in "[Number of Ports] is 5: files of up to 4 ports
    // are read ...".
    if (ports > MostPorts)
        Stop(TProblem::TooManyPorts, line,
             english + QStringLiteral(": files of up to %1 ports are read (one port for each element)").arg(MostPorts),
             russian +
                 QStringLiteral(": читаются файлы не больше чем на %1 порта (по порту на элемент)").arg(MostPorts));
    m_net.Ports = ports;
}

void TReader::Keyword(const TLine& line)
{
    const qsizetype close = line.Text.indexOf(']');
    if (close < 0)
        Stop(TProblem::BadKeyword, line.Number, QStringLiteral("a keyword without ']'"),
             QStringLiteral("ключевое слово без ']'"));
    // The key is lowercased and its inner blanks are collapsed to one, so "[Number  of PORTS]"
    // still matches. The value keeps its case for quoting in messages, while lower is used for
    // comparison.
    const QByteArray key = line.Text.left(close + 1).toLower().simplified();
    const QByteArray value = line.Text.mid(close + 1).trimmed();
    const QByteArray lower = value.toLower();
    // first is true only for a keyword that comes before any other keyword, option line or data,
    // which is where [Version] must stand.
    const bool first = !m_sawKeyword && !m_option && !m_inData;
    m_sawKeyword = true;
    if (key == "[version]") {
        if (!first)
            Stop(TProblem::BadVersion, line.Number, QStringLiteral("[Version] must come first"),
                 QStringLiteral("[Version] должно стоять первым"));
        // Only exactly "2.0" is accepted; a 1.x file has no [Version] line at all.
        if (value != "2.0")
            Stop(TProblem::BadVersion, line.Number,
                 QStringLiteral("version \"%1\" is not supported (1.x and 2.0 are)").arg(Latin(value)),
                 QStringLiteral("версия \"%1\" не поддерживается (поддерживаются 1.x и 2.0)").arg(Latin(value)));
        m_version = 2;
        return;
    }
    // Any other keyword before [Version] 2.0 fails here, so a file without [Version] may hold no
    // keywords.
    if (m_version != 2)
        Stop(TProblem::BadKeyword, line.Number, QStringLiteral("keyword %1 without [Version] 2.0").arg(Latin(key)),
             QStringLiteral("ключевое слово %1 без [Version] 2.0").arg(Latin(key)));
    // Inside the noise block, every keyword except [End] is passed over.
    if (m_inNoise && key != "[end]")
        return;
    if (m_inData && key != "[noise data]" && key != "[end]")
        Stop(TProblem::BadKeyword, line.Number, QStringLiteral("keyword %1 inside the network data").arg(Latin(key)),
             QStringLiteral("ключевое слово %1 внутри данных цепи").arg(Latin(key)));
    if (key == "[number of ports]") {
        const int n = Count(line.Number, "[Number of Ports]", value);
        TakePortCount(n, line.Number, QStringLiteral("[Number of Ports] is %1").arg(Latin(value)),
                      QStringLiteral("[Number of Ports] равно %1").arg(Latin(value)));
    } else if (key == "[two-port data order]") {
        if (lower != "12_21" && lower != "21_12")
            Stop(TProblem::BadKeyword, line.Number,
                 QStringLiteral("[Two-Port Data Order] \"%1\": expected 12_21 or 21_12").arg(Latin(value)),
                 QStringLiteral("[Two-Port Data Order] \"%1\": ожидается 12_21 или 21_12").arg(Latin(value)));
        // m_order12 being set, whatever its value, is what StartData requires of a two-port.
        m_order12 = lower == "12_21";
    } else if (key == "[number of frequencies]") {
        m_frequencyCount = Count(line.Number, "[Number of Frequencies]", value);
        m_frequencyCountLine = line.Number;
        m_frequencyCountText = value;
    } else if (key == "[number of noise frequencies]") {
        // The noise frequency count is only validated; its value is not kept.
        Count(line.Number, "[Number of Noise Frequencies]", value);
    } else if (key == "[reference]") {
        // [Reference] needs the port count to know how many values it takes.
        if (m_net.Ports < 1)
            Stop(TProblem::MissingKeyword, line.Number, QStringLiteral("[Reference] before [Number of Ports]"),
                 QStringLiteral("[Reference] стоит до [Number of Ports]"));
        m_net.References.clear();
        // Data takes the next values, on this line or on the lines after it, as resistances until
        // Ports of them are read.
        m_pendingReferences = m_net.Ports;
        // Values on the keyword's own line are passed to Data as a line starting after the ']',
        // with the column shifted to match.
        if (!value.isEmpty())
            Data({line.Number, line.Text.mid(close + 1), line.Column + static_cast<int>(close) + 1});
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
        // The noise block may not cut into a row of network data that spans lines.
        if (!m_row.empty())
            Stop(TProblem::WrongCount, m_rowLine,
                 QStringLiteral("the network data ends inside a row: %1 numbers of %2")
                     .arg(m_row.size())
                     .arg(m_rowSize),
                 QStringLiteral("данные цепи обрываются внутри строки: чисел %1 из %2")
                     .arg(m_row.size())
                     .arg(m_rowSize));
        m_inData = false;
        m_inNoise = true;
    } else if (key == "[end]") {
        // Read's loop stops before the next line.
        m_ended = true;
    } else {
        Stop(TProblem::BadKeyword, line.Number, QStringLiteral("unknown keyword %1").arg(Latin(key)),
             QStringLiteral("неизвестное ключевое слово %1").arg(Latin(key)));
    }
}

TReadOutcome ReadBytes(const QByteArray& bytes, const QString& name)
{
    TReadOutcome out;
    try {
        // A file of nothing but blanks is reported as Empty.
        if (bytes.trimmed().isEmpty())
            Stop(TProblem::Empty, 0, QStringLiteral("the file is empty"), QStringLiteral("файл пуст"));
        // The control-byte check runs on the raw bytes before comments are cut, so a control byte
        // inside a comment also refuses the file.
        if (const int line = FirstBinaryLine(bytes))
            Stop(TProblem::Binary, line, QStringLiteral("not a text file (a control byte)"),
                 QStringLiteral("это не текстовый файл (управляющий байт)"));
        const QList<TLine> lines = SplitLines(bytes);
        // The reader holds a reference to lines, which stays alive until Read returns.
        TReader reader(lines, name);
        out.Network = reader.Read();
    } catch (const TStop& s) {
        out.Problem = s.Problem;
        out.Line = s.Line;
        out.Column = s.Column;
        out.English = s.English;
        out.Russian = s.Russian;
        out.Network.reset();
    }
    return out;
}

} // namespace Duna::Touchstone
