// The element model: which rows are elements, the matrix reader with every
// fault, each form's words for it (the texts the windows and the command
// line have always shown), and a row's drive.
#include "elements/Elements.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <vector>

using namespace Duna;
using namespace Duna::Elements;

namespace {

// Every row's and pair's impedance filled with values that say where they
// came from: Zkk = 10k + jk, Zij = (10i + j + 0.5) - j(i + j).
Drive::TDriveSettings Filled(char sep)
{
    // Each value is written with the case's separator, so ReadMatrix is only given texts it can
    // read back under that same separator.
    auto text = [sep](long double v) { return QString::fromStdString(Platform::FormatFixed(0, 1, v, sep)); };
    Drive::TDriveSettings s;
    // Rows run from 1 to RowCount, and each pair is written once, with i < j, through MutualOf.
    // Row 3, for instance, gets R 30 and X 3, and pair 2-4 gets R 24.5 and X -6.
    for (int i = 1; i <= RowCount; ++i) {
        s.Self[size_t(i)] = {text(10.0L * i), text(i)};
        for (int j = i + 1; j <= RowCount; ++j)
            s.MutualOf(i, j) = {text(10.0L * i + j + 0.5L), text(-(i + j))};
    }
    return s;
}

// Mirrors Filled for either order of the rows, since a pair is stored only once: Expected(4, 2)
// swaps to (2, 4) and gives 24.5 - j6. Every value is an integer or a half, so the values read
// back can be compared exactly.
XMat::TComplex Expected(int i, int j)
{
    if (i > j)
        std::swap(i, j);
    if (i == j)
        return XMat::ComplexMake(10.0L * i, i, 0, 0);
    return XMat::ComplexMake(10.0L * i + j + 0.5L, -(i + j), 0, 0);
}

// One replaced pair of R and X texts, put over the filled values before reading.
struct TEdit {
    int Row, Other; // Other 0: the self impedance
    const char* R;
    const char* X;
};

// Rows is what ReadMatrix is asked for, in the order that the result's matrix and the faults use.
struct TMatrixCase {
    const char* Name;
    std::vector<int> Rows;
    TOrder Order;
    char Sep;
    std::vector<TEdit> Edits;
    TFaults Faults; // in the order listed; none: the values are read
};

using F = TField;
using T = TTextFault;

// Edits to rows or pairs outside Rows are never read and bring no fault, as the rows-1-and-3 case
// shows. With ByRow the faults come row by row, and with SelfFirst every self impedance comes
// before any pair. A fault names its pair in the order Rows gives, 4 then 2.
const TMatrixCase MatrixCases[] = {
    {"two elements", {1, 2}, TOrder::SelfFirst, '.', {}, {}},
    {"four elements, comma", {1, 2, 3, 4}, TOrder::SelfFirst, ',', {}, {}},
    {"rows 1 and 3 driven: Z22 never asked", {1, 3}, TOrder::SelfFirst, '.', {{2, 0, "", "junk"}, {1, 2, "", ""}}, {}},
    {"a layout of three in voltage mode asks Z22", {1, 2, 3}, TOrder::ByRow, '.', {{2, 0, "", "junk"}},
     {{F::SelfR, 2, 0, T::Empty}, {F::SelfX, 2, 0, T::NotNumber}}},
    {"blank is empty, the other separator is not a number", {1, 2}, TOrder::SelfFirst, '.',
     {{1, 0, "  ", "3"}, {1, 2, "15,5", "1"}}, {{F::SelfR, 1, 0, T::Empty}, {F::MutualR, 1, 2, T::NotNumber}}},
    {"self impedances before the pairs", {1, 2, 3}, TOrder::SelfFirst, '.', {{1, 3, "x", "1"}, {3, 0, "1", ""}},
     {{F::SelfX, 3, 0, T::Empty}, {F::MutualR, 1, 3, T::NotNumber}}},
    {"row by row", {1, 2, 3}, TOrder::ByRow, '.', {{1, 3, "x", "1"}, {3, 0, "1", ""}},
     {{F::MutualR, 1, 3, T::NotNumber}, {F::SelfX, 3, 0, T::Empty}}},
    {"a pair named by its rows in either order", {4, 2}, TOrder::SelfFirst, '.', {{2, 4, "1", "?"}},
     {{F::MutualX, 4, 2, T::NotNumber}}},
};

class MatrixReader : public ::testing::TestWithParam<TMatrixCase> {};

TEST_P(MatrixReader, ReadsTheRowsAsked)
{
    const TMatrixCase& c = GetParam();
    // The edits go in after filling, so their blank or junk texts replace the good ones.
    Drive::TDriveSettings s = Filled(c.Sep);
    for (const TEdit& e : c.Edits) {
        Drive::TImpedanceTexts& t = e.Other == 0 ? s.Self[size_t(e.Row)] : s.MutualOf(e.Row, e.Other);
        t = {QString::fromUtf8(e.R), QString::fromUtf8(e.X)};
    }
    const TMatrixReading got = ReadMatrix(s, c.Rows, c.Sep, c.Order);
    // The fault lists are compared whole, so their order is part of each case.
    EXPECT_EQ(got.Faults, c.Faults);
    // With any fault the matrix is not examined.
    if (!c.Faults.empty())
        return;
    // Z[a][b] pairs Rows[a] with Rows[b]. For rows {4, 2}, Z[0][1] is the 2-4 pair and Z[0][0] is
    // Z44, 40 + j4.
    ASSERT_EQ(got.Z.size(), c.Rows.size());
    for (size_t a = 0; a < c.Rows.size(); ++a)
        for (size_t b = 0; b < c.Rows.size(); ++b) {
            const XMat::TComplex want = Expected(c.Rows[a], c.Rows[b]);
            EXPECT_EQ(got.Z[a][b].Re, want.Re) << a << "," << b;
            EXPECT_EQ(got.Z[a][b].Im, want.Im) << a << "," << b;
        }
}

// Test names may hold only letters, digits and underscores, so every other character of a case's
// name becomes '_': "two elements" becomes two_elements.
INSTANTIATE_TEST_SUITE_P(Cases, MatrixReader, ::testing::ValuesIn(MatrixCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.Name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Each form's words, Russian and English side by side: the texts every
// form has shown for these faults.
struct TMessageCase {
    // An empty text is what the form must give in that language. Here the impedance window has no
    // English words and the drive command has no Russian.
    TFault Fault;
    TForm Form;
    const char* Ru;
    const char* En;
};

const TMessageCase MessageCases[] = {
    {{F::Magnitude, 2, 0, T::Empty}, TForm::ImpedanceWindow, "строка 2, IL в таблице: пусто", ""},
    {{F::Phase, 3, 0, T::NotNumber}, TForm::ImpedanceWindow, "строка 3, /IL в таблице: не число", ""},
    {{F::SelfR, 1, 0, T::Empty}, TForm::ImpedanceWindow, "Z11, R: пусто", ""},
    {{F::MutualX, 2, 4, T::NotNumber}, TForm::ImpedanceWindow, "Z24, X: не число", ""},

    {{F::Magnitude, 1, 0, T::NotNumber}, TForm::Pattern, "Строка 1, модуль в таблице: не число",
     "row 1: drive magnitude: not a number"},
    {{F::Phase, 2, 0, T::Empty}, TForm::Pattern, "Строка 2, фаза в таблице: пусто", "row 2: drive phase: empty"},
    {{F::SelfX, 2, 0, T::Empty}, TForm::Pattern, "Z22, X в окне сопротивлений: пусто", "self impedance Z22: X: empty"},
    {{F::MutualR, 1, 3, T::NotNumber}, TForm::Pattern, "Z13, R в окне сопротивлений: не число",
     "mutual impedance Z13: R: not a number"},

    {{F::Magnitude, 2, 0, T::Empty}, TForm::FeedSystem, "Строка 2: амплитуда не число",
     "row 2: the magnitude is not a number"},
    {{F::Phase, 2, 0, T::NotNumber}, TForm::FeedSystem, "Строка 2: фаза не число", "row 2: the phase is not a number"},
    {{F::SelfX, 3, 0, T::Empty}, TForm::FeedSystem,
     "Элемент 3: собственное сопротивление не задано в окне сопротивлений элементов",
     "element 3: no self impedance (use --self or the design's drive section)"},
    {{F::MutualR, 1, 2, T::NotNumber}, TForm::FeedSystem,
     "Элементы 1 и 2: взаимное сопротивление не задано в окне сопротивлений элементов",
     "elements 1 and 2: no mutual impedance (use --mutual or the design's drive section)"},

    {{F::Magnitude, 1, 0, T::Empty}, TForm::DriveCommand, "", "row 1: the current's magnitude is missing"},
    {{F::Phase, 2, 0, T::NotNumber}, TForm::DriveCommand, "", "row 2: the current's phase is not a number"},
    {{F::SelfR, 3, 0, T::Empty}, TForm::DriveCommand, "", "--self 3: R is missing"},
    {{F::MutualX, 1, 4, T::NotNumber}, TForm::DriveCommand, "", "--mutual 1-4: X is not a number"},
};

TEST(ElementFaultTexts, EachFormSaysItsOwnWords)
{
    for (const TMessageCase& c : MessageCases) {
        // Both texts are traced, so a failure names its case.
        SCOPED_TRACE(c.Ru);
        SCOPED_TRACE(c.En);
        EXPECT_EQ(FaultTextRu(c.Fault, c.Form), QString::fromUtf8(c.Ru));
        EXPECT_EQ(FaultTextEn(c.Fault, c.Form), QString::fromUtf8(c.En));
    }
}

TEST(ElementRule, DrivenRowsAndLayoutRows)
{
    Design::TDesign d;
    // Indexed by row, with entry 0 unused. Each row's phase is ten times its number, so a phase
    // names its row.
    const char* magnitudes[] = {"", "1", "0", "0.0", ""};
    for (int r = 1; r <= RowCount; ++r) {
        d.Rows[size_t(r)].Magnitude = QString::fromUtf8(magnitudes[r]);
        d.Rows[size_t(r)].Phase = QStringLiteral("%1").arg(r * 10);
    }
    // "0" is undriven; "0.0" and an empty text are typed drives (that then
    // fail to divide or to read).
    EXPECT_EQ(RowsOf(DrivenElements(d)), (std::vector<int>{1, 3, 4}));
    // The second entry of the driven list is row 3, whose phase is "30".
    EXPECT_EQ(DrivenElements(d)[1].Phase, "30");
    // LayoutRows(n) numbers the rows from 1 up to n, and gives none for 0.
    EXPECT_EQ(LayoutRows(3), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(LayoutRows(0).empty());
}

TEST(ElementDrive, TheTablesRuleAndThePatterns)
{
    // The same phasor for a positive magnitude, each in its own precision.
    const XMat::TComplex d = DriveOf(2.0L, 90.0L);
    // The cosine of 90 degrees is not exactly zero in floating point, so Re is checked within a
    // tolerance while Im and the modulus are compared exactly.
    EXPECT_NEAR(static_cast<double>(d.Re), 0.0, 1e-15);
    EXPECT_EQ(d.Im, 2.0L);
    EXPECT_EQ(d.Modulus, 2.0L);
    const std::complex<double> p = PatternDrive(2.0, 90.0);
    EXPECT_NEAR(p.real(), 0.0, 1e-15);
    EXPECT_EQ(p.imag(), 2.0);
    // A negative magnitude: the table keeps the sign in the modulus with Re
    // and Im at 0; the pattern reverses the phasor.
    const XMat::TComplex n = DriveOf(-1.0L, 0.0L);
    EXPECT_EQ(n.Re, 0.0L);
    EXPECT_EQ(n.Modulus, -1.0L);
    // Magnitude -1 at 0 degrees comes out as -1 + j0, the same phasor as magnitude 1 at 180
    // degrees.
    EXPECT_EQ(PatternDrive(-1.0, 0.0), std::complex<double>(-1.0, 0.0));
}

} // namespace
