/*
 * Converts a TDesign to and from the JSON object a design file holds, and swaps its typed texts
 * between decimal separators. DesignFromBytes parses the bytes and hands the object to
 * DesignFromJson. That function checks the format name and version first, then the top-level
 * fields and the rows through TFieldReader, then the sections the file's version must have, each
 * read by its own reader. The first failure ends the read with a status, a Russian problem and the
 * bad field. DesignToJson always writes the current version with all five sections, and
 * WithSeparator rewrites every row and section text for another separator.
 */
#include "design/DesignJson.h"

#include "design/ExactNumber.h"
#include "design/FeedSystemJson.h"
#include "design/FieldReader.h"
#include "design/GeometryJson.h"
#include "design/MeasurementsJson.h"
#include "design/SectionsJson.h"
#include "search/SearchWindows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <optional>

namespace Duna::Design {

namespace {

// Lengths the window can hold: 0 to 1 wavelength, and a fine step below 0
// or a rounding above 1 at the ends.
constexpr long double LongestLength = 1.0001L;
constexpr long double ShortestLength = -0.0001L;

// In the order of TWorkbenchTool.
const std::initializer_list<const char*> WorkbenchToolNames = {"none",     "cutList",  "impedances",
                                                               "solutions", "geometry", "feedSystem"};

// Bundles a failed read's status, its Russian problem and the bad field; bad stays empty when the
// failure is tied to no field.
TReadOutcome Failure(TReadStatus status, const QString& problem, const TBadField& bad = {})
{
    TReadOutcome out;
    out.Status = status;
    out.Problem = problem;
    out.Bad = bad;
    return out;
}

// The version that added each section. A file older than a section gets
// its defaults, what the window shows when it was never opened: version 2
// added the cut-list window's inputs, version 3 the element impedance
// window's texts, version 4 the notes on measured values, the array's
// layout (none) and the feed-system analysis's settings.
constexpr int CutListSince = 2;
constexpr int DriveSince = 3;
constexpr int NotesLayoutFeedSystemSince = 4;
// This stops compiling once FormatVersion moves past JunctionPresetGroundSince, so each new
// version must name what it added with its own constant.
static_assert(JunctionPresetGroundSince == FormatVersion, "a newer version names what it added");

// Name is held by reference, so the string it refers to must outlive the TSection.
struct TSection {
    const QString& Name;
    int Since;
};

// Reads the section into to when the file's version has it; an older file
// keeps to's default.
template <typename T, typename TReader>
bool ReadSection(const QJsonObject& object, int version, const TSection& section, TReader read, T& to,
                 QString& problem, TBadField& bad)
{
    // A file older than Since cannot have the section, so to keeps the default the caller set and
    // the read counts as good.
    if (version < section.Since)
        return true;
    const auto value = read(object.value(section.Name), problem, bad);
    if (!value)
        return false;
    // Only a value that read overwrites to, so a failed read leaves the default in place.
    to = *value;
    return true;
}

std::optional<TRowDesign> ReadRow(const QJsonValue& value, int r, QString& problem, TBadField& bad)
{
    // Rows are 1-based in the design but 0-based in the JSON array, so row r is entry r − 1 in any
    // place a problem names.
    const TPlace place{{}, u"rows", u"строка", r - 1, {}};
    if (!value.isObject()) {
        problem = place.Where() + QStringLiteral(": должна быть объектом JSON");
        bad = {place.Path(), QStringLiteral("must be a JSON object")};
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    TFieldReader f(object, place);
    TRowDesign row;
    // Fields are read one after another without stopping at a failure; the reader keeps the
    // problem, and Failed() guards only the steps that use values read earlier.
    row.Magnitude = f.Text(QStringLiteral("magnitude"));
    row.Phase = f.Text(QStringLiteral("phase"));
    row.R = f.Text(QStringLiteral("r"));
    row.X = f.Text(QStringLiteral("x"));
    row.Z0 = f.Text(QStringLiteral("z0"));
    row.Checked = f.Boolean(QStringLiteral("checked"));
    row.MinArrow = f.Integer(QStringLiteral("rangeMin"), 0, 9);
    row.MaxArrow = f.Integer(QStringLiteral("rangeMax"), 1, 10);
    // The order check runs only when everything before it read, so it never compares an arrow that
    // failed. Equal arrows, such as 3 and 3, fail too.
    if (!f.Failed() && row.MinArrow >= row.MaxArrow)
        f.Fail(QStringLiteral("поле «rangeMin» должно быть меньше «rangeMax»"), QStringLiteral("rangeMin"),
               QStringLiteral("must be less than rangeMax"));
    row.Slider = f.Integer(QStringLiteral("slider"), 0, 100);
    row.FineCount = f.Integer(QStringLiteral("fineCount"), 0, 100);
    // The length is stored as text rather than a JSON number, because a JSON number is a double
    // and would lose long double digits; 0x1p-2 is exactly 0.25.
    const QString length = f.Text(QStringLiteral("lineLen"));
    if (!f.Failed()) {
        const std::optional<long double> v = ParseExactNumber(length);
        if (!v)
            f.Fail(QStringLiteral("поле «lineLen» должно быть точным шестнадцатеричным числом вида 0x1p-2"),
                   QStringLiteral("lineLen"), QStringLiteral("must be an exact hexadecimal number such as 0x1p-2"));
        else if (*v < ShortestLength || *v > LongestLength)
            f.Fail(QStringLiteral("поле «lineLen» вне пределов 0…1 длины волны"), QStringLiteral("lineLen"),
                   QStringLiteral("must be from 0 to 1 wavelength"));
        else
            row.LineLen = *v;
    }
    if (f.Failed()) {
        problem = f.Problem();
        bad = f.Bad();
        return std::nullopt;
    }
    return row;
}

} // namespace

QJsonObject DesignToJson(const TDesign& d)
{
    // Only rows 1..RowCount are written, in order, and row 0 is never stored, so the array holds
    // exactly the RowCount entries the reader requires.
    QJsonArray rows;
    for (int r = 1; r <= RowCount; ++r) {
        const TRowDesign& row = d.Rows[r];
        QJsonObject o;
        o.insert(QStringLiteral("magnitude"), row.Magnitude);
        o.insert(QStringLiteral("phase"), row.Phase);
        o.insert(QStringLiteral("r"), row.R);
        o.insert(QStringLiteral("x"), row.X);
        o.insert(QStringLiteral("z0"), row.Z0);
        o.insert(QStringLiteral("checked"), row.Checked);
        o.insert(QStringLiteral("rangeMin"), row.MinArrow);
        o.insert(QStringLiteral("rangeMax"), row.MaxArrow);
        o.insert(QStringLiteral("slider"), row.Slider);
        o.insert(QStringLiteral("fineCount"), row.FineCount);
        o.insert(QStringLiteral("lineLen"), ExactNumberText(row.LineLen));
        rows.append(o);
    }
    QJsonObject o;
    o.insert(QStringLiteral("format"), FormatName);
    // Every write carries FormatVersion and all five sections, so a written file always passes the
    // section presence check on reading.
    o.insert(QStringLiteral("version"), FormatVersion);
    o.insert(QStringLiteral("separator"), QString(QLatin1Char(d.Separator)));
    o.insert(QStringLiteral("driveMode"), d.CurrentMode ? QStringLiteral("current") : QStringLiteral("voltage"));
    o.insert(QStringLiteral("lengthUnit"), d.LenAsFraction ? QStringLiteral("wavelengths") : QStringLiteral("degrees"));
    o.insert(QStringLiteral("toleranceItem"), d.ToleranceItem);
    o.insert(QStringLiteral("toleranceText"), d.ToleranceText);
    o.insert(QStringLiteral("searchWindow"), d.SearchWindow);
    o.insert(QStringLiteral("colouredBy"), d.ColouredBy);
    // The names are indexed by the enum's value, so WorkbenchToolNames must keep TWorkbenchTool's
    // order; Geometry, the fifth value, writes "geometry".
    o.insert(QStringLiteral("workbenchTool"), WorkbenchToolNames.begin()[int(d.WorkbenchTool)]);
    o.insert(QStringLiteral("rows"), rows);
    o.insert(CutListSection, CutListToJson(d.CutListSettings));
    o.insert(DriveSection, DriveToJson(d.DriveSettings));
    o.insert(MeasurementsSection, MeasurementsToJson(d.Measurements));
    o.insert(GeometrySection, GeometryToJson(d.Geometry));
    o.insert(FeedSystemSection, FeedSystemToJson(d.FeedSystem));
    return o;
}

QByteArray DesignToBytes(const TDesign& design, bool indented)
{
    return QJsonDocument(DesignToJson(design)).toJson(indented ? QJsonDocument::Indented : QJsonDocument::Compact);
}

TReadOutcome DesignFromJson(const QJsonObject& object)
{
    // The format name is tested first, so any JSON object without it is NotADesign rather than a
    // bad field.
    if (object.value(QStringLiteral("format")).toString() != FormatName)
        return Failure(TReadStatus::NotADesign, QStringLiteral("это не файл проекта ORVET-DUNA"));
    int version = 0;
    {
        TFieldReader f(object);
        // Any integer from 1 to 2^30 reads here; a value above FormatVersion is then reported as
        // newer, not as bad.
        version = f.Integer(QStringLiteral("version"), 1, 1 << 30);
        if (f.Failed())
            return Failure(TReadStatus::BadField, f.Problem(), f.Bad());
        if (version > FormatVersion)
            return Failure(TReadStatus::NewerVersion,
                           QStringLiteral("файл записан более новой версией программы (версия формата %1; "
                                          "эта программа читает версии до %2)")
                               .arg(version)
                               .arg(FormatVersion));
    }

    TFieldReader f(object);
    TDesign d;
    const QString separator = f.Text(QStringLiteral("separator"));
    if (!f.Failed()) {
        // Only the one-character strings "," and "." are accepted, since the separator decides how
        // every typed text in the file reads.
        if (separator == QStringLiteral(","))
            d.Separator = ',';
        else if (separator == QStringLiteral("."))
            d.Separator = '.';
        else
            f.Fail(QStringLiteral("поле «separator» должно быть \",\" или \".\""), QStringLiteral("separator"),
                   QStringLiteral("must be \",\" or \".\""));
    }
    // Choice returns the position in its list, so driveMode "current" is 0 and lengthUnit
    // "wavelengths" is 1.
    d.CurrentMode = f.Choice(QStringLiteral("driveMode"), {"current", "voltage"}) == 0;
    d.LenAsFraction = f.Choice(QStringLiteral("lengthUnit"), {"degrees", "wavelengths"}) == 1;
    d.ToleranceItem = f.Integer(QStringLiteral("toleranceItem"), -1, 4);
    d.ToleranceText = f.Text(QStringLiteral("toleranceText"));
    // The integer range only bounds the number; SearchWindowIndex then admits only the listed
    // windows.
    const int window = f.Integer(QStringLiteral("searchWindow"), 0, Eval::WidestSearchWindow);
    if (!f.Failed()) {
        if (!Eval::SearchWindowIndex(window))
            f.Fail(QStringLiteral("поле «searchWindow» должно быть 200, 300, 500, 1000 или 2500"),
                   QStringLiteral("searchWindow"), QStringLiteral("must be 200, 300, 500, 1000 or 2500"));
        d.SearchWindow = window;
    }
    d.ColouredBy = f.Integer(QStringLiteral("colouredBy"), 0, RowCount);
    // Files older than JunctionPresetGroundSince have no workbenchTool and keep None.
    if (version >= JunctionPresetGroundSince)
        d.WorkbenchTool = TWorkbenchTool(f.Choice(QStringLiteral("workbenchTool"), WorkbenchToolNames));
    // Field gives nothing when the read fails, so Failed() is tested before rows is dereferenced.
    const auto rows = f.Field(QStringLiteral("rows"));
    if (f.Failed())
        return Failure(TReadStatus::BadField, f.Problem(), f.Bad());
    // The array must have exactly RowCount entries; a shorter or longer one is a bad field, never
    // padded or cut.
    if (!rows->isArray() || rows->toArray().size() != RowCount)
        return Failure(TReadStatus::BadField, QStringLiteral("поле «rows» должно быть списком из 4 строк"),
                       {QStringLiteral("rows"), QStringLiteral("must be a list of 4 entries")});
    const QJsonArray array = rows->toArray();
    QString problem;
    TBadField bad;
    // Rows are read in order, and the first bad one ends the read.
    for (int r = 1; r <= RowCount; ++r) {
        const std::optional<TRowDesign> row = ReadRow(array.at(r - 1), r, problem, bad);
        if (!row)
            return Failure(TReadStatus::BadField, problem, bad);
        d.Rows[r] = *row;
    }
    // Each section pairs its JSON key with the version that added it. Presence is checked for all
    // of them first, so a missing section is reported even when an earlier one is also bad.
    const TSection cutListSection{CutListSection, CutListSince};
    const TSection driveSection{DriveSection, DriveSince};
    const TSection measurementsSection{MeasurementsSection, NotesLayoutFeedSystemSince};
    const TSection geometrySection{GeometrySection, NotesLayoutFeedSystemSince};
    const TSection feedSystemSection{FeedSystemSection, NotesLayoutFeedSystemSince};
    // Every section the file's version has is there before any is read.
    for (const TSection* section :
         {&cutListSection, &driveSection, &measurementsSection, &geometrySection, &feedSystemSection})
        if (version >= section->Since && !object.contains(section->Name))
            return Failure(TReadStatus::BadField, QStringLiteral("нет поля ") + Quoted(section->Name),
                           {section->Name, QStringLiteral("is missing")});
    // A section an older file lacks keeps the design's default; the cut
    // list's texts under the file's separator.
    d.CutListSettings = CutList::DefaultSettings(d.Separator);
    // The && chain stops at the first section that fails, so problem and bad describe that one;
    // the geometry reader also gets the file's version. A version 1 file under ',' keeps the
    // default frequency text 3,55 set just above.
    const bool sectionsRead =
        ReadSection(object, version, cutListSection, CutListFromJson, d.CutListSettings, problem, bad) &&
        ReadSection(object, version, driveSection, DriveFromJson, d.DriveSettings, problem, bad) &&
        ReadSection(object, version, measurementsSection, MeasurementsFromJson, d.Measurements, problem, bad) &&
        ReadSection(
            object, version, geometrySection,
            [version](const QJsonValue& v, QString& p, TBadField& b) { return GeometryFromJson(v, version, p, b); },
            d.Geometry, problem, bad) &&
        ReadSection(object, version, feedSystemSection, FeedSystemFromJson, d.FeedSystem, problem, bad);
    if (!sectionsRead)
        return Failure(TReadStatus::BadField, problem, bad);
    TReadOutcome out;
    out.Design = d;
    return out;
}

TReadOutcome DesignFromBytes(const QByteArray& bytes)
{
    // Empty or whitespace-only bytes are reported as an empty file before any parsing.
    if (bytes.trimmed().isEmpty())
        return Failure(TReadStatus::NotADesign, QStringLiteral("файл пуст"));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Bad JSON and JSON that is not an object, such as an array, both count as NotADesign.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return Failure(TReadStatus::NotADesign, QStringLiteral("это не файл проекта ORVET-DUNA (не JSON-объект)"));
    return DesignFromJson(doc.object());
}

QString SwapSeparator(const QString& text)
{
    QString out = text;
    // One pass swaps both ways: replacing ',' by '.' and then '.' by ',' in two passes would leave
    // only commas. "0,05-0,2" becomes "0.05-0.2".
    for (QChar& c : out) {
        if (c == QLatin1Char(','))
            c = QLatin1Char('.');
        else if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
    }
    return out;
}

TDesign WithSeparator(const TDesign& design, char to)
{
    if (design.Separator == to)
        return design;
    TDesign d = design;
    for (int r = 1; r <= RowCount; ++r) {
        TRowDesign& row = d.Rows[r];
        // Only the five typed boxes of each row change; LineLen and the other fields are numbers,
        // not texts.
        for (QString* t : {&row.Magnitude, &row.Phase, &row.R, &row.X, &row.Z0})
            *t = SwapSeparator(*t);
    }
    d.CutListSettings = SwappedSeparator(d.CutListSettings);
    d.DriveSettings = SwappedSeparator(d.DriveSettings);
    d.Measurements = SwappedSeparator(d.Measurements);
    d.Geometry = SwappedSeparator(d.Geometry);
    d.FeedSystem = SwappedSeparator(d.FeedSystem);
    // The separator is set after the texts, so the design names the separator its texts are now
    // under.
    d.Separator = to;
    return d;
}

} // namespace Duna::Design
