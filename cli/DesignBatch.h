// Many designs in one run: several design files, and JSON Lines (one
// design object a line, the design file's JSON) from a file or stdin. Each
// design runs the command on its own; its output becomes one record named
// by its design (the file's path, or the line number):
//   CSV:  a leading "design" column (the header again only where the
//         columns change, as between a search that found and one that did
//         not);
//   JSON: one compact object a line with a "design" field;
//   text: a header line per design.
// A design that fails is reported on stderr with its file or line, and
// the others still run.
#pragma once

#include "Options.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <exception>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Duna::Cli {

class TDesignBatch {
public:
    using TRun = std::function<int(const TOptions&, std::ostream&)>;

    // base: the command line's options, put over every design.
    TDesignBatch(const TOptions& base, std::ostream& out, std::ostream& err, TRun run)
        : m_base(base), m_out(out), m_err(err), m_run(std::move(run))
    {
    }

    void RunFile(const QString& path);
    // JSON Lines from the file at source, or from in when source is "-".
    void RunLines(const QString& source, std::istream& in);

    // 2 when a design failed, else 1 when one had no solution, else 0.
    int Status() const;

private:
    // What one design gave, kept until the designs before it are printed.
    struct TResult {
        std::string Output; // the command's output, or the JSON record's line
        bool Record = false;
        int Status = 0;
        std::optional<std::string> Failure; // an input error's text
        std::exception_ptr Fault;           // anything else, thrown again in its place
    };
    // One line of a designs list.
    struct TLine {
        qint64 Number;
        QByteArray Json;
    };

    // read gives the design (throwing EUsage for a bad one). Touches no
    // member but the options and the command: designs run at once on
    // several threads.
    TResult Compute(const std::string& origin, const QJsonValue& label,
                    const std::function<Design::TDesign()>& read) const;
    // Prints a design's result, in the order of the designs.
    void Print(const std::string& origin, const QJsonValue& label, TResult& result);
    // Runs the lines on the machine's cores and prints them in their order.
    void RunLineChunk(const QString& source, const std::vector<TLine>& lines);
    void Emit(const QJsonValue& label, const std::string& output);
    void Fail(const std::string& origin, const std::string& message);

    const TOptions& m_base;
    std::ostream& m_out;
    std::ostream& m_err;
    TRun m_run;
    int m_designs = 0;
    bool m_failed = false;
    bool m_noSolution = false;
    bool m_first = true;
    std::string m_header; // the last CSV header printed
};

} // namespace Duna::Cli
