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

#include <QJsonValue>
#include <QString>

#include <functional>
#include <istream>
#include <ostream>
#include <string>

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
    // read gives the design (throwing EUsage for a bad one).
    void RunOne(const std::string& origin, const QJsonValue& label, const std::function<Design::TDesign()>& read);
    void Emit(const TOptions& o, const QJsonValue& label, const std::string& output);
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
