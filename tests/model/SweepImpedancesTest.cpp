// Where the sweep's element impedances come from: the layout of the
// geometry window at each frequency, the measurement files the impedance
// window's values were read from, or f0's held, with the reason in one line
// when a source the design names cannot serve.
#include "feedsystem/FeedSystemSetup.h"

#include "array/Impedances.h"
#include "design/DesignJson.h"
#include "geometry/ArrayGeometry.h"
#include "measure/MeasuredImpedance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Duna;
using namespace Duna::FeedSystem;

namespace {

long double Distance(Complex a, Complex b) { return std::abs(a - b); }
// The larger of the parts' differences: the impedance window holds each
// part to three decimals.
long double PartsApart(Complex a, Complex b)
{
    return std::max(std::abs(a.real() - b.real()), std::abs(a.imag() - b.imag()));
}

// Rows driven 1 A apart in phase, lossless lines, the layout's impedances
// transferred to the impedance window as its button does.
Design::TDesign WithLayout(Geometry::TPreset preset, const std::vector<int>& driven, char sep)
{
    Design::TDesign d = Design::WithSeparator(Design::TDesign{}, sep);
    d.CurrentMode = true;
    for (const int r : driven) {
        d.Rows[size_t(r)].Magnitude = QStringLiteral("1");
        d.Rows[size_t(r)].Phase = QString::number(-90 * (r - 1));
        d.Rows[size_t(r)].LineLen = 0.25L;
    }
    for (Design::TLineLoss& l : d.FeedSystem.Loss)
        l = {Design::TLossSource::Lossless, QString()};
    Geometry::TFaults faults;
    Design::TGeometrySettings g;
    g.InWavelengths = false; // metres: the places stay put across the sweep
    d.Geometry = *Geometry::WithPreset(g, preset, d.CutListSettings.Frequency, sep, faults);
    const Geometry::TImpedances z = Geometry::ComputeImpedances(d.Geometry, d.CutListSettings.Frequency, sep);
    d.DriveSettings = Geometry::WithImpedances(d.DriveSettings, z.Z, sep);
    return d;
}

struct LayoutCase {
    const char* name;
    Geometry::TPreset preset;
    std::vector<int> driven;
};

} // namespace

TEST(SweepImpedancesTest, FromTheLayoutAtEachFrequency)
{
    const LayoutCase cases[] = {
        {"pair", Geometry::TPreset::Pair, {1, 2}},
        // Row 2 not driven: the elements are rows 1 and 3, the layout's 1 and 3.
        {"three in line, the middle one idle", Geometry::TPreset::InLine, {1, 3}},
        {"four-square", Geometry::TPreset::FourSquare, {1, 2, 3, 4}},
    };
    for (const char sep : {'.', ','})
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", separator " << sep);
            const Design::TDesign d = WithLayout(c.preset, c.driven, sep);
            const TSystemSetup setup = SetupFromDesign(d);
            ASSERT_TRUE(setup.Ok()) << FaultTextEnglish(setup.Faults.front());
            ASSERT_EQ(setup.Rows, c.driven);
            EXPECT_EQ(setup.Impedances.Source, TImpedanceSource::Geometry);
            EXPECT_TRUE(HeldReasonText(setup.Impedances).isEmpty());
            ASSERT_TRUE(setup.Sweep.ImpedancesAt);
            const int n = int(c.driven.size());

            // At f0 the sweep passes through the impedance window's texts.
            const TImpedances atF0 = setup.Sweep.ImpedancesAt(setup.System.F0);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    EXPECT_LE(PartsApart(atF0(i, j), setup.System.Z(i, j)), 0.0005L) << i << "," << j;

            // Away from f0: the layout at that frequency, with the elements
            // as long in metres as at f0 and standing where they stood.
            for (const long double f : {setup.Sweep.F1, setup.Sweep.F2}) {
                Design::TGeometrySettings there = d.Geometry;
                there.LengthDeg = QString::number(double(90.0L * f / setup.System.F0), 'g', 17).replace('.', sep);
                const Geometry::TImpedances expected =
                    Geometry::ComputeImpedances(there, QString::number(double(f), 'g', 17).replace('.', sep), sep);
                ASSERT_TRUE(expected.Ok());
                const TImpedances z = setup.Sweep.ImpedancesAt(f);
                EXPECT_GT(Distance(z(0, 0), setup.System.Z(0, 0)), 1.0L);
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j) {
                        const Array::TComplexD e = expected.Z[size_t(c.driven[size_t(i)] - 1)][size_t(c.driven[size_t(j)] - 1)];
                        EXPECT_LE(Distance(z(i, j), {e.real(), e.imag()}), 1e-9L) << i << "," << j;
                    }
            }
            // The sweep differs from the held one where the impedances do.
            TSystemSetup held = setup;
            held.Sweep.ImpedancesAt = nullptr;
            const TAnalysis a = Analyse(setup), h = Analyse(held);
            ASSERT_TRUE(a.Sweep.front().Ok() && h.Sweep.front().Ok());
            EXPECT_GT(Distance(a.Sweep.front().Zj, h.Sweep.front().Zj), 0.1L);
            const size_t middle = a.Sweep.size() / 2;
            EXPECT_LE(Distance(a.Sweep[middle].Zj, a.AtF0.Zj), 0.01L);
        }
}

