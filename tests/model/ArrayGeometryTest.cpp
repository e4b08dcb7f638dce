// The array's layout from the texts the user types: presets in both units
// and under both separators, the faults and their messages, the matrix, and
// the pattern's currents from the table in current and in voltage mode.
#include "geometry/ArrayGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Duna;
using namespace Duna::Geometry;

namespace {

// At 299.792458 MHz a wavelength is exactly one metre.
const QString OneMetre = QStringLiteral("299.792458");

QString Sep(const char* text, char sep)
{
    QString s = QString::fromLatin1(text);
    if (sep == ',')
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

Design::TGeometrySettings Preset(TPreset p, bool wavelengths, const QString& freq, char sep)
{
    Design::TGeometrySettings g;
    g.InWavelengths = wavelengths;
    TFaults faults;
    const auto got = WithPreset(g, p, freq, sep, faults);
    EXPECT_TRUE(got && faults.empty());
    return got.value_or(g);
}

TEST(ArrayGeometryPresets, PlacesInEitherUnitUnderEitherSeparator)
{
    struct Row {
        TPreset Preset;
        bool Wavelengths;
        const char* Freq;
        int Count;
        const char* Xs[4];
        const char* Ys[4];
    };
    // 7.1 MHz: a quarter wave is 10.5561 m.
    const Row rows[] = {
        {TPreset::Pair, true, "7.1", 2, {"0", "0.25"}, {"0", "0"}},
        {TPreset::InLine, true, "", 3, {"0", "0.25", "0.5"}, {"0", "0", "0"}}, // no frequency needed
        {TPreset::FourSquare, true, "7.1", 4, {"0", "0.25", "0", "0.25"}, {"0", "0", "0.25", "0.25"}},
        {TPreset::Pair, false, "7.1", 2, {"0", "10.556"}, {"0", "0"}},
        {TPreset::FourSquare, false, "7.1", 4, {"0", "10.556", "0", "10.556"}, {"0", "0", "10.556", "10.556"}},
        {TPreset::InLine, false, "3.55", 3, {"0", "21.112", "42.224"}, {"0", "0", "0"}},
    };
    for (const char sep : {'.', ','})
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(1, sep) + " " + r.Freq + (r.Wavelengths ? " wl " : " m ") + r.Xs[1]);
            const Design::TGeometrySettings g = Preset(r.Preset, r.Wavelengths, Sep(r.Freq, sep), sep);
            EXPECT_TRUE(g.Present);
            ASSERT_EQ(g.Count, r.Count);
            for (int e = 1; e <= r.Count; ++e) {
                EXPECT_EQ(g.Elements[e].X, Sep(r.Xs[e - 1], sep));
                EXPECT_EQ(g.Elements[e].Y, Sep(r.Ys[e - 1], sep));
            }
        }
    // Metres need the frequency; a bad one changes nothing and says so.
    TFaults faults;
    EXPECT_FALSE(WithPreset({}, TPreset::Pair, QStringLiteral("7,1"), '.', faults));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(FaultTextRu(faults[0]), "Частота (МГц): не число");
    EXPECT_EQ(FaultTextEn(faults[0]), "frequency (MHz): not a number");
}

TEST(ArrayGeometryImpedances, FourSquareInBothUnitsGivesTheHandValues)
{
    for (const bool wl : {true, false}) {
        SCOPED_TRACE(wl);
        Design::TGeometrySettings g = Preset(TPreset::FourSquare, wl, QStringLiteral("7.1"), '.');
        g.Elements[1].GroundLoss = QStringLiteral("5");
        const TImpedances z = ComputeImpedances(g, QStringLiteral("7.1"), '.');
        ASSERT_TRUE(z.Ok());
        ASSERT_EQ(z.Z.size(), 4u);
        // The metres are rounded to millimetres: 1e-4 of the spacing.
        const double tol = wl ? 0.005 : 0.01;
        EXPECT_NEAR(z.Z[0][0].real(), 36.54 + 5.0, tol);
        EXPECT_NEAR(z.Z[1][1].imag(), 21.26, tol);
        EXPECT_NEAR(z.Z[0][1].real(), 20.38, tol);
        EXPECT_NEAR(z.Z[0][1].imag(), -14.16, tol + 0.005);
        EXPECT_NEAR(z.Z[0][3].real(), 8.33, tol);
        EXPECT_NEAR(z.Z[1][2].imag(), -18.74, tol);
        // The transfer writes the texts the impedance window reads and
        // leaves the rows past the layout alone.
        Drive::TDriveSettings before;
        before.Self[4] = {QStringLiteral("1"), QStringLiteral("2")};
        g.Count = 3;
        const TImpedances three = ComputeImpedances(g, QStringLiteral("7.1"), ',');
        EXPECT_FALSE(three.Ok()); // "7.1" under a comma
        const Drive::TDriveSettings after = WithImpedances(before, ComputeImpedances(g, QStringLiteral("7.1"), '.').Z, ',');
        EXPECT_EQ(after.Self[1].R, "41,54");
        EXPECT_EQ(after.Self[1].X, "21,258");
        EXPECT_EQ(after.MutualOf(2, 3).X, "-18,743");
        EXPECT_EQ(after.Self[4], before.Self[4]);
        EXPECT_EQ(after.MutualOf(1, 4), before.MutualOf(1, 4));
    }
}

