// Drive impedances of coupled elements: hand-computed arrays, an
// independent std::complex computation, the arithmetic errors, the power
// share, and the texts in and out under both decimal separators.
#include "drive/DriveImpedance.h"

#include "numbers/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Complex.h"

using namespace Duna;
using namespace Duna::Drive;
using XMat::ComplexMake;

namespace {

using CL = std::complex<long double>;

using TestComplex::kPi;
using TestComplex::Polar;
using TestComplex::Rect;

std::string Show(const TComplex& z)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.12Lg%+.12Lgj", z.Re, z.Im);
    return buf;
}

::testing::AssertionResult Near(const TComplex& got, CL want, long double tol)
{
    if (std::abs(CL(got.Re, got.Im) - want) <= tol)
        return ::testing::AssertionSuccess();
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.12Lg%+.12Lgj", want.real(), want.imag());
    return ::testing::AssertionFailure() << "got " << Show(got) << ", want " << buf << " within " << double(tol);
}

// ------------------------------------------------------- hand-computed

struct HandCase {
    const char* name;
    std::vector<std::vector<TComplex>> z;
    std::vector<TComplex> i;
    std::vector<CL> want;
};

class HandComputed : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandComputed, DriveImpedanceOfEachElement)
{
    const HandCase& c = GetParam();
    const std::vector<TComplex> got = DriveImpedances(c.z, c.i);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t k = 0; k < got.size(); ++k)
        EXPECT_TRUE(Near(got[k], c.want[k], 1e-15L)) << "element " << k + 1;
}

const TComplex Z11 = Rect(36.5L, 21.3L);
const TComplex Z12 = Rect(15.5L, -28.3L);

