// Design files without the window: the exact text of a length, the JSON,
// the checks of every field, the separator swap and random damage.
#include "design/DesignJson.h"
#include "design/ExactNumber.h"

#include "DesignJsonEdit.h"
#include "numbers/NumberText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace Duna;
using namespace Duna::Design;

namespace {

// The 10-byte compare below assumes a 64-bit-mantissa long double. On any other layout this stops
// the build instead of comparing the wrong bytes.
static_assert(std::numeric_limits<long double>::digits == 64, "the 10 bytes compared are a whole x87 80-bit long double");
// Bytes are compared rather than using ==, because == passes −0.0 against 0.0. The value's ten
// bytes are compared, not the padding after them.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// A small design with something unusual in every row.
TDesign SmallDesign()
{
    // Defaults are flipped wherever possible, so a field lost through JSON shows up as a
    // difference.
    TDesign d;
    d.Separator = ',';
    d.CurrentMode = false;
    d.LenAsFraction = true;
    d.ToleranceItem = 3;
    d.ToleranceText = QStringLiteral("1,25-2,0");
    d.SearchWindow = 1000;
    d.ColouredBy = 2;
    // Text fields keep what was typed, even "j", which is not a number.
    d.Rows[1] = {QStringLiteral("1,5"), QStringLiteral("-90"), QStringLiteral("36,6"), QStringLiteral("j"),
                 QStringLiteral("37,5"), true, 2, 3, 50, 7, 0.25L};
    // A leading space and the exponent form are kept as typed.
    d.Rows[2].Magnitude = QStringLiteral(" 1e2");
    d.Rows[2].Checked = false;
    // 0.1 has no exact binary form, so its saved text must carry every bit.
    d.Rows[2].LineLen = 0.1L;
    d.Rows[3].LineLen = 1.0L;
    d.Rows[3].Slider = 100;
    d.CutListSettings = CutList::DefaultSettings(',');
    d.CutListSettings.Frequency = QStringLiteral("7,1");
    d.CutListSettings.Allowance = QStringLiteral("20");
    d.CutListSettings.HalfWaveToAll = true;
    // In the cable list's order index 5 is LMR-400, and the JSON stores the name, not the index.
    d.CutListSettings.Rows[1].Cable = 5;
    d.CutListSettings.Rows[2].Cable = CutList::OtherCable();
    d.CutListSettings.Rows[2].Vf = QStringLiteral("0,705");
    d.CutListSettings.Rows[3].MinimumLength = QStringLiteral("12,5");
    d.DriveSettings.Self[1] = {QStringLiteral("36,5"), QStringLiteral("21,3")};
    d.DriveSettings.Self[2] = d.DriveSettings.Self[1];
    // MutualOf(2, 1) is saved under "1-2", whichever order the indices are given in.
    d.DriveSettings.MutualOf(2, 1) = {QStringLiteral("15,5"), QStringLiteral("-28,3")};
    d.DriveSettings.MutualOf(3, 4) = {QStringLiteral("1e1"), QString()};
    return d;
}

TEST(ExactNumber, ReadsBackEveryBit)
{
    // 0.3 plus 37 steps of 0.0001 accumulates rounding, so the result is no short decimal.
    long double fine = 0.3L;
    for (int i = 0; i < 37; ++i)
        fine += 0.0001L; // a length after fine steps, with their rounding
    // −0.0 and the value just below 1 test the sign and the last bit.
    const long double values[] = {0.0L,  -0.0L, 0.25L, 0.1L, 1.0L, 0.0001L, -0.0001L, fine,
                                  std::nextafter(1.0L, 0.0L), 0.3L + 0.7L * 37 / 100, 1e-30L, 12345.678L};
    for (long double v : values) {
        // The text must round-trip bit for bit, which a decimal of limited digits would not
        // promise.
        const QString text = ExactNumberText(v);
        const auto back = ParseExactNumber(text);
        ASSERT_TRUE(back) << text.toStdString();
        EXPECT_TRUE(SameBits(*back, v)) << text.toStdString();
    }
}

TEST(ExactNumber, TextsAreTheCHexadecimalNotation)
{
    // The mantissa is a whole hex number and the exponent is binary: 0.25 is 0x1 × 2^-2. 0.1 needs
    // the full 64-bit mantissa, times 2^-67.
    EXPECT_EQ(ExactNumberText(0.25L), "0x1p-2");
    EXPECT_EQ(ExactNumberText(1.0L), "0x1p+0");
    EXPECT_EQ(ExactNumberText(0.0L), "0x0p+0");
    EXPECT_EQ(ExactNumberText(0.1L), "0xcccccccccccccccdp-67");
    EXPECT_EQ(ExactNumberText(-3.0L), "-0x3p+0");
    // What a person or another program may write.
    EXPECT_EQ(*ParseExactNumber("0X8000000000000000P-65"), 0.25L);
    EXPECT_EQ(*ParseExactNumber("0x1p2"), 4.0L);
}

TEST(ExactNumber, RefusesAnythingElse)
{
    // Refused: decimals, missing parts, a hex fraction, spaces, a leading plus, 17 hex digits
    // (over 64 bits), exponents out of range, nan and inf.
    for (const char* text : {"", "0.25", "0x", "0x1", "0x1p", "0xp-2", "1p-2", "0x1.8p-1", " 0x1p-2", "0x1p-2 ",
                             "0x11111111111111111p-2", "0x1p99999", "0xgp-2", "+0x1p-2", "0x1p-123456", "nan",
                             "inf"})
        EXPECT_FALSE(ParseExactNumber(QString::fromLatin1(text))) << text;
}

TEST(DesignJson, SmallDesignHasThisExactText)
{
// A value typed by hand: no note of a measurement.
#define NOTE R"({"file":"","frequency":"","portA":0,"portB":0,"r":"","x":""})"
    // The output is compact and its keys come out sorted, as QJsonObject keeps them. Cables are
    // saved by name and lineLen as hex. Sections the design never set are written with their
    // defaults.
    EXPECT_EQ(QString::fromUtf8(DesignToBytes(SmallDesign(), false)).toStdString(),
              R"({"colouredBy":2,)"
              R"("cutList":{"allowance":"20","frequency":"7,1","halfWaveToAll":true,"rows":[)"
              R"j({"cable":"LMR-400 (вспененный ПЭ)","minimumLength":"","vf":"0,66"},)j"
              R"({"cable":"другой","minimumLength":"","vf":"0,705"},)"
              R"j({"cable":"RG-213 (сплошной ПЭ)","minimumLength":"12,5","vf":"0,66"},)j"
              R"j({"cable":"RG-213 (сплошной ПЭ)","minimumLength":"","vf":"0,66"}]},)j"
              R"("drive":{"mutual":{"1-2":{"r":"15,5","x":"-28,3"},"1-3":{"r":"","x":""},"1-4":{"r":"","x":""},)"
              R"("2-3":{"r":"","x":""},"2-4":{"r":"","x":""},"3-4":{"r":"1e1","x":""}},)"
              R"("self":[{"r":"36,5","x":"21,3"},{"r":"36,5","x":"21,3"},{"r":"","x":""},{"r":"","x":""}]},)"
              R"("driveMode":"voltage",)"
              R"("feedSystem":{"lines":[{"loss":"cable","typedLoss":""},{"loss":"cable","typedLoss":""},)"
              R"({"loss":"cable","typedLoss":""},{"loss":"cable","typedLoss":""}],)"
              R"("sweepFrom":"","sweepPoints":"61","sweepTo":""},)"
              R"("format":"orvet-duna-design",)"
              R"("geometry":{"count":2,"direction":0,)"
              R"("elements":[{"groundLoss":"0","x":"0","y":"0"},{"groundLoss":"0","x":"0","y":"0"},)"
              R"({"groundLoss":"0","x":"0","y":"0"},{"groundLoss":"0","x":"0","y":"0"}],)"
              R"("elevation":"0","ground":"perfect","groundEps":"13","groundSigma":"0",)"
              R"("junctionTyped":false,"junctionX":"0","junctionY":"0",)"
              R"("kind":"monopole","lengthDeg":"90","positionUnit":"metres","present":false,"preset":"none",)"
              R"("slackM":"1","wireRadiusMm":"10"},)"
              R"("lengthUnit":"wavelengths",)"
              R"("measurements":{"mutual":[)" NOTE "," NOTE "," NOTE "," NOTE "," NOTE "," NOTE R"(],)"
              R"("rows":[)" NOTE "," NOTE "," NOTE "," NOTE R"(],"self":[)" NOTE "," NOTE "," NOTE "," NOTE R"(]},)"
              R"("rows":[{"checked":true,"fineCount":7,"lineLen":"0x1p-2","magnitude":"1,5","phase":"-90",)"
              R"("r":"36,6","rangeMax":3,"rangeMin":2,"slider":50,"x":"j","z0":"37,5"},)"
              R"({"checked":false,"fineCount":0,"lineLen":"0xcccccccccccccccdp-67","magnitude":" 1e2","phase":"0",)"
              R"("r":"0","rangeMax":10,"rangeMin":0,"slider":0,"x":"0","z0":"50"},)"
              R"({"checked":false,"fineCount":0,"lineLen":"0x1p+0","magnitude":"0","phase":"0",)"
              R"("r":"0","rangeMax":10,"rangeMin":0,"slider":100,"x":"0","z0":"50"},)"
              R"({"checked":false,"fineCount":0,"lineLen":"0x0p+0","magnitude":"0","phase":"0",)"
              R"("r":"0","rangeMax":10,"rangeMin":0,"slider":0,"x":"0","z0":"50"}],)"
              R"("searchWindow":1000,"separator":",","toleranceItem":3,"toleranceText":"1,25-2,0","version":5,)"
              R"("workbenchTool":"none"})");
#undef NOTE
}

TEST(DesignJson, RoundTripKeepsEverything)
{
    for (const TDesign& d : {TDesign{}, SmallDesign()}) {
        for (bool indented : {true, false}) {
            // The operator== check alone would pass −0.0 against 0.0 in lineLen, hence SameBits as
            // well.
            const TReadOutcome back = DesignFromBytes(DesignToBytes(d, indented));
            ASSERT_TRUE(back.Ok()) << back.Problem.toStdString();
            EXPECT_EQ(back.Design, d);
            for (int r = 1; r <= RowCount; ++r)
                EXPECT_TRUE(SameBits(back.Design.Rows[r].LineLen, d.Rows[r].LineLen));
        }
    }
}

// Applies change to the JSON of the small design and reads it back.
template <class F>
TReadOutcome ReadChanged(F change)
{
    // Working on the JSON object lets a test change a single field before it is read.
    QJsonObject o = DesignToJson(SmallDesign());
    change(o);
    return DesignFromJson(o);
}

TEST(DesignJson, EveryMissingFieldIsNamed)
{
    const QJsonObject valid = DesignToJson(SmallDesign());
    for (const QString& key : valid.keys()) {
        const TReadOutcome out = ReadChanged([&](QJsonObject& o) { o.remove(key); });
        ASSERT_FALSE(out.Ok()) << key.toStdString();
        // Without "format" the input is not a design at all. Any other missing key is named in the
        // problem text.
        if (key == QStringLiteral("format"))
            EXPECT_EQ(out.Status, TReadStatus::NotADesign);
        else
            EXPECT_TRUE(out.Problem.contains(key)) << out.Problem.toStdString();
    }
    const QJsonObject row = valid.value(QStringLiteral("rows")).toArray().at(0).toObject();
    for (const QString& key : row.keys()) {
        // Row 3 is index 2 in the array, hence the path rows[2].
        const TReadOutcome out = ReadChanged([&](QJsonObject& o) { SetRowField(o, 3, key, QJsonValue::Undefined); });
        ASSERT_EQ(out.Status, TReadStatus::BadField) << key.toStdString();
        EXPECT_EQ(out.Problem, QStringLiteral("строка 3: нет поля «%1»").arg(key));
        // The command line names it by its place in the JSON.
        EXPECT_EQ(out.Bad.Field, QStringLiteral("rows[2].") + key);
        EXPECT_EQ(out.Bad.Rule, QStringLiteral("is missing"));
    }
}

TEST(DesignJson, WrongTypesAndValuesAreRefusedWithTheirField)
{
    struct Case {
        const char* key; // row field when row > 0
        int row;
        QJsonValue value;
        const char* problem;
    };
    // Row 0 means a top-level field. Row 1 has rangeMin 2 and rangeMax 3, so setting rangeMin to 3
    // or rangeMax to 2 breaks their order while each value stays within its own range. lineLen
    // must be exact hex text within range, so 2 and −0.25 fail.
    const Case cases[] = {
        {"version", 0, QStringLiteral("1"), "поле «version» должно быть целым числом"},
        {"version", 0, 0, "поле «version» вне пределов"},
        {"version", 0, 1.5, "поле «version» должно быть целым числом"},
        {"separator", 0, QStringLiteral(";"), "поле «separator» должно быть"},
        {"separator", 0, 44, "поле «separator» должно быть текстом"},
        {"driveMode", 0, QStringLiteral("Current"), "поле «driveMode» должно быть одним из"},
        {"lengthUnit", 0, true, "поле «lengthUnit» должно быть текстом"},
        {"toleranceItem", 0, 5, "поле «toleranceItem» вне пределов -1…4"},
        {"toleranceItem", 0, -2, "поле «toleranceItem» вне пределов -1…4"},
        {"searchWindow", 0, 400, "поле «searchWindow» должно быть 200, 300, 500, 1000 или 2500"},
        {"searchWindow", 0, 1e300, "поле «searchWindow» вне пределов"},
        {"colouredBy", 0, 5, "поле «colouredBy» вне пределов 0…4"},
        {"rows", 0, QJsonArray{}, "поле «rows» должно быть списком из 4 строк"},
        {"rows", 0, QJsonObject{}, "поле «rows» должно быть списком из 4 строк"},
        {"magnitude", 2, 1, "строка 2: поле «magnitude» должно быть текстом"},
        {"phase", 4, QStringLiteral("1\n2"), "строка 4: поле «phase» содержит управляющие символы"},
        {"z0", 1, QJsonValue::Null, "строка 1: поле «z0» должно быть текстом"},
        {"checked", 1, 1, "строка 1: поле «checked» должно быть true или false"},
        {"rangeMin", 1, 10, "строка 1: поле «rangeMin» вне пределов 0…9"},
        {"rangeMin", 1, 3, "строка 1: поле «rangeMin» должно быть меньше «rangeMax»"},
        {"rangeMax", 1, 0, "строка 1: поле «rangeMax» вне пределов 1…10"},
        {"rangeMax", 1, 2, "строка 1: поле «rangeMin» должно быть меньше «rangeMax»"},
        {"slider", 2, 101, "строка 2: поле «slider» вне пределов 0…100"},
        {"slider", 2, -1, "строка 2: поле «slider» вне пределов 0…100"},
        {"fineCount", 3, -1, "строка 3: поле «fineCount» вне пределов 0…100"},
        {"fineCount", 3, 2.5, "строка 3: поле «fineCount» должно быть целым числом"},
        {"lineLen", 4, 0.25, "строка 4: поле «lineLen» должно быть текстом"},
        {"lineLen", 4, QStringLiteral("0.25"), "строка 4: поле «lineLen» должно быть точным"},
        {"lineLen", 4, QStringLiteral("0x2p+0"), "строка 4: поле «lineLen» вне пределов"},
        {"lineLen", 4, QStringLiteral("-0x1p-2"), "строка 4: поле «lineLen» вне пределов"},
    };
    for (const Case& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        const TReadOutcome out = ReadChanged([&](QJsonObject& o) {
            if (c.row == 0)
                o.insert(key, c.value);
            else
                SetRowField(o, c.row, key, c.value);
        });
        EXPECT_EQ(out.Status, TReadStatus::BadField) << c.key << " " << c.problem;
        EXPECT_TRUE(out.Problem.startsWith(QString::fromUtf8(c.problem)))
            << out.Problem.toStdString() << " / " << c.problem;
        // The same field by its JSON path, for the command line; the order
        // of the range arrows is a fault of the lower one.
        const QString field = QString::fromUtf8(c.problem).contains(QStringLiteral("меньше")) ? QStringLiteral("rangeMin") : key;
        // Row fields are named by their zero-based array index.
        EXPECT_EQ(out.Bad.Field, c.row == 0 ? field : QStringLiteral("rows[%1].").arg(c.row - 1) + field) << c.problem;
        EXPECT_TRUE(out.Bad.Rule.startsWith(QStringLiteral("must "))) << out.Bad.Rule.toStdString();
    }
}

TEST(DesignJson, LengthsAFineStepOutsideTheWavelengthStillOpen)
{
    // lineLen may lie one fine step of 0.0001 outside 0…1 and still open, the same bounds the
    // mutation test checks.
    for (long double len : {-0.0001L, 1.0001L, 0.0L, 1.0L}) {
        const TReadOutcome out = ReadChanged([&](QJsonObject& o) {
            SetRowField(o, 2, QStringLiteral("lineLen"), ExactNumberText(len));
        });
        ASSERT_TRUE(out.Ok()) << out.Problem.toStdString();
        EXPECT_TRUE(SameBits(out.Design.Rows[2].LineLen, len));
    }
}

TEST(DesignJson, OtherJsonAndNewerVersionsAreRefused)
{
    struct Case {
        QByteArray bytes;
        TReadStatus status;
        const char* problem;
    };
    const QByteArray valid = DesignToBytes(SmallDesign());
    // Whitespace counts as empty. Another format or a half file is not a design. A version above 5
    // names both versions. "format" is checked before the missing "version".
    const Case cases[] = {
        {"", TReadStatus::NotADesign, "файл пуст"},
        {" \n\t", TReadStatus::NotADesign, "файл пуст"},
        {"[1,2]", TReadStatus::NotADesign, "это не файл проекта ORVET-DUNA"},
        {"{\"format\":\"something-else\",\"version\":1}", TReadStatus::NotADesign, "это не файл проекта"},
        {valid.left(valid.size() / 2), TReadStatus::NotADesign, "это не файл проекта"},
        {QByteArray("\x00\xff\xfe\x01PK\x03\x04", 9), TReadStatus::NotADesign, "это не файл проекта"},
        {"{\"format\":\"orvet-duna-design\",\"version\":6}", TReadStatus::NewerVersion,
         "файл записан более новой версией программы (версия формата 6; эта программа читает версии до 5)"},
        {"{\"format\":\"orvet-duna-design\"}", TReadStatus::BadField, "нет поля «version»"},
    };
    for (const Case& c : cases) {
        const TReadOutcome out = DesignFromBytes(c.bytes);
        EXPECT_EQ(out.Status, c.status) << c.problem;
        EXPECT_TRUE(out.Problem.startsWith(QString::fromUtf8(c.problem))) << out.Problem.toStdString();
    }
}

TEST(DesignJson, SeparatorSwapMovesNumberTextsBothWays)
{
    struct Case {
        const char* comma; // typed under ','
        const char* point; // the same under '.'
    };
    // Every separator mark is swapped, even in "1,2,3" or in "1.5" typed under a comma, so the
    // swap reverses exactly. Other characters are unchanged.
    const Case cases[] = {{"37,5", "37.5"}, {"-1,25e+2", "-1.25e+2"}, {" 12 ", " 12 "}, {"1.5", "1,5"},
                          {"", ""},         {"1,2,3", "1.2.3"},        {"abc", "abc"}};
    for (const Case& c : cases) {
        TDesign commaDesign;
        commaDesign.Separator = ',';
        commaDesign.Rows[2].R = QString::fromLatin1(c.comma);
        commaDesign.Rows[4].Z0 = QString::fromLatin1(c.comma);
        const TDesign pointDesign = WithSeparator(commaDesign, '.');
        EXPECT_EQ(pointDesign.Separator, '.');
        EXPECT_EQ(pointDesign.Rows[2].R, QString::fromLatin1(c.point));
        EXPECT_EQ(pointDesign.Rows[4].Z0, QString::fromLatin1(c.point));
        EXPECT_EQ(WithSeparator(pointDesign, ','), commaDesign);
        // The text means the same number under its own separator, or
        // fails under both.
        long double a = 0, b = 0;
        // Each side parses under its own separator, so "1.5" under a comma and "1,5" under a point
        // both fail alike.
        const bool okComma = Platform::TryStrToFloat(c.comma, ',', a);
        const bool okPoint = Platform::TryStrToFloat(c.point, '.', b);
        EXPECT_EQ(okComma, okPoint) << c.comma;
        if (okComma) {
            EXPECT_TRUE(SameBits(a, b)) << c.comma;
        }
    }
    // The tolerance box's items are fixed texts with mixed separators.
    const TDesign small = SmallDesign();
    // The tolerance text is left alone. The small design already uses a comma, so swapping to a
    // comma changes nothing.
    EXPECT_EQ(WithSeparator(small, '.').ToleranceText, small.ToleranceText);
    EXPECT_EQ(WithSeparator(small, ','), small);
}

// Random damage to a valid file: each result is a complete, checked design
// or a reason, never a crash.
TEST(DesignJson, SeededMutationsGiveADesignOrAReason)
{
    const QByteArray valid = DesignToBytes(SmallDesign());
    // A fixed seed repeats the same damage on every run, so a failure can be reproduced.
    std::mt19937 random(20261215);
    const char interesting[] = "{}[]\":,.-+0123456789eEtruefalsnl\\ \n\x00\xff";
    int opened = 0;
    for (int i = 0; i < 4000; ++i) {
        QByteArray bytes = valid;
        // One to four edits, each chosen by random() % 5: a random byte, a byte from the table,
        // removal of 1 to 8 bytes, an insertion, or truncation.
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
            const int at = static_cast<int>(random() % bytes.size());
            switch (random() % 5) {
            case 0:
                bytes[at] = static_cast<char>(random() % 256);
                break;
            case 1:
                // sizeof - 1 drops only the literal's final terminator, keeping the embedded zero
                // byte.
                bytes[at] = interesting[random() % (sizeof interesting - 1)];
                break;
            case 2:
                bytes.remove(at, 1 + static_cast<int>(random() % 8));
                break;
            case 3:
                bytes.insert(at, interesting[random() % (sizeof interesting - 1)]);
                break;
            default:
                // Truncating at 0 empties the array, which ends the edits.
                bytes.truncate(at);
                break;
            }
        }
        const TReadOutcome out = DesignFromBytes(bytes);
        if (!out.Ok()) {
            EXPECT_FALSE(out.Problem.isEmpty());
            continue;
        }
        ++opened;
        // Whatever opens must keep the reader's rules: arrows in order, slider and fine count
        // within 0…100, lineLen near 0…1, and a cable index within the list.
        for (int r = 1; r <= RowCount; ++r) {
            const TRowDesign& row = out.Design.Rows[r];
            EXPECT_LT(row.MinArrow, row.MaxArrow);
            EXPECT_TRUE(row.Slider >= 0 && row.Slider <= 100);
            EXPECT_TRUE(row.FineCount >= 0 && row.FineCount <= 100);
            EXPECT_TRUE(row.LineLen >= -0.0001L && row.LineLen <= 1.0001L);
            const int cable = out.Design.CutListSettings.Rows[r].Cable;
            EXPECT_TRUE(cable >= 0 && cable <= CutList::OtherCable());
        }
        // What opened saves to the same design again.
        EXPECT_EQ(DesignFromBytes(DesignToBytes(out.Design)).Design, out.Design);
    }
    // The damage is not all fatal: some files still open (a changed digit).
    EXPECT_GT(opened, 0);
}

} // namespace