TEST(ArrayGeometryImpedances, FaultsAndTheirMessages)
{
    struct Row {
        const char* Name;
        void (*Edit)(Design::TGeometrySettings&, QString&);
        const char* Ru;
        const char* En;
    };
    const Row rows[] = {
        {"frequency empty", [](auto&, QString& f) { f = QString(); }, "Частота (МГц): пусто", "frequency (MHz): empty"},
        {"frequency zero", [](auto&, QString& f) { f = QStringLiteral("0"); }, "Частота (МГц): должна быть больше 0",
         "frequency (MHz): must be above 0"},
        {"monopole too long", [](auto& g, QString&) { g.LengthDeg = QStringLiteral("180"); },
         "Длина элементов (°): от 0 до 180° у штырей, до 360° у диполей, не включая концы",
         "element length (degrees): must lie between 0 and 180 for monopoles, 360 for dipoles, ends excluded"},
        {"x", [](auto& g, QString&) { g.Elements[2].X = QStringLiteral("1o"); }, "Элемент 2, x: не число",
         "element 2: x: not a number"},
        {"loss", [](auto& g, QString&) { g.Elements[1].GroundLoss = QStringLiteral("-1"); },
         "Элемент 1, потери в земле: не может быть отрицательными", "element 1: ground loss: must not be negative"},
        {"radius", [](auto& g, QString&) { g.WireRadiusMm = QStringLiteral("0"); },
         "Радиус провода (мм): должен быть больше 0", "wire radius (mm): must be above 0"},
        {"same place", [](auto& g, QString&) { g.Elements[3].Y = QStringLiteral("0"); },
         "Элементы 1 и 3 стоят в одной точке", "elements 1 and 3 stand at one place"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Design::TGeometrySettings g = Preset(TPreset::FourSquare, true, {}, '.');
        QString freq = QStringLiteral("7.1");
        r.Edit(g, freq);
        const TImpedances z = ComputeImpedances(g, freq, '.');
        ASSERT_EQ(z.Faults.size(), 1u);
        EXPECT_EQ(FaultTextRu(z.Faults[0]), QString::fromUtf8(r.Ru));
        EXPECT_EQ(FaultTextEn(z.Faults[0]), QString::fromUtf8(r.En));
        EXPECT_TRUE(z.Z.empty());
    }
    // A dipole may be longer than a monopole; an element beyond the count is
    // not read at all.
    Design::TGeometrySettings g = Preset(TPreset::Pair, true, {}, '.');
    g.Dipoles = true;
    g.LengthDeg = QStringLiteral("180");
    g.Elements[3].X = QStringLiteral("junk");
    const TImpedances z = ComputeImpedances(g, QStringLiteral("7.1"), '.');
    ASSERT_TRUE(z.Ok());
    EXPECT_NEAR(z.Z[0][1].real(), 40.76, 0.005);
}

// The two-element example: resonant quarter-wave monopoles a quarter wave
// apart (the self reactance of the thin wire left as it is does not enter
// the figures; its resistance does).
TPatternInputs PairDriven(const char* phase2, bool currentMode, char sep = '.')
{
    TPatternInputs in;
    in.Geometry = Preset(TPreset::Pair, true, {}, sep);
    in.FrequencyMHz = Sep("7.1", sep);
    in.CurrentMode = currentMode;
    in.Magnitude = {QString(), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")};
    in.Phase = {QString(), QStringLiteral("0"), QString::fromLatin1(phase2), QStringLiteral("0"), QStringLiteral("0")};
    in.Separator = sep;
    return in;
}

TEST(ArrayGeometryPattern, CurrentsFromTheTable)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* Phase2;
        double Gain, FrontToBack, FrontToRear;
    };
    // Self 36.54 + j21.26: the gain is the same as with the resonant element.
    for (const Row& r : {Row{"-90", 3.010, inf, 3.010}, Row{"-120", 4.129, 11.44, 5.72}}) {
        SCOPED_TRACE(r.Phase2);
        const TPatternResult got = AnalysePattern(PairDriven(r.Phase2, true));
        ASSERT_EQ(got.Status, TPatternStatus::Ok);
        EXPECT_NEAR(got.Figures.GainDb, r.Gain, 0.0005);
        if (std::isinf(r.FrontToBack))
            EXPECT_EQ(got.Figures.FrontToBackDb, inf);
        else
            EXPECT_NEAR(got.Figures.FrontToBackDb, r.FrontToBack, 0.005);
        EXPECT_NEAR(got.Figures.FrontToRearDb, r.FrontToRear, 0.005);
    }
    for (const char sep : {'.', ','}) {
        const TPatternResult got = AnalysePattern(PairDriven("-90", true, sep));
        const TFigureTexts t = FigureTexts(got.Figures, sep, QStringLiteral("∞"), QStringLiteral("нет"));
        EXPECT_EQ(t.Gain, Sep("3.010", sep));
        EXPECT_EQ(t.FrontToBack, "∞");
        EXPECT_EQ(t.FrontToRear, Sep("3.01", sep));
        EXPECT_EQ(t.MaxAzimuth, Sep("0.0", sep));
        EXPECT_EQ(t.MaxBearing, Sep("90.0", sep)); // +x is east
        EXPECT_EQ(t.Beamwidth, Sep("180.0", sep));
    }
    // Row texts that do not read; all zero currents.
    TPatternInputs bad = PairDriven("-9o", true);
    bad.Elevation = QStringLiteral("90");
    const TPatternResult b = AnalysePattern(bad);
    EXPECT_EQ(b.Status, TPatternStatus::BadInput);
    ASSERT_EQ(b.Faults.size(), 2u);
    EXPECT_EQ(FaultTextRu(b.Faults[0]), "Угол места (°): от 0 до 90°, не включая 90");
    EXPECT_EQ(FaultTextEn(b.Faults[1]), "row 2: drive phase: not a number");
    TPatternInputs none = PairDriven("0", true);
    none.Magnitude[1] = none.Magnitude[2] = QStringLiteral("0");
    EXPECT_EQ(AnalysePattern(none).Status, TPatternStatus::NoRadiation);
}

