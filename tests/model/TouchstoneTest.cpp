// The Touchstone reader: hand-computed impedances of small files as
// instruments write them, the matrix orders of 1.x and 2.0, every kind of
// malformed file with the line it is found on, and a seeded fuzz of the
// reader over mutated valid files.
#include "touchstone/TouchstoneImpedance.h"
#include "touchstone/TouchstoneNetwork.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <complex>
#include <random>
#include <string>
#include <vector>

using namespace Duna::Touchstone;

namespace {

using CL = std::complex<long double>;

// A failed read is recorded as a non-fatal failure that shows the message and line. The helper
// then returns a default TNetwork, so the calling loop goes on to the next case instead of
// stopping.
TNetwork Read(const char* name, const QByteArray& text)
{
    const TReadOutcome r = ReadBytes(text, QString::fromLatin1(name));
    EXPECT_TRUE(r.Ok()) << r.English.toStdString() << " line " << r.Line;
    return r.Network.value_or(TNetwork{});
}

// The z vector holds Ports × Ports entries. Tol is an absolute bound applied separately to the
// real and imaginary parts, and 0 demands exact values.
struct ValueCase {
    const char* name;
    const char* file;
    QByteArray text;
    long double mhz;
    std::vector<CL> z; // ohms, row by row
    long double tol;
};

// Hand values. S = -0.2 - 0.4j: 50 (0.8 - 0.4j) / (1.2 + 0.4j) = 25 - 25j;
// S = 0.2: 50 * 1.2 / 0.8 = 75; halfway S = -0.2j: 50 (0.96 - 0.4j) / 1.04.
// S = 0.5 at 90 degrees: 50 (1 + 0.5j) / (1 - 0.5j) = 30 + 40j.
// The two-port is a lossless quarter-wave line of Zc = 50/sqrt(3) =
// 28.8675 ohms: S11 = (Zc^2/50 - 50)/(Zc^2/50 + 50) = -0.5 (-6.0206 dB,
// 180 degrees), |S21| = sqrt(0.75) (-1.249387 dB) at -90 degrees; its Z is
// [[0, -j Zc], [-j Zc, 0]].
// With S12 = S22 = 0: Z = R [[(1+a)/(1-a), 0], [2b/(1-a), 1]] for S11 = a,
// S21 = b; a = -0.2 - 0.4j, b = 0.1 gives Z21 = 10 / (1.2 + 0.4j) = 7.5 - 2.5j.
const long double Zc = 50 / std::sqrt(3.0L);

const ValueCase Values[] = {
    {"ri at the first point", "a.s1p", "# Hz S RI R 50\n7000000 -0.2 -0.4\n7200000 0.2 0\n", 7.0L, {{25, -25}}, 1e-12L},
    {"ri at the last point", "a.s1p", "# Hz S RI R 50\n7000000 -0.2 -0.4\n7200000 0.2 0\n", 7.2L, {{75, 0}}, 1e-12L},
    {"ri halfway, S interpolated",
     "a.s1p",
     "# Hz S RI R 50\n7000000 -0.2 -0.4\n7200000 0.2 0\n",
     7.1L,
     {{48 / 1.04L, -20 / 1.04L}},
     1e-12L},
    {"ma with a comment",
     "b.s1p",
     "# MHz S MA R 50\n7.0 0.5 90 ! comment\n7.1 0.333333333333 180\n",
     7.0L,
     {{30, 40}},
     1e-12L},
    {"ma at 180 degrees",
     "b.s1p",
     "# MHz S MA R 50\n7.0 0.5 90 ! comment\n7.1 0.333333333333 180\n",
     7.1L,
     {{25, 0}},
     1e-9L},
    {"db two-port, noise skipped",
     "line.s2p",
     "# kHz S DB R 50\n"
     "7000 -6.020599913 180 -1.249387366 -90 -1.249387366 -90 -6.020599913 180\n"
     "7000 1.5 0.3 45 0.4\n",
     7.0L,
     {{0, 0}, {0, -Zc}, {0, -Zc}, {0, 0}},
     1e-7L},
    {"z normalised in 1.x", "z.s1p", "# MHz Z RI R 50\n7.0 0.5 -0.5\n", 7.0L, {{25, -25}}, 1e-15L},
    {"z in ohms in 2.0",
     "z.s1p",
     "[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n7.0 0.5 "
     "-0.5\n[End]\n",
     7.0L,
     {{0.5L, -0.5L}},
     1e-15L},
    {"y normalised in 1.x", "y.s1p", "# MHz Y RI R 50\n7.0 0.5 -0.5\n", 7.0L, {{50, 50}}, 1e-12L},
    {"z interpolated as z", "z.s1p", "# MHz Z RI R 1\n7 10 -20\n8 30 40\n", 7.25L, {{15, -5}}, 1e-12L},
    {"defaults: GHz S MA R 50", "d.s1p", "0.007 0.5 90\n", 7.0L, {{30, 40}}, 1e-12L},
    {"decimal commas throughout",
     "c.s1p",
     "# MHz S MA R 50\n7,0 0,5 90\n7,1 0,333333333333 180\n",
     7.0L,
     {{30, 40}},
     1e-12L},
    {"firmware style",
     "fw.s2p",
     "!File created by an analyser's firmware\r\n!Date: today\r\n# Hz S RI R 50\r\n"
     "7000000 -0.200000 -0.400000 0.100000 0.000000 0 0 0 0\r\n"
     "7200000 0.200000 0.000000 0.100000 0.000000 0 0 0 0\r\n",
     7.0L,
     {{25, -25}, {0, 0}, {7.5L, -2.5L}, {50, 0}},
     1e-12L},
    {"pc program style",
     "pc.s1p",
     "! written by a PC program\n# HZ S RI R 50.0\n  7.0E6 -2.0000000000000001e-01 -4.0000000000000002E-01\n"
     "  7.2E+06 2.0000000000000001e-01 0.0\n",
     7.0L,
     {{25, -25}},
     1e-12L},
    {"3-port 1.x row by row over lines",
     "t.s3p",
     "# GHz Z RI R 1\n1 11 0 12 0 13 0\n 21 0 22 0 23 0\n 31 0 32 0 33 0\n",
     1000.0L,
     {{11, 0}, {12, 0}, {13, 0}, {21, 0}, {22, 0}, {23, 0}, {31, 0}, {32, 0}, {33, 0}},
     0},
    {"2.0 lower matrix",
     "t.s3p",
     "[Version] 2.0\n# GHz Z RI R 1\n[Number of Ports] 3\n[Number of Frequencies] 1\n[Matrix Format] Lower\n"
     "[Network Data]\n1 11 0\n21 0 22 0\n31 0 32 0 33 0\n",
     1000.0L,
     {{11, 0}, {21, 0}, {31, 0}, {21, 0}, {22, 0}, {32, 0}, {31, 0}, {32, 0}, {33, 0}},
     0},
    {"2.0 upper matrix",
     "t.s3p",
     "[Version] 2.0\n# GHz Z RI R 1\n[Number of Ports] 3\n[Number of Frequencies] 1\n[Matrix Format] upper\n"
     "[Network Data]\n1 11 0 12 0 13 0\n22 0 23 0\n33 0\n",
     1000.0L,
     {{11, 0}, {12, 0}, {13, 0}, {12, 0}, {22, 0}, {23, 0}, {13, 0}, {23, 0}, {33, 0}},
     0},
    {"2.0 two-port 12_21",
     "t.s2p",
     "[Version] 2.0\n# GHz Z RI\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n"
     "[Network Data]\n1 11 0 12 0 21 0 22 0\n",
     1000.0L,
     {{11, 0}, {12, 0}, {21, 0}, {22, 0}},
     0},
    {"2.0 two-port 21_12, data over lines",
     "t.s2p",
     "[VERSION] 2.0\n# GHz Z RI\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n[Number of Frequencies] 1\n"
     "[Reference] 50\n50\n[Network Data]\n1 11 0 21 0\n12 0 22 0\n[Noise Data]\n1 2 3 4 5\n[End]\n",
     1000.0L,
     {{11, 0}, {12, 0}, {21, 0}, {22, 0}},
     0},
};

// Each file is read, asked for its impedance at c.mhz, and each entry is compared with the hand
// value. The entry's index is printed if it fails.
TEST(TouchstoneTest, ImpedancesOfSmallFiles)
{
    for (const ValueCase& c : Values) {
        SCOPED_TRACE(c.name);
        const TNetwork net = Read(c.file, c.text);
        // Networks hold frequencies in hertz, as the check below on 7000 kHz giving 7e6 shows, so
        // the MHz value is scaled up by 1e6.
        const TImpedanceOutcome z = ImpedanceAt(net, c.mhz * 1e6L);
        ASSERT_TRUE(z.Ok()) << z.English.toStdString();
        ASSERT_EQ(z.Z.size(), c.z.size());
        for (size_t k = 0; k < c.z.size(); ++k) {
            EXPECT_NEAR(static_cast<double>(z.Z[k].real()), static_cast<double>(c.z[k].real()),
                        static_cast<double>(c.tol))
                << k;
            EXPECT_NEAR(static_cast<double>(z.Z[k].imag()), static_cast<double>(c.z[k].imag()),
                        static_cast<double>(c.tol))
                << k;
        }
    }
}

// In this two-port file, the third line's frequency, 7000, falls below the 7100 before it and the
// line has five numbers. It and the line after it must be skipped as noise data rather than read
// as network rows or refused.
TEST(TouchstoneTest, TheNoiseBlockIsNotNetworkData)
{
    const TNetwork net =
        Read("line.s2p", "# kHz S DB R 50\n7000 -6 180 -1 -90 -1 -90 -6 180\n"
                         "7100 -6 180 -1 -90 -1 -90 -6 180\n7000 1.5 0.3 45 0.4\n7100 1.5 0.3 45 0.4\n");
    EXPECT_EQ(net.Ports, 2);
    // kHz values are stored as hertz: 7000 becomes 7e6 and 7100 becomes 7.1e6.
    EXPECT_EQ(net.Frequencies, (std::vector<long double>{7e6L, 7.1e6L}));
}

TEST(TouchstoneTest, ImpedanceProblems)
{
    const TNetwork net = Read("a.s1p", "# Hz S RI R 50\n7000000 -0.2 -0.4\n7200000 1 0\n");
    // 6.9 MHz lies below the first point. The line after it asks for 0.1 Hz above the last point,
    // so neither end is extrapolated.
    const TImpedanceOutcome below = ImpedanceAt(net, 6.9e6L);
    EXPECT_EQ(below.Problem, TImpedanceProblem::OutOfRange);
    EXPECT_EQ(below.English.toStdString(), "6.9 MHz is outside the measured range, 7 to 7.2 MHz");
    EXPECT_EQ(ImpedanceAt(net, 7.2000001e6L).Problem, TImpedanceProblem::OutOfRange);
    // S = 1: I - S is singular, an open circuit, never an infinite number.
    const TImpedanceOutcome open = ImpedanceAt(net, 7.2e6L);
    EXPECT_EQ(open.Problem, TImpedanceProblem::NoImpedance);
    EXPECT_TRUE(open.Z.empty());
    EXPECT_FALSE(open.Russian.isEmpty());

    // [Reference] gives 50 on its own line and 75 on the next, one value for each port. The file
    // reads, but ImpedanceAt refuses references that differ.
    const TNetwork unequal =
        Read("u.s2p", "[Version] 2.0\n# GHz S RI\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
                      "[Number of Frequencies] 1\n[Reference] 50\n75\n[Network Data]\n1 0 0 0 0 0 0 0 0\n");
    EXPECT_EQ(unequal.References, (std::vector<long double>{50, 75}));
    EXPECT_EQ(ImpedanceAt(unequal, 1e9L).Problem, TImpedanceProblem::UnequalReference);
}

// m is row-major. m × Inverse(m) must equal the identity within 1e-15 in each of the nine entries.
TEST(TouchstoneTest, InverseAgainstTheProduct)
{
    // A matrix whose first pivot is zero: partial pivoting must swap rows.
    const std::vector<CL> m = {{0, 0}, {2, 1}, {1, 0}, {3, -1}, {1, 1}, {0, 2}, {4, 0}, {0, -1}, {1, 0}};
    const std::vector<CL> inv = Inverse(m, 3);
    ASSERT_EQ(inv.size(), 9u);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            CL sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += m[static_cast<size_t>(i * 3 + k)] * inv[static_cast<size_t>(k * 3 + j)];
            EXPECT_NEAR(static_cast<double>(std::abs(sum - CL(i == j ? 1 : 0))), 0, 1e-15) << i << j;
        }
    // The second row, 2 4, is twice the first, 1 2, so the matrix is singular and Inverse must
    // return an empty vector.
    EXPECT_TRUE(Inverse({{1, 0}, {2, 0}, {2, 0}, {4, 0}}, 2).empty());
}

