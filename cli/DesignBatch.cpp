/*
 * Runs one command over many designs and prints each design's output as a record labelled by its
 * file path or line number, in the order the designs came. RunFile composes and prints one design
 * file at a time. RunLines reads JSON Lines in chunks of LinesAtOnce, computes a chunk's designs
 * in parallel through Compute, then prints the chunk's results in line order through Print.
 * Compute reads only the base options and the run function, so threads can share it. Print, Emit
 * and Fail update the counters, the last CSV header and the first-record flag on the calling
 * thread alone; Status reads the counters once the runs are done.
 */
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
#include <QThread>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

namespace Duna::Cli {

namespace {

// The design's name in text output: the quoted path, or "line N".
std::string TextLabel(const QJsonValue& label)
{
    if (label.isString())
        return Quoted(label.toString());
    return "line " + std::to_string(label.toInteger());
}

// The same choice for the CSV "design" column: the bare path or the number; Emit quotes it through
// CsvField.
QString CsvLabel(const QJsonValue& label)
{
    return label.isString() ? label.toString() : QString::number(label.toInteger());
}

// The command's JSON object becomes the design's record; the cut list's
// export texts are the window's own and shown as text.
bool JsonRecord(const TOptions& o)
{
    // With --export the command's output is text even under --format json, so it goes through Emit
    // as text rather than becoming a JSON record.
    return o.Format == TFormat::Json && !o.Has("export");
}

// Lines read before the designs among them run: enough to keep every core
// busy, few enough that a long list from stdin is printed as it goes.
constexpr size_t LinesAtOnce = 256;

// Calls work(i) for i in 0..count-1 on the machine's cores; work throws
// nothing.
template <class Work>
void OnEveryCore(size_t count, const Work& work)
{
    // At most one thread per item, so a chunk of 3 lines starts at most 3, and at least 1 even if
    // idealThreadCount reports 0 or less. With count 0 no helper starts and take() returns at
    // once.
    const size_t threads = std::min(count, size_t(std::max(1, QThread::idealThreadCount())));
    std::atomic<size_t> next{0};
    // Every thread, the calling one included, claims the next index with the atomic
    // post-increment, so each index runs once whichever thread gets it; a thread stops at its
    // first claim at or past count.
    const auto take = [&] {
        for (size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> helpers;
    // Helpers start from 1 because the calling thread does its share through take() below.
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(take);
    take();
    // Joining before returning keeps the caller's results vector and the work's captures alive as
    // long as any thread uses them.
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace

void TDesignBatch::RunFile(const QString& path)
{
    const TOptions& o = m_base;
    const std::string origin = FileOrigin(path);
    // ComposeDesign throws EUsage for a missing or unreadable file; Compute turns that into a
    // Failure, so the next file still runs.
    TResult result =
        Compute(origin, path, [&] { return ComposeDesign(std::optional<QString>(path), o.Inline, o.Separator); });
    // Files run one at a time, so each prints as soon as it is computed.
    Print(origin, path, result);
}

void TDesignBatch::RunLines(const QString& source, std::istream& in)
{
    const bool stdinSource = source == QStringLiteral("-");
    std::ifstream file;
    if (!stdinSource) {
        // Binary mode passes each line's bytes unchanged; trimmed() below drops a trailing
        // carriage return along with other whitespace.
        file.open(source.toLocal8Bit().toStdString(), std::ios::binary);
        if (!file) {
            Fail({}, "cannot open designs file " + Quoted(source));
            return;
        }
    }
    std::istream& lines = stdinSource ? in : file;
    // The system's decimal separator is read once, before the threads.
    Platform::DecimalSeparator();
    std::string line;
    qint64 number = 0;
    std::vector<TLine> chunk;
    while (std::getline(lines, line)) {
        // Counted before the blank-line skip, so reported numbers match the file's own lines.
        ++number;
        QByteArray json = QByteArray::fromStdString(line).trimmed();
        if (json.isEmpty())
            continue; // a blank line (the last one, say) is no design
        chunk.push_back({number, std::move(json)});
        // A full chunk runs and prints before more is read; the final call after the loop takes
        // the rest, and an empty rest prints nothing.
        if (chunk.size() == LinesAtOnce) {
            RunLineChunk(source, chunk);
            chunk.clear();
        }
    }
    RunLineChunk(source, chunk);
    // bad() is set by a read error, not by reaching the end, so a normal end of input reports
    // nothing.
    if (lines.bad())
        Fail({}, "cannot read designs from " + (stdinSource ? std::string("stdin") : Quoted(source)));
}

int TDesignBatch::Status() const
{
    // A run that saw no design at all, such as empty stdin, is bad input. A failure outranks a
    // missing solution.
    if (m_failed || m_designs == 0)
        return ExitBadInput;
    return m_noSolution ? ExitNoSolution : ExitOk;
}

void TDesignBatch::RunLineChunk(const QString& source, const std::vector<TLine>& lines)
{
    // Sized before the threads start; each thread writes only its own slot, so the vector needs no
    // lock.
    std::vector<TResult> results(lines.size());
    OnEveryCore(lines.size(), [&](size_t i) {
        const std::string origin = LineOrigin(lines[i].Number, source);
        results[i] = Compute(origin, lines[i].Number, [&] {
            Design::TDesign design = ReadDesignJson(lines[i].Json, origin);
            return ComposeDesign(design, m_base.Inline, m_base.Separator);
        });
    });
    // Printing after every thread has joined keeps output in line order whichever design finished
    // first.
    for (size_t i = 0; i < lines.size(); ++i)
        Print(LineOrigin(lines[i].Number, source), lines[i].Number, results[i]);
}

TDesignBatch::TResult TDesignBatch::Compute(const std::string& origin, const QJsonValue& label,
                                            const std::function<Design::TDesign()>& read) const
{
    TResult result;
    try {
        CatchInputErrors(
            [&] {
                // Each design works on its own copy of the options, so threads never share the one
                // they modify.
                TOptions o = m_base;
                if (label.isString())
                    o.DesignFile = label.toString();
                o.DesignOrigin = origin;
                o.Design = read();
                std::ostringstream out;
                // JSON records take the command's object as it was built.
                std::optional<TJsonCapture> json;
                // The capture exists only while m_run runs and is reset once its Object is taken.
                if (JsonRecord(o))
                    json.emplace();
                result.Status = m_run(o, out);
                if (json) {
                    QJsonObject record = std::move(json->Object);
                    json.reset();
                    // The "design" key holds the label as it is: a string path or an integer line
                    // number.
                    record.insert(QStringLiteral("design"), label);
                    result.Output = QJsonDocument(record).toJson(QJsonDocument::Compact).toStdString() + "\n";
                    result.Record = true;
                    return;
                }
                result.Output = out.str();
            },
            [&](const std::string& message) { result.Failure = message; });
    } catch (...) {
        // An exception cannot leave a worker thread, so it is stored here and Print rethrows it on
        // the calling thread, in that design's place.
        result.Fault = std::current_exception();
    }
    return result;
}

void TDesignBatch::Print(const std::string& origin, const QJsonValue& label, TResult& result)
{
    // Counted before the failure checks, so Status's zero-designs test counts every design seen,
    // failed or not.
    ++m_designs;
    // Rethrowing ends the batch here; designs after this one are not printed.
    if (result.Fault)
        std::rethrow_exception(result.Fault);
    if (result.Failure) {
        Fail(origin, *result.Failure);
        return;
    }
    if (result.Status == ExitNoSolution)
        m_noSolution = true;
    if (result.Record)
        m_out << result.Output;
    else
        Emit(label, result.Output);
}

void TDesignBatch::Fail(const std::string& origin, const std::string& message)
{
    m_failed = true;
    // A message about the design's content names it already.
    const bool named = origin.empty() || message.find(origin) != std::string::npos;
    m_err << "orvet-duna-cli: " << OneLine(named ? message : origin + ": " + message) << "\n";
}

void TDesignBatch::Emit(const QJsonValue& label, const std::string& output)
{
    const TOptions& o = m_base;
    // The cut list's export texts are the window's own: shown as text.
    if (o.Format == TFormat::Csv && !o.Has("export")) {
        std::string design;
        bool header = true;
        // Splits on '\n'; a last line with no newline still counts because end falls back to the
        // output's size.
        for (size_t start = 0; start < output.size();) {
            size_t end = output.find('\n', start);
            if (end == std::string::npos)
                end = output.size();
            const std::string_view line(output.data() + start, end - start);
            start = end + 1;
            if (line.empty())
                continue;
            // The first non-empty line is the command's header. It prints, with the "design"
            // column, only when it differs from the last header printed, so consecutive designs
            // with the same columns share one header.
            if (header) {
                header = false;
                if (line != m_header) {
                    m_header = line;
                    m_out << "design," << m_header << "\n";
                }
                // The design column is built once per design and placed before each of its data
                // lines.
                design = CsvField(CsvLabel(label)).toStdString();
                continue;
            }
            m_out << design << "," << line << "\n";
        }
        return;
    }
    // In text a blank line separates designs, none before the first.
    if (!m_first)
        m_out << "\n";
    m_first = false;
    m_out << "design " << TextLabel(label) << "\n" << output;
}

} // namespace Duna::Cli
