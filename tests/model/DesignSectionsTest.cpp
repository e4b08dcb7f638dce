// The sections of a design file that hold the cut-list and element
// impedance settings: files of the older versions, broken fields, the
// separator swap.
#include "design/DesignJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

using namespace Duna;
using namespace Duna::Design;

namespace {

// Four rows as the first versions wrote them: row 1 driven at 1/0° into
// 50 ohms, an eighth of a wavelength long.
const char OldRows[] =
    R"("rows":[{"checked":true,"fineCount":0,"lineLen":"0x1p-3","magnitude":"1","phase":"0",)"
    R"("r":"50","rangeMax":10,"rangeMin":0,"slider":12,"x":"0","z0":"50"},)"
    R"({"checked":false,"fineCount":0,"lineLen":"0x0p+0","magnitude":"0","phase":"0",)"
    R"("r":"0","rangeMax":10,"rangeMin":0,"slider":0,"x":"0","z0":"50"},)"
    R"({"checked":false,"fineCount":0,"lineLen":"0x0p+0","magnitude":"0","phase":"0",)"
    R"("r":"0","rangeMax":10,"rangeMin":0,"slider":0,"x":"0","z0":"50"},)"
    R"({"checked":false,"fineCount":0,"lineLen":"0x0p+0","magnitude":"0","phase":"0",)"
    R"("r":"0","rangeMax":10,"rangeMin":0,"slider":0,"x":"0","z0":"72,5"}])";

// OldFile assembles a pre-version-4 file as raw JSON bytes in this order: the header with the
// version and the quoted separator, then `more`, then the four rows, then the closing brace.
// Nothing parses the pieces on the way, so `more` must be empty or end in a comma, as both section
// constants below do.
QByteArray OldFile(int version, const char* separator, const std::string& more = "")
{
    return QByteArray(R"({"format":"orvet-duna-design","version":)") + QByteArray::number(version) +
           R"(,"separator":")" + separator +
           R"(","driveMode":"current","lengthUnit":"degrees","toleranceItem":0,)"
           R"("toleranceText":"0,05-0,2","searchWindow":300,"colouredBy":1,)" +
           QByteArray::fromStdString(more) + OldRows + "}";
}

// The cut list of a version-2 file: 7.05 MHz, row 2 on a typed factor.
const char CutListOfVersion2[] =
    R"("cutList":{"allowance":"15","frequency":"7,05","halfWaveToAll":false,"rows":[)"
    R"j({"cable":"RG-213 (сплошной ПЭ)","minimumLength":"","vf":"0,66"},)j"
    R"({"cable":"другой","minimumLength":"30","vf":"0,8"},)"
    R"({"cable":"Ленточная 450 Ом","minimumLength":"","vf":"0,66"},)"
    R"j({"cable":"RG-213 (сплошной ПЭ)","minimumLength":"","vf":"0,66"}]},)j";

// A version-3 file: the cut list above and the impedance window never
// typed into.
const std::string DriveOfVersion3 = std::string(CutListOfVersion2) +
    R"("drive":{"mutual":{"1-2":{"r":"","x":""},"1-3":{"r":"","x":""},"1-4":{"r":"","x":""},)"
    R"("2-3":{"r":"","x":""},"2-4":{"r":"","x":""},"3-4":{"r":"","x":""}},)"
    R"("self":[{"r":"","x":""},{"r":"","x":""},{"r":"","x":""},{"r":"","x":""}]},)";

// The cut list that CutListOfVersion2 should read into. It starts from the comma defaults, because
// that file's separator is a comma, and changes only what the JSON types differently. Rows are
// numbered 1 to 4 here, so JSON row 1, the second in the list, is Rows[2]. Rows 1 and 4 stay at
// their defaults, and row 3 differs only in its cable.
CutList::TCutListSettings Version2CutList()
{
    CutList::TCutListSettings s = CutList::DefaultSettings(',');
    s.Frequency = QStringLiteral("7,05");
    s.Allowance = QStringLiteral("15");
    s.Rows[2] = {CutList::OtherCable(), QStringLiteral("0,8"), QStringLiteral("30")};
    s.Rows[3].Cable = 6;
    return s;
}