namespace {

// An older file reads as the same design with the newer sections' defaults,
// whatever it holds under their names: an older program never wrote them.
TEST(DesignJson, OlderVersionsIgnoreWhatTheyCouldNotHaveWritten)
{
    QJsonObject o = DesignToJson(SmallDesign());
    // A version 1 file opens despite junk under "cutList" and "drive" and a missing "geometry",
    // because each newer section is reset to its default.
    o.insert(QStringLiteral("version"), 1);
    o.insert(QStringLiteral("cutList"), 5);
    o.insert(QStringLiteral("drive"), QStringLiteral("x"));
    o.remove(QStringLiteral("geometry"));
    const TReadOutcome out = DesignFromJson(o);
    ASSERT_TRUE(out.Ok()) << out.Problem.toStdString();
    TDesign expected = SmallDesign();
    expected.CutListSettings = CutList::DefaultSettings(',');
    expected.DriveSettings = {};
    expected.Measurements = {};
    expected.Geometry = {};
    expected.FeedSystem = {};
    EXPECT_EQ(out.Design, expected);

    // A file of this version names a missing section before it finds fault
    // with another.
    QJsonObject broken = DesignToJson(SmallDesign());
    // At the current version, the missing geometry is reported rather than the bad "cutList".
    broken.insert(QStringLiteral("cutList"), 5);
    broken.remove(QStringLiteral("geometry"));
    const TReadOutcome missing = DesignFromJson(broken);
    EXPECT_EQ(missing.Bad.Field, "geometry");
    EXPECT_EQ(missing.Bad.Rule, "is missing");
}

} // namespace