struct BadCase {
    const char* name;
    const char* file;
    QByteArray text;
    TProblem problem;
    int line;
};

const QByteArray V2 = "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 1\n";

const BadCase Bad[] = {
    {"truncated line", "a.s1p", "# Hz S RI R 50\n7000000 -0.2\n", TProblem::WrongCount, 2},
    {"too many numbers", "a.s1p", "# Hz S RI R 50\n7000000 1 2 3\n", TProblem::WrongCount, 2},
    {"two-port row short", "a.s2p", "# Hz S RI R 50\n7000000 1 2 3 4 5 6 7\n", TProblem::WrongCount, 2},
    {"3-port ends inside a row", "a.s3p", "# Hz Z RI R 50\n1 1 0 1 0 1 0\n1 0 1 0 1 0\n", TProblem::WrongCount, 2},
    {"text for a number", "a.s1p", "# Hz S RI R 50\n7000000 abc 0\n", TProblem::NotANumber, 2},
    {"two signs", "a.s1p", "# Hz S RI R 50\n7000000 +-0.2 0\n", TProblem::NotANumber, 2},
    {"minus then plus", "a.s1p", "# Hz S RI R 50\n7000000 -+0.2 0\n", TProblem::NotANumber, 2},
    {"a sign alone", "a.s1p", "# Hz S RI R 50\n7000000 - 0\n", TProblem::NotANumber, 2},
    {"hex is no number", "a.s1p", "# Hz S RI R 50\n7000000 0x1p3 0\n", TProblem::NotANumber, 2},
    {"nan", "a.s1p", "# Hz S RI R 50\n\n7000000 nan 0\n", TProblem::NotFinite, 3},
    {"inf", "a.s1p", "# Hz S RI R 50\n7000000 0 -inf\n", TProblem::NotFinite, 2},
    {"overflow", "a.s1p", "# Hz S RI R 50\n7000000 0 1e99999\n", TProblem::NotFinite, 2},
    {"2.0 without option line", "a.s1p",
     "[Version] 2.0\n[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n1 0 0\n", TProblem::MissingOption,
     4},
    {"H parameters", "a.s2p", "# MHz H MA R 50\n", TProblem::UnsupportedParameter, 1},
    {"G parameters", "a.s2p", "!x\n# g\n", TProblem::UnsupportedParameter, 2},
    {"unknown option word", "a.s1p", "# MHz S XY R 50\n", TProblem::BadOption, 1},
    {"option line after the data", "a.s1p", "7000000 -0.2 -0.4\n# Hz S RI R 50\n", TProblem::BadOption, 2},
    {"R without value", "a.s1p", "# MHz S MA R\n", TProblem::BadOption, 1},
    {"R of text", "a.s1p", "# MHz S MA R fifty\n", TProblem::NotANumber, 1},
    {"empty", "a.s1p", "", TProblem::Empty, 0},
    {"blanks only", "a.s1p", " \r\n\n", TProblem::Empty, 0},
    {"binary garbage", "a.s1p",
     QByteArray("# MHz\n\x7f"
                "ELF\x02\x01\x00\x00",
                14),
     TProblem::Binary, 2},
    {"frequencies fall", "a.s1p", "# MHz\n7 0.5 0\n6 0.5 0\n", TProblem::NotRising, 3},
    {"frequency repeated", "a.s1p", "# MHz\n7 0.5 0\n7 0.5 0\n", TProblem::NotRising, 3},
    {"two-port repeats a network row", "a.s2p", "# MHz\n7 1 0 0 0 0 0 1 0\n7 1 0 0 0 0 0 1 0\n", TProblem::NotRising,
     3},
    {"noise row of 4 numbers", "a.s2p", "# MHz\n7 1 0 0 0 0 0 1 0\n7 1 2 3 4\n7 1 2 3\n", TProblem::WrongCount, 4},
    {"comma and point mixed", "a.s1p", "# MHz S MA R 50\n7,0 0.5 90\n", TProblem::MixedSeparators, 2},
    {"commas between fields", "a.s1p", "# MHz S MA R 50\n7,0.5,90\n", TProblem::MixedSeparators, 2},
    {"no port count in the name", "a.txt", "# MHz S MA R 50\n7 0.5 90\n", TProblem::NoPortCount, 2},
    {"no data", "a.s1p", "! only a comment\n# MHz S MA R 50\n", TProblem::NoData, 2},
    {"2.0 frequency count", "a.s1p", V2 + "[Network Data]\n7 0.5 0\n8 0.5 0\n[End]\n", TProblem::FrequencyCount, 8},
    {"2.0 unknown keyword", "a.s1p", V2 + "[Colour] red\n", TProblem::BadKeyword, 5},
    {"2.0 data before [Network Data]", "a.s1p", V2 + "7 0.5 0\n", TProblem::MissingKeyword, 5},
    {"2.0 no [Network Data]", "a.s1p", V2, TProblem::MissingKeyword, 4},
    {"2.0 no [Number of Ports]", "a.s1p", "[Version] 2.0\n# MHz\n[Network Data]\n", TProblem::MissingKeyword, 3},
    {"2.0 two-port without data order", "a.s2p",
     "[Version] 2.0\n# MHz\n[Number of Ports] 2\n[Number of Frequencies] 1\n[Network Data]\n", TProblem::MissingKeyword,
     5},
    {"2.0 mixed mode", "a.s2p", "[Version] 2.0\n# MHz\n[Mixed-Mode Order] D2,1 C2,1\n", TProblem::UnsupportedParameter,
     3},
    {"version 3", "a.s1p", "[Version] 3.0\n", TProblem::BadVersion, 1},
    {"version after the option line", "a.s1p", "# MHz\n[Version] 2.0\n", TProblem::BadVersion, 2},
    {"keyword in a 1.x file", "a.s1p", "# MHz\n[Number of Ports] 1\n", TProblem::BadKeyword, 2},
    {"bad port count", "a.s1p", "[Version] 2.0\n[Number of Ports] two\n", TProblem::BadKeyword, 2},
    {"too many references", "a.s1p", V2 + "[Reference] 50 50\n", TProblem::WrongCount, 5},
    {"2.0 row cut short by [Noise Data]", "a.s2p",
     "[Version] 2.0\n# GHz Z RI\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n"
     "[Network Data]\n1 11 0\n[Noise Data]\n1 2 3 4 5\n",
     TProblem::WrongCount, 7},
};

