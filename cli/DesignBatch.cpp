#include "DesignBatch.h"

#include "CommandLine.h"
#include "DesignSource.h"
#include "InputErrors.h"
#include "Quoting.h"

#include "design/DesignJson.h"

#include "numbers/NumberText.h"
#include "XMat.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace Duna::Cli {

namespace {

// The design's name in text output: the quoted path, or "line N".
std::string TextLabel(const QJsonValue& label)
{
    if (label.isString())
        return Quoted(label.toString());
    return "line " + std::to_string(label.toInteger());
}

QString CsvLabel(const QJsonValue& label)
{
    return label.isString() ? label.toString() : QString::number(label.toInteger());
}

// The command's JSON object becomes the design's record; the cut list's
// export texts are the window's own and shown as text.
bool JsonRecord(const TOptions& o)
{
    return o.Format == TFormat::Json && !o.Has("export");
}

} // namespace

void TDesignBatch::RunFile(const QString& path)
{
    const TOptions& o = m_base;
    RunOne(FileOrigin(path), path, [&] { return ComposeDesign(std::optional<QString>(path), o.Inline, o.Separator); });
}

void TDesignBatch::RunLines(const QString& source, std::istream& in)
{
    const bool stdinSource = source == QStringLiteral("-");
    std::ifstream file;
    if (!stdinSource) {
        file.open(source.toLocal8Bit().toStdString(), std::ios::binary);
        if (!file) {
            Fail({}, "cannot open designs file " + Quoted(source));
            return;
        }
    }
    std::istream& lines = stdinSource ? in : file;
    std::string line;
    qint64 number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const QByteArray json = QByteArray::fromStdString(line).trimmed();
        if (json.isEmpty())
            continue; // a blank line (the last one, say) is no design
        const std::string origin = LineOrigin(number, source);
        RunOne(origin, number, [&] {
            Design::TDesign design = ReadDesignJson(json, origin);
            return ComposeDesign(design, m_base.Inline, m_base.Separator);
        });
    }
    if (lines.bad())
        Fail({}, "cannot read designs from " + (stdinSource ? std::string("stdin") : Quoted(source)));
}

int TDesignBatch::Status() const
{
    if (m_failed || m_designs == 0)
        return ExitBadInput;
    return m_noSolution ? ExitNoSolution : ExitOk;
}

void TDesignBatch::RunOne(const std::string& origin, const QJsonValue& label,
                          const std::function<Design::TDesign()>& read)
{
    ++m_designs;
    CatchInputErrors(
        [&] {
            TOptions o = m_base;
            if (label.isString())
                o.DesignFile = label.toString();
            o.DesignOrigin = origin;
            o.Design = read();
            std::ostringstream out;
            // JSON records take the command's object as it was built.
            std::optional<TJsonCapture> json;
            if (JsonRecord(o))
                json.emplace();
            const int status = m_run(o, out);
            if (status == ExitNoSolution)
                m_noSolution = true;
            if (json) {
                QJsonObject record = std::move(json->Object);
                json.reset();
                record.insert(QStringLiteral("design"), label);
                m_out << QJsonDocument(record).toJson(QJsonDocument::Compact).toStdString() << "\n";
                return;
            }
            Emit(o, label, out.str());
        },
        [&](const std::string& message) { Fail(origin, message); });
}

void TDesignBatch::Fail(const std::string& origin, const std::string& message)
{
    m_failed = true;
    // A message about the design's content names it already.
    const bool named = origin.empty() || message.find(origin) != std::string::npos;
    m_err << "orvet-duna-cli: " << OneLine(named ? message : origin + ": " + message) << "\n";
}

void TDesignBatch::Emit(const TOptions& o, const QJsonValue& label, const std::string& output)
{
    // The cut list's export texts are the window's own: shown as text.
    if (o.Format == TFormat::Csv && !o.Has("export")) {
        std::string design;
        bool header = true;
        for (size_t start = 0; start < output.size();) {
            size_t end = output.find('\n', start);
            if (end == std::string::npos)
                end = output.size();
            const std::string_view line(output.data() + start, end - start);
            start = end + 1;
            if (line.empty())
                continue;
            if (header) {
                header = false;
                if (line != m_header) {
                    m_header = line;
                    m_out << "design," << m_header << "\n";
                }
                design = CsvField(CsvLabel(label)).toStdString();
                continue;
            }
            m_out << design << "," << line << "\n";
        }
        return;
    }
    if (!m_first)
        m_out << "\n";
    m_first = false;
    m_out << "design " << TextLabel(label) << "\n" << output;
}

} // namespace Duna::Cli