TEST(ArrayGeometryPattern, VoltagesThroughTheImpedanceWindowsMatrix)
{
    // V = Z I for I = 1, 1/-90 with the pair's own matrix typed into the
    // impedance window: the currents come back and so do the figures.
    TPatternInputs in = PairDriven("-90", true);
    const TPatternResult byCurrents = AnalysePattern(in);
    ASSERT_EQ(byCurrents.Status, TPatternStatus::Ok);
    const auto& z = byCurrents.Z;
    const TComplexD i1 = 1.0, i2 = std::polar(1.0, -M_PI / 2);
    const TComplexD v1 = z[0][0] * i1 + z[0][1] * i2, v2 = z[1][0] * i1 + z[1][1] * i2;
    in.CurrentMode = false;
    in.Drive = WithImpedances({}, z, '.');
    in.Magnitude[1] = ImpedanceText(std::abs(v1), '.');
    in.Phase[1] = QString::number(std::arg(v1) * 180 / M_PI, 'f', 10);
    in.Magnitude[2] = ImpedanceText(std::abs(v2), '.');
    in.Phase[2] = QString::number(std::arg(v2) * 180 / M_PI, 'f', 10);
    const TPatternResult byVoltages = AnalysePattern(in);
    ASSERT_EQ(byVoltages.Status, TPatternStatus::Ok);
    EXPECT_LE(std::abs(byVoltages.Currents[1] - i2), 1e-3);
    EXPECT_NEAR(byVoltages.Figures.GainDb, 3.010, 0.001);
    EXPECT_GT(byVoltages.Figures.FrontToBackDb, 40.0);

    // The same element typed twice over: no inverse, a message, no figures.
    in.Drive.Self[1] = in.Drive.Self[2] = in.Drive.MutualOf(1, 2) = {QStringLiteral("30"), QStringLiteral("10")};
    const TPatternResult singular = AnalysePattern(in);
    EXPECT_EQ(singular.Status, TPatternStatus::SingularMatrix);
    EXPECT_TRUE(PatternStatusTextRu(singular.Status).contains(QStringLiteral("вырождена")));
    EXPECT_EQ(PatternStatusTextEn(singular.Status),
              "the impedance matrix is singular: the currents do not follow from the voltages");
    // A text of the window's matrix that does not read is named.
    in.Drive.MutualOf(1, 2).X = QString();
    const TPatternResult empty = AnalysePattern(in);
    ASSERT_EQ(empty.Faults.size(), 1u);
    EXPECT_EQ(FaultTextRu(empty.Faults[0]), "Z12, X в окне сопротивлений: пусто");
}