// Every row must fail with its own kind on its own line, return no network, and give non-empty
// messages in both languages.
TEST(TouchstoneTest, MalformedFiles)
{
    for (const BadCase& c : Bad) {
        SCOPED_TRACE(c.name);
        const TReadOutcome r = ReadBytes(c.text, QString::fromLatin1(c.file));
        EXPECT_EQ(r.Problem, c.problem) << r.English.toStdString();
        EXPECT_EQ(r.Line, c.line) << r.English.toStdString();
        EXPECT_FALSE(r.Network.has_value());
        EXPECT_FALSE(r.English.isEmpty());
        EXPECT_FALSE(r.Russian.isEmpty());
    }
}

TEST(TouchstoneTest, MessagesNameTheFileAndLine)
{
    const TReadOutcome r = ReadBytes("# Hz S RI R 50\n7000000 -0.2\n", QStringLiteral("a.s1p"));
    EXPECT_EQ(EnglishMessage(r, QStringLiteral("'a.s1p'")).toStdString(),
              "'a.s1p', line 2: expected 3 numbers, found 2");
    EXPECT_EQ(RussianMessage(r, QStringLiteral("a.s1p")),
              QStringLiteral("a.s1p, строка 2: ожидалось чисел: 3, найдено: 2"));
    const TReadOutcome empty = ReadBytes("", QStringLiteral("a.s1p"));
    EXPECT_EQ(EnglishMessage(empty, QStringLiteral("a.s1p")).toStdString(), "a.s1p: the file is empty");
}