INSTANTIATE_TEST_SUITE_P(
    Arrays, HandComputed,
    ::testing::Values(
        // Two elements fed in quadrature: the mutual term rotates by -90
        // degrees for element 1 and by +90 degrees for element 2.
        //   Z1 = Z11 + Z12 * (-j) = 36.5 + j21.3 - 28.3 - j15.5
        //   Z2 = Z22 + Z12 * (+j) = 36.5 + j21.3 + 28.3 + j15.5
        HandCase{"QuadratureTwoElements",
                 {{Z11, Z12}, {Z12, Z11}},
                 {Polar(1, 0), Polar(1, -90)},
                 {CL(8.2L, 5.8L), CL(64.8L, 36.8L)}},
        // Equal currents in phase: each drive impedance is its row sum.
        HandCase{"EqualInPhaseThree",
                 {{Rect(50, 10), Rect(20, -5), Rect(-3, 7)}, {Rect(20, -5), Rect(60, 0), Rect(4, 4)}, {Rect(-3, 7), Rect(4, 4), Rect(40, -20)}},
                 {Polar(2, 30), Polar(2, 30), Polar(2, 30)},
                 {CL(67, 12), CL(84, -1), CL(41, -9)}},
        // Opposite currents: the mutual term changes sign.
        HandCase{"AntiphaseTwo",
                 {{Rect(73, 42.5L), Rect(40, -28)}, {Rect(40, -28), Rect(73, 42.5L)}},
                 {Polar(3, 0), Polar(3, 180)},
                 {CL(33, 70.5L), CL(33, 70.5L)}},
        // A magnitude typed negative is the same current turned by 180
        // degrees; the table stores it that way and so does this window.
        HandCase{"NegativeMagnitude",
                 {{Rect(73, 42.5L), Rect(40, -28)}, {Rect(40, -28), Rect(73, 42.5L)}},
                 {Polar(3, 0), Polar(-3, 0)},
                 {CL(33, 70.5L), CL(33, 70.5L)}},
        // Unequal magnitudes: Z1 = Z11 + Z12 * 2, Z2 = Z22 + Z12 / 2.
        HandCase{"HalfAndDoubleCurrent",
                 {{Rect(50, 0), Rect(10, 10)}, {Rect(10, 10), Rect(30, 0)}},
                 {Polar(0.5L, 0), Polar(1, 0)},
                 {CL(70, 20), CL(35, 5)}},
        // No coupling: each element keeps its self impedance.
        HandCase{"UncoupledFour",
                 {{Rect(50, 1), Rect(0, 0), Rect(0, 0), Rect(0, 0)},
                  {Rect(0, 0), Rect(60, 2), Rect(0, 0), Rect(0, 0)},
                  {Rect(0, 0), Rect(0, 0), Rect(70, 3), Rect(0, 0)},
                  {Rect(0, 0), Rect(0, 0), Rect(0, 0), Rect(80, 4)}},
                 {Polar(1, 0), Polar(2, 90), Polar(3, 180), Polar(4, 270)},
                 {CL(50, 1), CL(60, 2), CL(70, 3), CL(80, 4)}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------- against std::complex<long double>

// Z_i = sum_j Z_ij I_j / I_i, written straight from its definition in a
// different arithmetic.
std::vector<CL> Reference(const std::vector<std::vector<CL>>& z, const std::vector<CL>& i)
{
    std::vector<CL> out;
    for (size_t a = 0; a < i.size(); ++a) {
        CL v = 0;
        for (size_t b = 0; b < i.size(); ++b)
            v += z[a][b] * i[b];
        out.push_back(v / i[a]);
    }
    return out;
}

TEST(DriveImpedanceReference, ThreeAndFourElementsAgreeWithStdComplex)
{
    std::mt19937 gen(20261215);
    std::uniform_real_distribution<double> ohms(-80.0, 120.0);
    std::uniform_real_distribution<double> mag(0.05, 5.0);
    std::uniform_real_distribution<double> deg(-360.0, 360.0);
    for (int trial = 0; trial < 400; ++trial) {
        const size_t n = trial % 2 == 0 ? 3 : 4;
        // Not symmetric on purpose: pins Z_ij (row i, column j) rather than
        // Z_ji, which a symmetric matrix could not tell apart.
        std::vector<std::vector<TComplex>> z(n, std::vector<TComplex>(n));
        std::vector<std::vector<CL>> zc(n, std::vector<CL>(n));
        for (size_t a = 0; a < n; ++a)
            for (size_t b = 0; b < n; ++b) {
                const long double r = ohms(gen), x = ohms(gen);
                z[a][b] = Rect(r, x);
                zc[a][b] = CL(r, x);
            }
        std::vector<TComplex> i(n);
        std::vector<CL> ic(n);
        for (size_t a = 0; a < n; ++a) {
            const long double m = mag(gen), d = deg(gen);
            i[a] = Polar(m, d);
            const long double p = d * kPi / 180.0L;
            ic[a] = CL(m * std::cos(p), m * std::sin(p));
        }
        const std::vector<TComplex> got = DriveImpedances(z, i);
        const std::vector<CL> want = Reference(zc, ic);
        ASSERT_EQ(got.size(), n);
        for (size_t a = 0; a < n; ++a) {
            // Rounding grows with the terms summed, not with their sum.
            long double scale = 0;
            for (size_t b = 0; b < n; ++b)
                scale += std::abs(zc[a][b]) * std::abs(ic[b]) / std::abs(ic[a]);
            ASSERT_TRUE(Near(got[a], want[a], scale * 1e-16L)) << "trial " << trial << ", element " << a + 1;
        }
    }
}

// ------------------------------------------------------------- errors

TEST(DriveImpedanceErrors, ZeroCurrentIsTheDivisionError)
{
    const std::vector<std::vector<TComplex>> z = {{Z11, Z12}, {Z12, Z11}};
    try {
        DriveImpedances(z, {Polar(1, 0), ComplexMake(0, 0, 0, 0)});
        FAIL() << "no error";
    } catch (const XMat::EZeroDivide& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
    // Nothing induced in the element and no current of its own: 0/0.
    const TComplex zero = ComplexMake(0, 0, 0, 0);
    EXPECT_THROW(DriveImpedances({{Z11, zero}, {zero, Z11}}, {Polar(1, 0), zero}), XMat::EInvalidOp);
}

TEST(DriveImpedanceErrors, MatrixOfTheWrongShape)
{
    EXPECT_THROW(DriveImpedances({{Z11, Z12}}, {Polar(1, 0), Polar(1, 0)}), std::invalid_argument);
    EXPECT_THROW(DriveImpedances({{Z11, Z12}, {Z12}}, {Polar(1, 0), Polar(1, 0)}), std::invalid_argument);
}

TEST(DriveImpedanceErrors, PowerBeyondTheRangeOverflows)
{
    EXPECT_THROW(InputPower(Rect(1e4000L, 0), Polar(1e2000L, 0)), XMat::EOverflow);
}

// --------------------------------------------------------- shown values

struct ShownCase {
    long double v;
    const char* dot;
    const char* comma;
    bool fits;
};

// Named by the text it expects: the padding bytes of the raw value would
// otherwise make the test's listed name differ from run to run.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.dot; }

class ShownValues : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownValues, FiveDigitsLikeTheTableCells)
{
    const ShownCase& c = GetParam();
    EXPECT_EQ(ShownValue(c.v, '.').toStdString(), c.dot);
    EXPECT_EQ(ShownValue(c.v, ',').toStdString(), c.comma);
    EXPECT_EQ(FitsDisplay(c.v), c.fits);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, ShownValues,
    ::testing::Values(ShownCase{8.21239L, "8.2124", "8,2124", true}, ShownCase{64.8L, "64.800", "64,800", true},
                      ShownCase{-3.5L, "-3.5000", "-3,5000", true},
                      // 9.6 rounds to 10: two digits, three decimals.
                      ShownCase{9.6L, "9.600", "9,600", true},
                      // 2.5 rounds to 2, halves to even: one digit.
                      ShownCase{2.5L, "2.5000", "2,5000", true}, ShownCase{0, "0.0000", "0,0000", true},
                      // A residue of the arithmetic shows no minus sign.
                      ShownCase{-1e-17L, "0.0000", "0,0000", true}, ShownCase{99999.4L, "99999", "99999", true},
                      // Beyond five digits the table would stop the program:
                      // shown whole, and not for the table.
                      ShownCase{99999.5L, "100000", "100000", false},
                      ShownCase{-123456.7L, "-123457", "-123457", false}));

// ---------------------------------------------------------- from texts

TDriveSettings IssueSettings(const char* selfR, const char* selfX, const char* mutR, const char* mutX)
{
    TDriveSettings s;
    s.Self[1] = {selfR, selfX};
    s.Self[2] = {selfR, selfX};
    s.MutualOf(1, 2) = {mutR, mutX};
    return s;
}

TEST(DriveEvaluation, QuadratureExampleUnderBothSeparators)
{
    for (const char sep : {'.', ','}) {
        SCOPED_TRACE(sep);
        const bool comma = sep == ',';
        const TDriveSettings s = comma ? IssueSettings("36,5", "21,3", "15,5", "-28,3")
                                       : IssueSettings("36.5", "21.3", "15.5", "-28.3");
        const TDriveOutcome out = EvaluateDrive({{1, "1", "0"}, {2, "1", "-90"}}, s, sep);
        ASSERT_TRUE(out.Faults.empty());
        ASSERT_EQ(out.Elements.size(), 2u);
        const TElementResult& e1 = out.Elements[0];
        const TElementResult& e2 = out.Elements[1];
        EXPECT_EQ(e1.Row, 1);
        EXPECT_EQ(e2.Row, 2);
        EXPECT_EQ(e1.RText, comma ? "8,2000" : "8.2000");
        EXPECT_EQ(e1.XText, comma ? "5,8000" : "5.8000");
        EXPECT_EQ(e2.RText, comma ? "64,800" : "64.800");
        EXPECT_EQ(e2.XText, comma ? "36,800" : "36.800");
        EXPECT_TRUE(e1.FitsTable && e2.FitsTable);
        // Power Re(Z) |I|^2 with 1 A in each: 8.2 and 64.8 of 73.
        EXPECT_EQ(e1.PowerText, comma ? "8,2000" : "8.2000");
        EXPECT_EQ(e2.PowerText, comma ? "64,800" : "64.800");
        EXPECT_EQ(e1.ShareText, comma ? "11,2" : "11.2");
        EXPECT_EQ(e2.ShareText, comma ? "88,8" : "88.8");
        EXPECT_FALSE(e1.ReturnsPower || e2.ReturnsPower);
        EXPECT_NEAR(double(out.TotalPower), 73.0, 1e-12);
    }
}

TEST(DriveEvaluation, MutualPairsFollowTheRowsNotTheirPlaceInTheList)
{
    // Elements in rows 1, 3 and 4: the pairs read are 1-3, 1-4 and 3-4, and
    // row 2's texts (left empty) are not read at all.
    TDriveSettings s;
    s.Self[1] = {"50", "0"};
    s.Self[3] = {"60", "0"};
    s.Self[4] = {"70", "0"};
    s.MutualOf(3, 1) = {"1", "0"};
    s.MutualOf(1, 4) = {"2", "0"};
    s.MutualOf(4, 3) = {"4", "0"};
    const TDriveOutcome out = EvaluateDrive({{1, "1", "0"}, {3, "1", "0"}, {4, "1", "0"}}, s, '.');
    ASSERT_TRUE(out.Faults.empty());
    ASSERT_EQ(out.Elements.size(), 3u);
    EXPECT_EQ(out.Elements[0].RText, "53.000");
    EXPECT_EQ(out.Elements[1].RText, "65.000");
    EXPECT_EQ(out.Elements[2].RText, "76.000");
}

TEST(DriveEvaluation, ElementThatGivesPowerBackIsMarked)
{
    // Strong coupling and antiphase currents of unequal size: element 2's
    // drive resistance is 20 - 60 * 2 = -100, it returns 100 * 0.25 = 25.
    TDriveSettings s;
    s.Self[1] = {"20", "0"};
    s.Self[2] = {"20", "0"};
    s.MutualOf(1, 2) = {"60", "0"};
    const TDriveOutcome out = EvaluateDrive({{1, "1", "180"}, {2, "0.5", "0"}}, s, '.');
    ASSERT_EQ(out.Elements.size(), 2u);
    // Element 1: 20 + 60 * (0.5 / -1) = -10, power -10.
    EXPECT_EQ(out.Elements[0].RText, "-10.000");
    EXPECT_EQ(out.Elements[1].RText, "-100.00");
    EXPECT_TRUE(out.Elements[0].ReturnsPower);
    EXPECT_TRUE(out.Elements[1].ReturnsPower);
    EXPECT_EQ(out.Elements[1].PowerText, "-25.000");
    // The array as a whole gives power back: no share has a meaning.
    EXPECT_LT(out.TotalPower, 0.0L);
    EXPECT_FALSE(out.Elements[0].SharePercent.has_value());
    EXPECT_TRUE(out.Elements[0].ShareText.isEmpty());

    // One element giving back, the total still positive: shares of it,
    // the giving one negative.
    s.MutualOf(1, 2) = {"30", "0"};
    const TDriveOutcome mixed = EvaluateDrive({{1, "1", "180"}, {2, "0.5", "0"}}, s, '.');
    // Z1 = 20 - 15 = 5, P1 = 5; Z2 = 20 - 60 = -40, P2 = -10; total -5.
    EXPECT_FALSE(mixed.Elements[0].ReturnsPower);
    EXPECT_TRUE(mixed.Elements[1].ReturnsPower);
    s.Self[1] = {"40", "0"};
    const TDriveOutcome positive = EvaluateDrive({{1, "1", "180"}, {2, "0.5", "0"}}, s, '.');
    // Z1 = 25, P1 = 25; Z2 = -40, P2 = -10; total 15.
    EXPECT_EQ(positive.Elements[0].ShareText, "166.7");
    EXPECT_EQ(positive.Elements[1].ShareText, "-66.7");
}

TEST(DriveEvaluation, EveryTextThatDoesNotReadIsReportedAndNothingComputed)
{
    TDriveSettings s = IssueSettings("36.5", "", "15,5", "x");
    s.Self[2] = {"  ", "21.3"};
    const TDriveOutcome out = EvaluateDrive({{1, "abc", "0"}, {2, "1", ""}}, s, '.');
    EXPECT_TRUE(out.Elements.empty());
    ASSERT_EQ(out.Faults.size(), 6u);
    auto is = [](const TFieldFault& f, TField field, int row, int other, TTextFault fault) {
        return f.Field == field && f.Row == row && f.Other == other && f.Fault == fault;
    };
    EXPECT_TRUE(is(out.Faults[0], TField::Magnitude, 1, 0, TTextFault::NotNumber));
    EXPECT_TRUE(is(out.Faults[1], TField::Phase, 2, 0, TTextFault::Empty));
    EXPECT_TRUE(is(out.Faults[2], TField::SelfX, 1, 0, TTextFault::Empty));
    EXPECT_TRUE(is(out.Faults[3], TField::SelfR, 2, 0, TTextFault::Empty));
    // "15,5" is not a number while "." is the separator.
    EXPECT_TRUE(is(out.Faults[4], TField::MutualR, 1, 2, TTextFault::NotNumber));
    EXPECT_TRUE(is(out.Faults[5], TField::MutualX, 1, 2, TTextFault::NotNumber));
    // The window's hint for each, from the element model's one table.
    EXPECT_EQ(Elements::FaultWordsRu(TTextFault::Empty, Elements::TForm::ImpedanceWindow), "пусто");
    EXPECT_EQ(Elements::FaultWordsRu(TTextFault::NotNumber, Elements::TForm::ImpedanceWindow), "не число");
}

TEST(DriveEvaluation, ZeroCurrentTextThrowsTheDivisionError)
{
    // "0.0" is an element (its text is not "0") whose current is zero.
    const TDriveSettings s = IssueSettings("36.5", "21.3", "15.5", "-28.3");
    EXPECT_THROW(EvaluateDrive({{1, "1", "0"}, {2, "0.0", "0"}}, s, '.'), XMat::EZeroDivide);
}

TEST(DriveEvaluation, ElementsOfADesign)
{
    Design::TDesign d;
    d.Rows[1].Magnitude = "1";
    d.Rows[1].Phase = "0";
    d.Rows[2].Magnitude = "0"; // not an element
    d.Rows[3].Magnitude = "0.0";
    d.Rows[3].Phase = "45";
    d.Rows[4].Magnitude = "";
    const std::vector<TElementTexts> e = ElementsOf(d);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].Row, 1);
    EXPECT_EQ(e[1].Row, 3);
    EXPECT_EQ(e[1].Magnitude, "0.0");
    EXPECT_EQ(e[1].Phase, "45");
    EXPECT_EQ(e[2].Row, 4);
}

TEST(DriveSettingsPairs, EachPairHasOnePlaceForEitherOrder)
{
    std::set<int> seen;
    for (int i = 1; i <= RowCount; ++i)
        for (int j = 1; j <= RowCount; ++j)
            if (i != j) {
                EXPECT_EQ(PairIndex(i, j), PairIndex(j, i));
                if (i < j)
                    seen.insert(PairIndex(i, j));
            }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
    TDriveSettings s;
    s.MutualOf(2, 4) = {"7", "8"};
    EXPECT_EQ(s.MutualOf(4, 2).R, "7");
    EXPECT_EQ(s.MutualOf(1, 4).R, "");
}

} // namespace