// Files of versions 1 to 3 each lack some sections. Each must open with the defaults for what it
// lacks and keep exactly what it holds.
TEST(DesignSections, OlderVersionsOpenWithTheDefaultsOfWhatTheyLack)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        char separator;
        CutList::TCutListSettings cutList;
    };
    const Case cases[] = {
        {"version 1, comma", OldFile(1, ","), ',', CutList::DefaultSettings(',')},
        {"version 1, point", OldFile(1, "."), '.', CutList::DefaultSettings('.')},
        {"version 2", OldFile(2, ",", CutListOfVersion2), ',', Version2CutList()},
        {"version 3", OldFile(3, ",", DriveOfVersion3), ',', Version2CutList()},
    };
    // The row checks are the same for every case. The hex text "0x1p-3" must read as 0.125. Z0
    // "72,5" stays as written even in the point-separator file, so row texts are not converted on
    // reading.
    for (const Case& c : cases) {
        const TReadOutcome out = DesignFromBytes(c.bytes);
        ASSERT_TRUE(out.Ok()) << c.name << ": " << out.Problem.toStdString();
        EXPECT_EQ(out.Design.Separator, c.separator) << c.name;
        EXPECT_EQ(out.Design.Rows[1].R, "50") << c.name;
        EXPECT_EQ(out.Design.Rows[1].LineLen, 0.125L) << c.name;
        EXPECT_EQ(out.Design.Rows[4].Z0, "72,5") << c.name;
        EXPECT_EQ(out.Design.ColouredBy, 1) << c.name;
        EXPECT_TRUE(out.Design.CutListSettings == c.cutList) << c.name;
        EXPECT_TRUE(out.Design.DriveSettings == Drive::TDriveSettings{}) << c.name;
        // No file before version 4 had a layout, notes of measurements or
        // analysis settings.
        EXPECT_TRUE(out.Design.Measurements == TMeasurementNotes{}) << c.name;
        // Present false and an otherwise default geometry together mean that no layout was
        // invented for an old file.
        EXPECT_FALSE(out.Design.Geometry.Present) << c.name;
        EXPECT_TRUE(out.Design.Geometry == TGeometrySettings{}) << c.name;
        EXPECT_TRUE(out.Design.FeedSystem == TFeedSystemSettings{}) << c.name;
        // Saved again, it is a file of this version with the same design.
        const QJsonObject again = DesignToJson(out.Design);
        // Saving the opened design writes FormatVersion, not the old version. Reading that back
        // must give the same TDesign, so nothing of the old file is lost on the way up.
        EXPECT_EQ(again.value(QStringLiteral("version")).toInt(), FormatVersion);
        EXPECT_EQ(DesignFromJson(again).Design, out.Design) << c.name;
    }
    // A listed cable may be named as printed on it; letter case is no matter.
    QByteArray shortName = OldFile(2, ",", CutListOfVersion2);
    // QByteArray::replace changes every occurrence, so rows 1 and 4 both carry the short
    // lower-case name. Both must still resolve to the same listed cable as before.
    shortName.replace("RG-213 (сплошной ПЭ)", "rg-213");
    const TReadOutcome out = DesignFromBytes(shortName);
    ASSERT_TRUE(out.Ok()) << out.Problem.toStdString();
    EXPECT_TRUE(out.Design.CutListSettings == Version2CutList());
}