// A directory gives Directory and a missing path gives Unreadable. An upper-case ".S1P" still
// gives one port. A file one byte over MaxFileBytes must give TooLarge, not a problem with its
// content.
TEST(TouchstoneTest, FilesOnDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(ReadFile(dir.path()).Problem, TProblem::Directory);
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("missing.s1p"))).Problem, TProblem::Unreadable);

    const QString good = dir.filePath(QStringLiteral("good.S1P"));
    {
        // The block closes f when it ends, so the bytes are on disk before ReadFile opens the
        // path.
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# MHz S MA R 50\n7.0 0.5 90\n");
    }
    const TReadOutcome ok = ReadFile(good);
    ASSERT_TRUE(ok.Ok()) << ok.English.toStdString();
    EXPECT_EQ(ok.Network->Ports, 1);

    const QString big = dir.filePath(QStringLiteral("big.s1p"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // resize fills the file with zero bytes. Only the size should matter for this check.
        ASSERT_TRUE(f.resize(MaxFileBytes + 1));
    }
    EXPECT_EQ(ReadFile(big).Problem, TProblem::TooLarge);
}

// Mutated valid files: the reader gives a network or a problem, never a
// crash, and a network it gives holds together.
TEST(TouchstoneTest, FuzzedFilesGiveAValueOrAMessage)
{
    // There are four valid seeds: a one-port 1.x file with CRLF endings, a two-port file with a
    // noise row, a three-port Z file over several lines, and a 2.0 Y file in Lower format.
    const std::pair<const char*, QByteArray> seeds[] = {
        {"a.s1p", "# Hz S RI R 50\r\n7000000 -0.2 -0.4\r\n7200000 0.2 0\r\n"},
        {"b.s2p",
         "# kHz S DB R 50\n7000 -6.02 180 -1.25 -90 -1.25 -90 -6.02 180\n7100 -6 170 -1.2 -80 -1.2 -80 -6 170\n"
         "7000 1.5 0.3 45 0.4\n"},
        {"c.s3p", "# GHz Z RI R 1\n1 11 0 12 0 13 0\n 21 0 22 0 23 0\n 31 0 32 0 33 0\n"},
        {"d.s2p", "[Version] 2.0\n# MHz Y MA\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
                  "[Number of Frequencies] 2\n[Reference] 50 50\n[Matrix Format] Lower\n[Network Data]\n"
                  "7 0.1 0\n0.01 10 0.1 0\n8 0.1 0\n0.01 10 0.1 0\n[End]\n"},
    };
    // The alphabet is made of characters the file grammar uses, so most edits leave text that is
    // nearly valid and reaches deep into the reader.
    const char alphabet[] = "0123456789.,-+eE !#[]\r\n\tSZYHMARIDBnaf";
    // A fixed seed makes the 3000 mutations the same on every run, so a failure can be reproduced.
    std::mt19937 rng(20261215);
    int networks = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto& seed = seeds[static_cast<size_t>(i) % std::size(seeds)];
        QByteArray text = seed.second;
        // Each file gets 1 to 4 edits. The loop stops early if an edit empties the text, since
        // size 0 would make the modulo below divide by zero.
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits && !text.isEmpty(); ++e) {
            const auto at = static_cast<qsizetype>(rng() % static_cast<unsigned>(text.size()));
            // There are five kinds of edit: overwrite with an alphabet character, remove 1 to 8
            // bytes, insert an alphabet character, cut the text at `at`, or overwrite with any
            // byte value.
            switch (rng() % 5) {
            // The - 1 leaves out the array's terminating NUL, so only the listed characters are
            // drawn.
            case 0: text[at] = alphabet[rng() % (sizeof alphabet - 1)]; break;
            case 1: text.remove(at, 1 + static_cast<qsizetype>(rng() % 8)); break;
            case 2: text.insert(at, alphabet[rng() % (sizeof alphabet - 1)]); break;
            case 3: text.truncate(at); break;
            case 4: text[at] = static_cast<char>(rng() % 256); break;
            }
        }
        SCOPED_TRACE(text.toStdString());
        const TReadOutcome r = ReadBytes(text, QString::fromLatin1(seed.first));
        if (!r.Ok()) {
            ASSERT_FALSE(r.English.isEmpty());
            ASSERT_FALSE(r.Russian.isEmpty());
            ASSERT_GE(r.Line, 0);
            // The upper bound allows one line more than the newline count, for a last line that
            // has no newline.
            ASSERT_LE(r.Line, text.count('\n') + 1);
            continue;
        }
        ++networks;
        const TNetwork& n = *r.Network;
        // Every network must have at least one port, one matrix and one check per frequency, a
        // reference for each port, Ports² entries per matrix, and frequencies that strictly rise.
        ASSERT_GE(n.Ports, 1);
        ASSERT_EQ(n.Matrices.size(), n.Frequencies.size());
        ASSERT_EQ(n.References.size(), static_cast<size_t>(n.Ports));
        for (size_t k = 0; k < n.Frequencies.size(); ++k) {
            ASSERT_EQ(n.Matrices[k].size(), static_cast<size_t>(n.Ports * n.Ports));
            if (k > 0) {
                ASSERT_GT(n.Frequencies[k], n.Frequencies[k - 1]);
            }
        }
        // The midpoint always lies inside the measured range. The outcome may still be a problem,
        // but Ok must hold exactly when Z has values.
        const TImpedanceOutcome z = ImpedanceAt(n, (n.Frequencies.front() + n.Frequencies.back()) / 2);
        ASSERT_EQ(z.Ok(), !z.Z.empty());
    }
    // At least one mutated file must still read; otherwise the checks on networks above would
    // never have run.
    EXPECT_GT(networks, 0); // the mutations leave some files valid
}

} // namespace