TEST(ArrayGeometryPattern, RelativeTableAndASecondSetOfCurrents)
{
    const TPatternResult got = AnalysePattern(PairDriven("-90", true));
    const std::vector<TPatternPoint> table = RelativePattern(got, 90.0);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_NEAR(table[0].RelativeDb, 0.0, 1e-12);
    EXPECT_NEAR(table[1].RelativeDb, -3.0103, 1e-4);
    EXPECT_EQ(table[2].RelativeDb, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(table[3].AzimuthDeg, 270.0);
    EXPECT_EQ(RelativePattern(got, 7.0).size(), 52u); // 0 .. 357

    // The same array driven 0 / -120: the other figures, the same layout.
    const TPatternResult other = AnalyseOtherCurrents(got, {1.0, std::polar(1.0, -2 * M_PI / 3)});
    ASSERT_EQ(other.Status, TPatternStatus::Ok);
    EXPECT_NEAR(other.Figures.GainDb, 4.129, 0.0005);
    EXPECT_EQ(other.Z, got.Z);
}

// The real cables' figures: the gain over one element on the power into
// the junction. As much power in as reaches the elements (lossless lines)
// leaves the figures of the same currents on the elements' power; a loss
// lowers the gain by 10 log10(junction / elements) and changes nothing else.
TEST(ArrayGeometryPattern, FedCurrentsReferTheGainToTheJunction)
{
    const TPatternResult design = AnalysePattern(PairDriven("-90", true));
    ASSERT_EQ(design.Status, TPatternStatus::Ok);
    const std::vector<TComplexD> fed = {1.0, std::polar(0.9127, -93.93 * M_PI / 180)};
    const TPatternResult own = AnalyseOtherCurrents(design, fed);
    ASSERT_EQ(own.Status, TPatternStatus::Ok);
    struct Row {
        const char* Name;
        double Junction, Elements; // W
        TPatternStatus Status;
        double Drop; // dB below the gain on the elements' power
    };
    const Row rows[] = {
        {"lossless", 64.4, 64.4, TPatternStatus::Ok, 0.0},
        {"half lost in the lines", 2.0, 1.0, TPatternStatus::Ok, 3.0103},
        {"a tenth arrives", 10.0, 1.0, TPatternStatus::Ok, 10.0},
        {"no power into the junction", 0.0, 0.0, TPatternStatus::NoJunctionPower, 0.0},
        {"the elements give power back", 1.0, -0.5, TPatternStatus::NoJunctionPower, 0.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const TPatternResult got = AnalyseFedDrive(design, {fed, r.Junction, r.Elements});
        ASSERT_EQ(got.Status, r.Status);
        if (r.Status != TPatternStatus::Ok)
            continue;
        EXPECT_NEAR(got.Figures.GainDb, own.Figures.GainDb - r.Drop, 1e-4);
        EXPECT_EQ(got.Figures.FrontToBackDb, own.Figures.FrontToBackDb);
        EXPECT_EQ(got.Figures.FrontToRearDb, own.Figures.FrontToRearDb);
        EXPECT_EQ(got.Figures.MaxAzimuthDeg, own.Figures.MaxAzimuthDeg);
        EXPECT_EQ(got.Figures.BeamwidthDeg, own.Figures.BeamwidthDeg);
        EXPECT_EQ(got.Currents, fed);
    }
    EXPECT_NE(PatternStatusTextEn(TPatternStatus::NoJunctionPower), QString());
    // Not one current per element, or no design figures to go beside: none.
    EXPECT_EQ(AnalyseFedDrive(design, {{1.0}, 1.0, 1.0}).Status, TPatternStatus::BadInput);
    EXPECT_EQ(AnalyseFedDrive(AnalysePattern(PairDriven("x", true)), {fed, 1.0, 1.0}).Status,
              TPatternStatus::BadInput);
}

} // namespace