// A design whose sections differ from the defaults everywhere.
TDesign DesignWithSections()
{
    // Every number text here uses a point and differs from its default. This lets the separator
    // test check each field as it moves to a comma, and lets the broken-fields test start from a
    // file with all sections filled.
    TDesign d;
    d.CutListSettings.Frequency = QStringLiteral("14.1");
    d.CutListSettings.Rows[4] = {CutList::OtherCable(), QStringLiteral("0.72"), QStringLiteral("5.5")};
    d.DriveSettings.Self[3] = {QStringLiteral("40"), QStringLiteral("-3.5")};
    // The pair is written as (2, 4) and read back in the separator test as MutualOf(4, 2), so the
    // order of a pair does not matter.
    d.DriveSettings.MutualOf(2, 4) = {QStringLiteral("12.25"), QStringLiteral("7")};
    d.Measurements.Rows[2] = {QStringLiteral("/home/ua/ant2.s1p"), QStringLiteral("7.1"), 0, 0,
                              QStringLiteral("46.154"), QStringLiteral("-19.231")};
    d.Measurements.MutualOf(1, 3) = {QStringLiteral("/home/ua/pair.s2p"), QStringLiteral("3.55"), 1, 2,
                                     QStringLiteral("8.33"), QStringLiteral("-18.74")};
    // Present must be true for the layout fields below to be part of the design that is compared
    // after a round trip.
    d.Geometry.Present = true;
    d.Geometry.Dipoles = true;
    d.Geometry.LengthDeg = QStringLiteral("175.5");
    d.Geometry.WireRadiusMm = QStringLiteral("12.5");
    d.Geometry.Count = 3;
    d.Geometry.Elements[2] = {QStringLiteral("10.5"), QStringLiteral("-2.25"), QStringLiteral("3.5")};
    d.FeedSystem.Loss[3] = {TLossSource::Typed, QStringLiteral("1.25")};
    d.FeedSystem.Loss[4].Source = TLossSource::Lossless;
    d.FeedSystem.SweepFrom = QStringLiteral("3.5");
    d.Geometry.JunctionTyped = true;
    d.Geometry.JunctionX = QStringLiteral("1.5");
    d.Geometry.JunctionY = QStringLiteral("-0.25");
    d.Geometry.SlackM = QStringLiteral("2.5");
    d.Geometry.Preset = TPresetKind::FourSquare;
    d.Geometry.Direction = 2;
    d.Geometry.Ground = TGroundKind::Typed;
    d.Geometry.GroundEps = QStringLiteral("15.5");
    d.Geometry.GroundSigma = QStringLiteral("0.002");
    d.WorkbenchTool = TWorkbenchTool::Solutions;
    return d;
}

// Replace sets or removes one field deep inside a JSON object. Qt JSON containers are read out as
// copies, so each level is changed and then inserted back into its parent. For example,
// "cutList/rows/1/cable" reads cutList as an object, then rows as an array, takes element 1, sets
// its cable and writes the pieces back from the inside out. A missing or non-object key yields an
// empty object, which is filled and inserted.
void Replace(QJsonObject& o, const QStringList& path, const QJsonValue& v)
{
    const QString& key = path.front();
    if (path.size() == 1) {
        // An Undefined value means "remove the field". This is how the cases express a missing
        // key.
        if (v.isUndefined())
            o.remove(key);
        else
            o.insert(key, v);
        return;
    }
    const QJsonValue inner = o.value(key);
    // A list is indexed by the next path step. If that step is the last one, the whole element is
    // replaced, which lets a case put a non-object such as a string or null in a row.
    if (inner.isArray()) {
        QJsonArray a = inner.toArray();
        const int i = path[1].toInt();
        QJsonObject element = a.at(i).toObject();
        if (path.size() == 2)
            a.replace(i, v);
        else {
            Replace(element, path.mid(2), v);
            a.replace(i, element);
        }
        o.insert(key, a);
    } else {
        QJsonObject element = inner.toObject();
        Replace(element, path.mid(1), v);
        o.insert(key, element);
    }
}

