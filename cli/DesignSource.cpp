#include "DesignSource.h"
#include "Quoting.h"
#include "RowOptions.h"

#include "search/ProfilePositions.h"
#include "eval/SliderGrid.h"

#include "design/DesignFile.h"

#include "numbers/NumberText.h"

#include <QFileInfo>

#include <cmath>

namespace Duna::Cli {

namespace {

// The reader's problem texts are Russian, for the window's message box;
// the command line speaks English, so its line says what kind of problem
// it is.
std::string ProblemOf(Design::TReadStatus status)
{
    switch (status) {
    case Design::TReadStatus::Unreadable:
        return "the file cannot be read";
    case Design::TReadStatus::NotADesign:
        return "not an ORVET-DUNA design file";
    case Design::TReadStatus::NewerVersion:
        return "written by a newer version of ORVET-DUNA";
    case Design::TReadStatus::BadField:
        return "a field is missing, of the wrong type or out of range"; // when no field could be named
    case Design::TReadStatus::Ok:
        break;
    }
    return "unknown problem";
}

} // namespace

TInlineDesign::TRow ParseRow(const QString& value, char sep)
{
    const TRowOption o = ParseRowOption(RowForms::Row, value, sep);
    TInlineDesign::TRow row;
    row.Row = o.Row;
    row.Magnitude = o.Fields[0];
    row.Phase = o.Fields[1];
    row.R = o.Fields[2];
    row.X = o.Fields[3];
    if (o.Fields.size() == 5)
        row.Z0 = o.Fields[4];
    return row;
}

std::pair<int, QString> ParseLength(const QString& value)
{
    const TRowOption o = ParseRowOption(RowForms::Length, value, '.');
    return {o.Row, o.Value};
}

std::string FileOrigin(const QString& path) { return "design file " + Quoted(path); }

std::string LineOrigin(qint64 line, const QString& source)
{
    return "design on line " + std::to_string(line) + " of " + (source == QStringLiteral("-") ? "stdin" : Quoted(source));
}

std::string BadDesign(const std::string& origin, const Design::TReadOutcome& outcome)
{
    const Design::TBadField& bad = outcome.Bad;
    if (outcome.Status == Design::TReadStatus::BadField && !bad.Field.isEmpty())
        return "bad " + origin + ": field " + Quoted(bad.Field) + " " + bad.Rule.toStdString();
    return "bad " + origin + ": " + ProblemOf(outcome.Status);
}

Design::TDesign ReadDesign(const QString& path)
{
    const Design::TReadOutcome outcome = Design::ReadDesignFile(path);
    if (!outcome.Ok())
        throw EUsage(BadDesign(FileOrigin(path), outcome));
    return outcome.Design;
}

Design::TDesign ReadDesignJson(const QByteArray& json, const std::string& origin)
{
    const Design::TReadOutcome outcome = Design::DesignFromBytes(json);
    if (!outcome.Ok())
        throw EUsage(BadDesign(origin, outcome));
    return outcome.Design;
}

void PlaceLength(Design::TRowDesign& row, long double length)
{
    // Whole fine steps (ComposeDesign checked it), so the nearest position
    // is no rounding at all.
    const int steps = Eval::PositionOfLength(length);
    row.MinArrow = 0;
    row.MaxArrow = 10;
    // The slider's length, then one click of the spin button per fine step,
    // as the user would reach the length in the window.
    const long double lenStep = Eval::LenStepOf(row.MinArrow, row.MaxArrow);
    const int perPosition = static_cast<int>(Eval::FineStepsPerPosition(lenStep));
    const int position = steps / perPosition;
    Eval::TFineState at{position, 0, Eval::LengthForPosition(position, Eval::LenMinOf(row.MinArrow), lenStep)};
    for (int k = 0; k < steps % perPosition; ++k)
        Eval::FineStepUp(at, lenStep);
    row.Slider = at.Slider;
    row.FineCount = at.FineCount;
    row.LineLen = at.LineLen;
}

Design::TDesign ComposeDesign(const std::optional<QString>& file, const TInlineDesign& in, char sep)
{
    Design::TDesign design;
    design.Separator = sep;
    // The untouched cut list under the same separator, or its frequency
    // would not read and solve would take it for the user's own.
    design.CutListSettings = CutList::DefaultSettings(sep);
    if (file) {
        const QFileInfo info(*file);
        if (!info.exists())
            throw EUsage("cannot open design file " + Quoted(*file) + ": no such file");
        if (!info.isFile() || !info.isReadable())
            throw EUsage("cannot open design file " + Quoted(*file) + ": not a readable file");
        design = ReadDesign(*file);
    }
    return ComposeDesign(design, in, sep);
}

Design::TDesign ComposeDesign(Design::TDesign design, const TInlineDesign& in, char sep)
{
    // The design's texts keep the separator they were typed under; a text
    // from the command line is rewritten to it (a number text holds at most
    // one separator and nothing else that could be mistaken for it).
    auto typed = [&](const QString& text) {
        QString t = text;
        return t.replace(QLatin1Char(sep), QLatin1Char(design.Separator));
    };
    for (const TInlineDesign::TRow& r : in.Rows) {
        Design::TRowDesign& row = design.Rows[r.Row];
        row.Magnitude = typed(r.Magnitude);
        row.Phase = typed(r.Phase);
        row.R = typed(r.R);
        row.X = typed(r.X);
        if (r.Z0)
            row.Z0 = typed(*r.Z0);
        // "OK" checks every active row.
        row.Checked = true;
    }
    if (in.CurrentMode)
        design.CurrentMode = *in.CurrentMode;
    for (const auto& [r, text] : in.Lengths) {
        long double length = 0;
        if (!Platform::TryStrToFloat(text.toStdString(), sep, length))
            throw EUsage("--length: " + Quoted(text) + " is not a number");
        if (!(length >= 0.0L && length <= 1.0L))
            throw EUsage("--length: " + Quoted(text) + " is not between 0 and 1 wavelength");
        const long double steps = length * static_cast<long double>(Eval::PositionsPerWavelength);
        if (std::fabs(steps - std::nearbyint(steps)) > 1e-6L)
            throw EUsage("--length: " + Quoted(text) + " is not a whole number of 0.0001 wavelength steps");
        PlaceLength(design.Rows[r], length);
    }
    for (int r : in.Unchecked)
        design.Rows[r].Checked = false;
    return design;
}

} // namespace Duna::Cli