TEST(SweepImpedancesTest, LayoutThatCannotServeHoldsWithItsReason)
{
    struct Case {
        const char* name;
        void (*change)(Design::TDesign&);
        THeldReason reason;
        const char* english;
    };
    const Case cases[] = {
        {"no layout", [](Design::TDesign& d) { d.Geometry.Present = false; }, THeldReason::None, ""},
        {"typed over after the transfer",
         [](Design::TDesign& d) { d.DriveSettings.MutualOf(1, 2).R = QStringLiteral("20"); },
         THeldReason::GeometryNotMoved,
         "element impedances held at their f0 values: the drive impedances are not the geometry's at the design "
         "frequency"},
        {"a driven row past the layout", [](Design::TDesign& d) { d.Rows[3].Magnitude = QStringLiteral("1"); },
         THeldReason::GeometryMissing, "element impedances held at their f0 values: the geometry has no element 3"},
        {"a layout text that does not read", [](Design::TDesign& d) { d.Geometry.Elements[2].X = QStringLiteral("x"); },
         THeldReason::GeometryUnread,
         "element impedances held at their f0 values: the geometry does not read (element 2: x: not a number)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Design::TDesign d = WithLayout(Geometry::TPreset::Pair, {1, 2}, '.');
        d.DriveSettings.Self[3] = {QStringLiteral("36"), QStringLiteral("0")};
        d.DriveSettings.MutualOf(1, 3) = d.DriveSettings.MutualOf(2, 3) = {QStringLiteral("5"), QStringLiteral("0")};
        c.change(d);
        const TSystemSetup setup = SetupFromDesign(d);
        ASSERT_TRUE(setup.Ok()) << FaultTextEnglish(setup.Faults.front());
        EXPECT_TRUE(setup.ImpedancesHeld());
        EXPECT_FALSE(setup.Sweep.ImpedancesAt);
        EXPECT_EQ(setup.Impedances.Reason, c.reason);
        EXPECT_EQ(HeldReasonTextEnglish(setup.Impedances), c.english);
        EXPECT_EQ(HeldReasonText(setup.Impedances).isEmpty(), c.reason == THeldReason::None);
    }
    // An element too long at the top of the sweep for the method.
    Design::TDesign d = WithLayout(Geometry::TPreset::Pair, {1, 2}, ',');
    d.Geometry.LengthDeg = QStringLiteral("178");
    d.DriveSettings = Geometry::WithImpedances(
        d.DriveSettings, Geometry::ComputeImpedances(d.Geometry, d.CutListSettings.Frequency, ',').Z, ',');
    const TSystemSetup setup = SetupFromDesign(d);
    ASSERT_TRUE(setup.Ok());
    EXPECT_EQ(setup.Impedances.Reason, THeldReason::GeometryOutOfRange);
    EXPECT_EQ(HeldReasonText(setup.Impedances).toStdString(),
              std::string("Сопротивления элементов в полосе взяты постоянными: на 3,656 МГц длина элементов 183,3° "
                             "вне пределов расчёта"));
}

namespace {

// Z data normalised to 50 ohms (1.x): at 3.4 MHz Z11 = 30 - j10,
// Z12 = Z21 = 20 - j14, Z22 = 35 - j5; at 3.7 MHz 40 + j10, 22 - j16, 45 + j15.
// Linear in Z between: at 3.55 MHz 35 + j0, 21 - j15, 40 + j5.
const char* const TwoPort = "! two elements, the others open\n"
                            "# MHz Z RI R 50\n"
                            "3.4 0.6 -0.2 0.4 -0.28 0.4 -0.28 0.7 -0.1\n"
                            "3.7 0.8 0.2 0.44 -0.32 0.44 -0.32 0.9 0.3\n";
// Element 1 alone, the other open: the same self impedance.
const char* const OnePort = "# MHz Z RI R 50\n3.4 0.6 -0.2\n3.7 0.8 0.2\n";

struct TMeasuredDesign {
    QTemporaryDir Dir;
    QString S1p, S2p;
    Design::TDesign Design;
};

void Write(const QString& path, const char* text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The impedance window filled from the two-port at f0 as the import does,
// then element 1's self impedance from the one-port.
void Measured(TMeasuredDesign& m, char sep)
{
    m.S1p = QDir(m.Dir.path()).filePath(QStringLiteral("element1.s1p"));
    m.S2p = QDir(m.Dir.path()).filePath(QStringLiteral("pair.s2p"));
    Write(m.S1p, OnePort);
    Write(m.S2p, TwoPort);
    Design::TDesign& d = m.Design;
    d = Design::WithSeparator(Design::TDesign{}, sep);
    d.CurrentMode = true;
    d.Rows[1].Magnitude = d.Rows[2].Magnitude = QStringLiteral("1");
    d.Rows[2].Phase = QStringLiteral("-90");
    d.Rows[1].LineLen = 0.2204L;
    d.Rows[2].LineLen = 0.4262L;
    const QString f0 = d.CutListSettings.Frequency;
    const std::vector<Touchstone::TComplexL> z2 = {{35, 0}, {21, -15}, {21, -15}, {40, 5}};
    const Measure::TPortOfRow ports = Measure::DefaultPorts(2);
    d.DriveSettings = Measure::WithMatrix(d.DriveSettings, z2, 2, ports, sep);
    d.Measurements = Measure::NotedMatrix(d.Measurements, ports, 2, m.S2p, f0, d.DriveSettings);
    d.DriveSettings.Self[1] = Measure::ImpedanceTexts({35, 0}, sep);
    d.Measurements.Self[1] = {m.S1p, f0, 0, 0, d.DriveSettings.Self[1].R, d.DriveSettings.Self[1].X};
}

} // namespace

TEST(SweepImpedancesTest, FromTheMeasurementFilesAtEachFrequency)
{
    for (const char sep : {'.', ','}) {
        SCOPED_TRACE(sep);
        TMeasuredDesign m;
        Measured(m, sep);
        const TSystemSetup setup = SetupFromDesign(m.Design);
        ASSERT_TRUE(setup.Ok()) << FaultTextEnglish(setup.Faults.front());
        EXPECT_EQ(setup.Impedances.Source, TImpedanceSource::Measurements);
        ASSERT_TRUE(setup.Sweep.ImpedancesAt);
        // A third of the way from 3.4 to 3.7 MHz.
        const TImpedances z = setup.Sweep.ImpedancesAt(3.5L);
        const Complex expected[2][2] = {{{100.0L / 3, -10.0L / 3}, {62.0L / 3, -44.0L / 3}},
                                        {{62.0L / 3, -44.0L / 3}, {115.0L / 3, 5.0L / 3}}};
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                EXPECT_LE(Distance(z(i, j), expected[i][j]), 1e-12L) << i << "," << j;
        const TImpedances atF0 = setup.Sweep.ImpedancesAt(setup.System.F0);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                EXPECT_LE(Distance(atF0(i, j), setup.System.Z(i, j)), 1e-12L);
    }
}

TEST(SweepImpedancesTest, MeasurementFilesThatCannotServeHoldWithTheirReason)
{
    TMeasuredDesign m;
    Measured(m, ',');
    // Typed over: the value is no longer the file's, so the files are not
    // the source and nothing needs saying.
    {
        Design::TDesign d = m.Design;
        d.DriveSettings.Self[2].X = QStringLiteral("6");
        const TSystemSetup setup = SetupFromDesign(d);
        EXPECT_TRUE(setup.ImpedancesHeld());
        EXPECT_EQ(setup.Impedances.Reason, THeldReason::None);
    }
    // A sweep past what was measured.
    {
        Design::TDesign d = m.Design;
        d.FeedSystem.SweepFrom = QStringLiteral("3,3");
        d.FeedSystem.SweepTo = QStringLiteral("3,6");
        const TSystemSetup setup = SetupFromDesign(d);
        ASSERT_TRUE(setup.Ok());
        EXPECT_TRUE(setup.ImpedancesHeld());
        EXPECT_EQ(setup.Impedances.Reason, THeldReason::FileRange);
        EXPECT_EQ(HeldReasonText(setup.Impedances),
                  QStringLiteral("Сопротивления элементов в полосе взяты постоянными: файл %1 охватывает "
                                 "3,400–3,700 МГц, развёртка — 3,300–3,600 МГц")
                      .arg(m.S1p));
        EXPECT_EQ(HeldReasonTextEnglish(setup.Impedances),
                  "element impedances held at their f0 values: " + m.S1p.toStdString() +
                      " covers 3.400 to 3.700 MHz, the sweep 3.300 to 3.600 MHz");
    }
    // A file gone since.
    {
        ASSERT_TRUE(QFile::remove(m.S1p));
        const TSystemSetup setup = SetupFromDesign(m.Design);
        ASSERT_TRUE(setup.Ok());
        EXPECT_TRUE(setup.ImpedancesHeld());
        EXPECT_EQ(setup.Impedances.Reason, THeldReason::FileUnread);
        const std::string english = HeldReasonTextEnglish(setup.Impedances);
        EXPECT_EQ(english.rfind("element impedances held at their f0 values: " + m.S1p.toStdString(), 0), 0u)
            << english;
        EXPECT_EQ(english.find('\n'), std::string::npos);
        EXPECT_TRUE(HeldReasonText(setup.Impedances).contains(m.S1p));
        // Only f0 matters to the pattern's second trace: no file is read.
        EXPECT_EQ(SetupFromDesign(m.Design, TSweepLookup::HeldOnly).Impedances.Reason, THeldReason::None);
    }
}