// Each case breaks exactly one field of an otherwise valid file. The read must fail with that
// field's place in the message and in Bad, and it must keep no part of the design.
TEST(DesignSections, BrokenFieldsAreRefusedWithTheirPlace)
{
    struct Case {
        const char* path; // keys and list places, "/" between
        QJsonValue value; // Undefined removes the field
        const char* problem;
    };
    const QJsonValue gone = QJsonValue::Undefined;
    // Only the start of each expected problem is compared, so long messages such as the "one of"
    // lists appear shortened. Messages count rows, pairs and lines from 1 while the paths count
    // from 0: "cutList/rows/0" is reported as row 1, and "measurements/mutual/5" as pair 6.
    const Case cases[] = {
        {"cutList", gone, "нет поля «cutList»"},
        {"drive", gone, "нет поля «drive»"},
        {"cutList", 5, "поле «cutList» должно быть объектом JSON"},
        {"cutList/frequency", 3.55, "раздел «cutList»: поле «frequency» должно быть текстом"},
        {"cutList/allowance", gone, "раздел «cutList»: нет поля «allowance»"},
        {"cutList/halfWaveToAll", QStringLiteral("true"), "раздел «cutList»: поле «halfWaveToAll» должно быть true"},
        {"cutList/rows", QJsonArray{1, 2, 3}, "раздел «cutList»: поле «rows» должно быть списком из 4 строк"},
        {"cutList/rows/0", QStringLiteral("RG-58"), "раздел «cutList», строка 1: должна быть объектом JSON"},
        {"cutList/rows/1/cable", 3, "раздел «cutList», строка 2: поле «cable» должно быть текстом"},
        {"cutList/rows/1/cable", QStringLiteral("RG-62"), "раздел «cutList», строка 2: поле «cable»: нет кабеля «RG-62»"},
        {"cutList/rows/3/vf", gone, "раздел «cutList», строка 4: нет поля «vf»"},
        {"cutList/rows/2/minimumLength", QStringLiteral("1\t2"), "раздел «cutList», строка 3: поле «minimumLength» содержит"},
        {"drive", QJsonArray{}, "поле «drive» должно быть объектом JSON"},
        {"drive/self", QJsonArray{1, 2, 3, 4, 5}, "раздел «drive»: поле «self» должно быть списком из 4 строк"},
        {"drive/self/2/x", 1, "раздел «drive», строка 3: поле «x» должно быть текстом"},
        {"drive/self/0", QJsonValue::Null, "раздел «drive», строка 1: должна быть объектом JSON"},
        {"drive/mutual", QJsonArray{}, "раздел «drive»: поле «mutual» должно быть объектом JSON"},
        {"drive/mutual/2-4", gone, "раздел «drive», поле «mutual»: нет поля «2-4»"},
        {"drive/mutual/1-3", QStringLiteral("5"), "раздел «drive», пара 1-3: должна быть объектом JSON"},
        {"drive/mutual/3-4/r", QJsonValue::Null, "раздел «drive», пара 3-4: поле «r» должно быть текстом"},
        {"measurements", gone, "нет поля «measurements»"},
        {"measurements/rows", QJsonArray{}, "раздел «measurements»: поле «rows» должно быть списком из 4 строк"},
        {"measurements/mutual/5/portB", 100, "раздел «measurements», пара 6: поле «portB» вне пределов 0…99"},
        {"measurements/rows/3/x", gone, "раздел «measurements», строка 4: нет поля «x»"},
        {"measurements/self/0/file", 7, "раздел «measurements», строка 1: поле «file» должно быть текстом"},
        {"geometry", QJsonValue::Null, "поле «geometry» должно быть объектом JSON"},
        {"geometry/kind", QStringLiteral("yagi"), "раздел «geometry»: поле «kind» должно быть одним из"},
        {"geometry/present", 1, "раздел «geometry»: поле «present» должно быть true или false"},
        {"geometry/count", 5, "раздел «geometry»: поле «count»"},
        {"geometry/elements/1/y", gone, "раздел «geometry», элемент 2: нет поля «y»"},
        {"geometry/slackM", gone, "раздел «geometry»: нет поля «slackM»"},
        {"geometry/preset", QStringLiteral("yagi"), "раздел «geometry»: поле «preset» должно быть одним из"},
        {"geometry/direction", 4, "раздел «geometry»: поле «direction»"},
        {"geometry/ground", QStringLiteral("clay"), "раздел «geometry»: поле «ground» должно быть одним из"},
        {"geometry/junctionTyped", QStringLiteral("no"), "раздел «geometry»: поле «junctionTyped» должно быть true"},
        {"workbenchTool", QStringLiteral("pattern"), "поле «workbenchTool» должно быть одним из"},
        {"feedSystem", gone, "нет поля «feedSystem»"},
        {"feedSystem/lines/2/loss", QStringLiteral("none"), "раздел «feedSystem», линия 3: поле «loss» должно быть одним из"},
        {"feedSystem/sweepPoints", 61, "раздел «feedSystem»: поле «sweepPoints» должно быть текстом"},
    };
    // The base file is checked to be valid first, so each failure below can come only from the
    // single change a case makes.
    const QJsonObject valid = DesignToJson(DesignWithSections());
    ASSERT_TRUE(DesignFromJson(valid).Ok());
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one case's change out of the next.
        QJsonObject o = valid;
        Replace(o, QString::fromLatin1(c.path).split(QLatin1Char('/')), c.value);
        const TReadOutcome out = DesignFromJson(o);
        // Any refused field gives BadField and an empty default TDesign, never a partly filled
        // one.
        EXPECT_EQ(out.Status, TReadStatus::BadField) << c.path;
        EXPECT_TRUE(out.Problem.startsWith(QString::fromUtf8(c.problem))) << out.Problem.toStdString();
        EXPECT_EQ(out.Design, TDesign{}) << c.path;
        // The command line's name of the field: its JSON path, list places
        // in brackets ("cutList/rows/1/cable" is "cutList.rows[1].cable").
        QString field;
        // A step that parses as an integer becomes a bracketed index, and any other step is joined
        // with a dot. "cutList/rows/1/cable" builds "cutList", ".rows", "[1]" and ".cable".
        // "drive/mutual/2-4" does not parse as an integer, so it gives "drive.mutual.2-4".
        for (const QString& step : QString::fromLatin1(c.path).split(QLatin1Char('/'))) {
            bool index = false;
            step.toInt(&index);
            field += index ? QLatin1Char('[') + step + QLatin1Char(']') : (field.isEmpty() ? step : QLatin1Char('.') + step);
        }
        EXPECT_EQ(out.Bad.Field, field) << c.path;
        EXPECT_EQ(out.Bad.Rule, c.value.isUndefined() ? QStringLiteral("is missing") : out.Bad.Rule) << c.path;
        EXPECT_FALSE(out.Bad.Rule.isEmpty()) << c.path;
    }
    // A version-2 file must have the section version 2 added.
    const TReadOutcome out = DesignFromBytes(OldFile(2, "."));
    EXPECT_EQ(out.Status, TReadStatus::BadField);
    EXPECT_EQ(out.Problem, "нет поля «cutList»");
}

TEST(DesignSections, VersionFourLayoutOpensWithTheDefaultsOfWhatVersionFiveAdded)
{
    // A version-4 layout has no junction, direction or ground: it opens with
    // their defaults, the rest of the layout as saved.
    TDesign d = DesignWithSections();
    // The expected design is the full one with the nine fields added in version 5 reset to their
    // defaults. WorkbenchTool becomes None, since the removed key is not carried by a version-4
    // file.
    const TDesign expected = [&] {
        TDesign e = d;
        const TGeometrySettings defaults;
        e.Geometry.JunctionTyped = defaults.JunctionTyped;
        e.Geometry.JunctionX = defaults.JunctionX;
        e.Geometry.JunctionY = defaults.JunctionY;
        e.Geometry.SlackM = defaults.SlackM;
        e.Geometry.Preset = defaults.Preset;
        e.Geometry.Direction = defaults.Direction;
        e.Geometry.Ground = defaults.Ground;
        e.Geometry.GroundEps = defaults.GroundEps;
        e.Geometry.GroundSigma = defaults.GroundSigma;
        e.WorkbenchTool = TWorkbenchTool::None;
        return e;
    }();
    QJsonObject o = DesignToJson(d);
    // The version is lowered before the keys are removed, so their absence is accepted only
    // because the file claims version 4. The same removals in a current file would be refused, as
    // in the broken-fields test.
    o.insert(QStringLiteral("version"), 4);
    o.remove(QStringLiteral("workbenchTool"));
    QJsonObject g = o.value(QStringLiteral("geometry")).toObject();
    // These are the same nine fields that the expected design resets above. Every other geometry
    // key stays in the file and must read back as saved.
    for (const char* key : {"junctionTyped", "junctionX", "junctionY", "slackM", "preset", "direction", "ground",
                            "groundEps", "groundSigma"})
        g.remove(QString::fromLatin1(key));
    o.insert(QStringLiteral("geometry"), g);
    const TReadOutcome out = DesignFromJson(o);
    ASSERT_TRUE(out.Ok()) << out.Problem.toStdString();
    EXPECT_EQ(out.Design, expected);
}

// WithSeparator rewrites the separator in every number text of every section, and going back must
// restore the design exactly.
TEST(DesignSections, NumberTextsMoveToTheOtherSeparatorBothWays)
{
    const TDesign point = DesignWithSections();
    const TDesign comma = WithSeparator(point, ',');
    EXPECT_EQ(comma.CutListSettings.Frequency, "14,1");
    // Rows[1] was never set in DesignWithSections, so its default vf text is converted too, not
    // just the edited fields.
    EXPECT_EQ(comma.CutListSettings.Rows[1].Vf, "0,66");
    EXPECT_EQ(comma.CutListSettings.Rows[4].Vf, "0,72");
    EXPECT_EQ(comma.CutListSettings.Rows[4].MinimumLength, "5,5");
    // The cable choice is not a number text and passes through unchanged.
    EXPECT_EQ(comma.CutListSettings.Rows[4].Cable, CutList::OtherCable());
    EXPECT_EQ(comma.DriveSettings.Self[3].X, "-3,5");
    EXPECT_EQ(comma.DriveSettings.MutualOf(4, 2).R, "12,25");
    // A text with no separator in it, such as "7", stays as it is.
    EXPECT_EQ(comma.DriveSettings.MutualOf(4, 2).X, "7");
    EXPECT_EQ(comma.Measurements.Rows[2].Frequency, "7,1");
    EXPECT_EQ(comma.Measurements.Rows[2].R, "46,154");
    EXPECT_EQ(comma.Measurements.Rows[2].File, "/home/ua/ant2.s1p"); // a path is not a number
    EXPECT_EQ(comma.Geometry.LengthDeg, "175,5");
    EXPECT_EQ(comma.Geometry.Elements[2].Y, "-2,25");
    EXPECT_EQ(comma.Geometry.WireRadiusMm, "12,5");
    EXPECT_EQ(comma.FeedSystem.Loss[3].Typed, "1,25");
    EXPECT_EQ(comma.FeedSystem.SweepFrom, "3,5");
    EXPECT_EQ(comma.Geometry.JunctionX, "1,5");
    EXPECT_EQ(comma.Geometry.SlackM, "2,5");
    EXPECT_EQ(comma.Geometry.GroundSigma, "0,002");
    // Converting back to a point must give a design equal to the original in every field,
    // including those not checked one by one above.
    EXPECT_EQ(WithSeparator(comma, '.'), point);
    // The defaults of one separator become those of the other.
    EXPECT_TRUE(WithSeparator(TDesign{}, ',').CutListSettings == CutList::DefaultSettings(','));
}

} // namespace
