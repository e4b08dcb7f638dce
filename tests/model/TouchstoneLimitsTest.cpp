// Where the Touchstone reader and the impedance draw their lines: long
// sweeps of version 2.0 read like their 1.1 twins, each bad count says what
// is wrong with it, a number that is not finite is refused where it stands
// (line and column), and a network whose I - S is nearly singular gives no
// impedance rather than digits that mean nothing.
#include "TouchstoneFiles.h"

#include "touchstone/TouchstoneImpedance.h"
#include "touchstone/TouchstoneNetwork.h"

#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

using namespace Duna::Touchstone;

namespace {

// Each sweep is built twice, and only SweepFile's last argument differs between the two builds.
// Both reads must succeed, and v2 must give exactly the same port count, point count, frequencies
// and matrices as v1. The cases cover 1001 and 10001 points on one port and 1601 points on two
// ports.
TEST(TouchstoneLimits, LongVersion2SweepsReadLikeTheir1xTwins)
{
    struct Case {
        const char* name;
        int ports;
        int points;
    } cases[] = {
        {"1001 points, one port", 1, 1001},
        {"10001 points, one port", 1, 10001},
        {"1601 points, two ports", 2, 1601},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name's extension is where the reader takes the port count from for the file without
        // a version line, so it follows c.ports, which is 1 or 2 here.
        const QString name = c.ports == 1 ? QStringLiteral("sweep.s1p") : QStringLiteral("sweep.s2p");
        const TReadOutcome v1 = ReadBytes(SweepFile(c.ports, c.points, false), name);
        const TReadOutcome v2 = ReadBytes(SweepFile(c.ports, c.points, true), name);
        // These are ASSERTs rather than EXPECTs, so a failed read ends the case before Network is
        // dereferenced below. The reader's English message is printed with the failure.
        ASSERT_TRUE(v1.Ok()) << v1.English.toStdString();
        ASSERT_TRUE(v2.Ok()) << v2.English.toStdString();
        EXPECT_EQ(v2.Network->Ports, c.ports);
        EXPECT_EQ(v2.Network->Frequencies.size(), static_cast<size_t>(c.points));
        // The comparison is exact equality, not EXPECT_NEAR: both forms must parse to identical
        // values, not just close ones.
        EXPECT_EQ(v2.Network->Frequencies, v1.Network->Frequencies);
        EXPECT_EQ(v2.Network->Matrices, v1.Network->Matrices);
    }
}

const QByteArray V2Head = "[Version] 2.0\n# MHz S RI R 50\n";

// Line is the 1-based line the problem is reported on. The two message fields must match the
// reader's English and Russian texts character for character.
struct CountCase {
    const char* name;
    const char* file;
    QByteArray text;
    TProblem problem;
    int line;
    const char* english;
    const char* russian;
};

const CountCase Counts[] = {
    {"frequencies: a decimal", "a.s1p", V2Head + "[Number of Ports] 1\n[Number of Frequencies] 10.5\n",
     TProblem::BadKeyword, 4, "[Number of Frequencies] \"10.5\" is not a whole number",
     "[Number of Frequencies] \"10.5\" — не целое число"},
    {"frequencies: an exponent", "a.s1p", V2Head + "[Number of Ports] 1\n[Number of Frequencies] 1e3\n",
     TProblem::BadKeyword, 4, "[Number of Frequencies] \"1e3\" is not a whole number",
     "[Number of Frequencies] \"1e3\" — не целое число"},
    {"ports: a word", "a.s1p", V2Head + "[Number of Ports] two\n", TProblem::BadKeyword, 3,
     "[Number of Ports] \"two\" is not a whole number", "[Number of Ports] \"two\" — не целое число"},
    {"frequencies: zero", "a.s1p", V2Head + "[Number of Ports] 1\n[Number of Frequencies] 0\n[Network Data]\n",
     TProblem::BadKeyword, 4, "[Number of Frequencies] \"0\": at least 1 is needed",
     "[Number of Frequencies] \"0\": нужно не меньше 1"},
    {"ports: zero", "a.s1p", V2Head + "[Number of Ports] 0\n", TProblem::BadKeyword, 3,
     "[Number of Ports] \"0\": at least 1 is needed", "[Number of Ports] \"0\": нужно не меньше 1"},
    {"noise frequencies: below zero", "a.s2p",
     V2Head + "[Number of Ports] 2\n[Number of Noise Frequencies] -2\n", TProblem::BadKeyword, 4,
     "[Number of Noise Frequencies] \"-2\": at least 1 is needed",
     "[Number of Noise Frequencies] \"-2\": нужно не меньше 1"},
    {"five ports in 2.0", "a.s5p", V2Head + "[Number of Ports] 5\n", TProblem::TooManyPorts, 3,
     "[Number of Ports] is 5: files of up to 4 ports are read (one port for each element)",
     "[Number of Ports] равно 5: читаются файлы не больше чем на 4 порта (по порту на элемент)"},
    {"a thousand ports in 2.0", "a.s1p", V2Head + "[Number of Ports] 1000\n", TProblem::TooManyPorts, 3,
     "[Number of Ports] is 1000: files of up to 4 ports are read (one port for each element)",
     "[Number of Ports] равно 1000: читаются файлы не больше чем на 4 порта (по порту на элемент)"},
    {"five ports by the name in 1.x", "five.s5p", "# GHz Z RI R 1\n1 1 0 0 0 0 0 0 0\n0 0\n",
     TProblem::TooManyPorts, 2, "the name says 5 ports: files of up to 4 ports are read (one port for each element)",
     "по имени файла портов 5: читаются файлы не больше чем на 4 порта (по порту на элемент)"},
    {"frequencies: more than the data lines", "a.s1p",
     V2Head + "[Number of Ports] 1\n[Number of Frequencies] 3\n[Network Data]\n7 0 0\n! a comment\n8 0 0\n[End]\n",
     TProblem::FrequencyCount, 4, "[Number of Frequencies] \"3\" is more than the network data's lines (2) can hold",
     "[Number of Frequencies] \"3\" — больше, чем вмещают строки данных цепи (2)"},
    {"frequencies: beyond any integer", "a.s1p",
     V2Head + "[Number of Ports] 1\n[Number of Frequencies] 99999999999999999999\n[Network Data]\n7 0 0\n",
     TProblem::FrequencyCount, 4,
     "[Number of Frequencies] \"99999999999999999999\" is more than the network data's lines (1) can hold",
     "[Number of Frequencies] \"99999999999999999999\" — больше, чем вмещают строки данных цепи (1)"},
};

// Every row must fail with its own kind, line and exact message in both languages, and must return
// no network.
TEST(TouchstoneLimits, EachBadCountSaysWhatIsWrong)
{
    for (const CountCase& c : Counts) {
        SCOPED_TRACE(c.name);
        const TReadOutcome r = ReadBytes(c.text, QString::fromLatin1(c.file));
        EXPECT_EQ(r.Problem, c.problem) << r.English.toStdString();
        EXPECT_EQ(r.Line, c.line);
        EXPECT_EQ(r.English.toStdString(), c.english);
        EXPECT_EQ(r.Russian.toStdString(), c.russian);
        EXPECT_FALSE(r.Network.has_value());
    }
    // A count the data does hold is read, however large.
    EXPECT_TRUE(ReadBytes(V2Head + "[Number of Ports] 4\n[Number of Frequencies] 1\n[Network Data]\n"
                                   "1 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n",
                          QStringLiteral("a.s4p"))
                    .Ok());
}

// Every place a number stands, with %1 for it: the file, the line and the
// column the number is found at.
struct Place {
    const char* name;
    const char* text;
    // Line and column are 1-based. The column counts characters from the line's start, and a tab
    // counts as one: in "7.1 %1" the number starts at column 5, and in "7.1\t0.2\t%1" it starts at
    // 9.
    int line;
    int column;
};

const Place Places[] = {
    {"a value", "# MHz S RI R 50\n7.1 %1 -0.3\n", 2, 5},
    {"a value after a tab", "# MHz S RI R 50\n7.1\t0.2\t%1\n", 2, 9},
    {"the frequency, indented", "# MHz S RI R 50\n7.0 0.5 0\n  %1 0.5 0\n", 3, 3},
    {"the option line's R", "# MHz S RI R %1\n7.1 0 0\n", 1, 14},
    {"[Reference] on its line",
     "[Version] 2.0\n# MHz S RI\n[Number of Ports] 1\n[Number of Frequencies] 1\n[Reference] %1\n[Network Data]\n"
     "7 0 0\n",
     5, 13},
    {"[Reference] on the next line",
     "[Version] 2.0\n# MHz S RI\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n"
     "[Reference] 50\n %1 ! the second port\n[Network Data]\n7 0 0 0 0 0 0 0 0\n",
     7, 2},
};

// Each of the 16 spellings is tried at each of the 6 places, 96 reads in all. The spellings
// include decimals that overflow a double, since 1.8e308 is above the largest finite double, and
// inf, infinity and nan in mixed case and with either sign. Each read must give NotFinite at the
// column where the token begins.
TEST(TouchstoneLimits, NumbersThatAreNotFiniteAreRefusedWhereTheyStand)
{
    const char* spellings[] = {"1e999", "-1e999", "1.8e308", "1e99999", "inf", "-inf", "+inf", "INF", "Inf",
                               "infinity", "-Infinity", "nan", "NaN", "-nan", "+NAN", "nan(1)"};
    for (const Place& p : Places)
        for (const char* s : spellings) {
            SCOPED_TRACE(std::string(p.name) + ": " + s);
            // replace works on this fresh copy, so the shared Places text stays unchanged for the
            // next spelling.
            const QByteArray text = QByteArray(p.text).replace("%1", s);
            const TReadOutcome r = ReadBytes(text, QStringLiteral("a.s1p"));
            EXPECT_EQ(r.Problem, TProblem::NotFinite) << r.English.toStdString();
            // EnglishMessage puts the given file name, line and column in front of the quoted
            // token exactly as it was written.
            EXPECT_EQ(EnglishMessage(r, QStringLiteral("a.s1p")).toStdString(),
                      "a.s1p, line " + std::to_string(p.line) + ", column " + std::to_string(p.column) + ": \"" + s +
                          "\" is not a finite number");
            EXPECT_EQ(RussianMessage(r, QStringLiteral("a.s1p")),
                      QStringLiteral("a.s1p, строка %1, столбец %2: \"%3\" — не конечное число")
                          .arg(p.line)
                          .arg(p.column)
                          .arg(QString::fromLatin1(s)));
        }
    // Finite numbers that are not finite once converted: decibels made a
    // magnitude, gigahertz made hertz.
    struct Converted {
        const char* name;
        QByteArray text;
        int line;
        int column;
        // This is the number as written in the file. The message quotes it and adds "once
        // converted".
        const char* field;
    } converted[] = {
        {"decibels", "# MHz S DB R 50\n7.1 7000 0\n", 2, 5, "7000"},
        {"gigahertz", "# GHz S RI R 50\n1e300 0 0\n", 2, 1, "1e300"},
    };
    // 7000 dB gives a magnitude of 10^(7000/20) = 10^350, and 1e300 GHz gives 1e309 Hz; both are
    // above the largest double, although each written number is finite.
    for (const Converted& c : converted) {
        SCOPED_TRACE(c.name);
        const TReadOutcome r = ReadBytes(c.text, QStringLiteral("a.s1p"));
        EXPECT_EQ(r.Problem, TProblem::NotFinite) << r.English.toStdString();
        EXPECT_EQ(EnglishMessage(r, QStringLiteral("a.s1p")).toStdString(),
                  "a.s1p, line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": \"" +
                      c.field + "\" is not a finite number once converted");
    }
    // The largest double still reads.
    EXPECT_TRUE(ReadBytes("# MHz S RI R 50\n7.1 1.7e308 0\n", QStringLiteral("a.s1p")).Ok());
}

// Networks whose S matrix comes from the circuit: series elements and a
// tee have no impedance matrix (I - S is singular, and the 17 digits a
// file carries leave it only nearly so); two coupled antennas have one.
TEST(TouchstoneLimits, NoFiniteImpedanceWhereIMinusSIsNearlySingular)
{
    // The Russian texts write 7,1 with a decimal comma, and their case loop passes ',' to
    // ImpedanceAt. The English texts keep 7.1.
    const QString series = QStringLiteral("no finite impedance at 7.1 MHz: a series element has no impedance "
                                          "matrix; measure each element as a one-port");
    const QString seriesRu =
        QStringLiteral("на 7,1 МГц конечного сопротивления нет: у последовательного элемента нет матрицы "
                       "сопротивлений; измерьте каждый элемент отдельно, одним портом");
    const QString joined =
        QStringLiteral("no finite impedance at 7.1 MHz: ports joined in series or at one point have no impedance "
                       "matrix; measure each element as a one-port");
    const QString joinedRu =
        QStringLiteral("на 7,1 МГц конечного сопротивления нет: у портов, соединённых последовательно или в одной "
                       "точке, нет матрицы сопротивлений; измерьте каждый элемент отдельно, одним портом");
    struct Case {
        const char* name;
        const char* file;
        TestSMatrix s;
        QString english;
        QString russian;
    } cases[] = {
        {"series 1 ohm", "r.s2p", SeriesElementS(1), series, seriesRu},
        {"series 0.01 pF", "c.s2p", SeriesElementS(CapacitorZ(0.01e-12, 7.1e6)), series, seriesRu},
        {"ideal tee", "tee.s3p", IdealTeeS(), joined, joinedRu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each file must read without a problem: the refusal has to come from ImpedanceAt, not
        // from the reader.
        const TReadOutcome r = ReadBytes(SParameterFile(7.1, c.s), QString::fromLatin1(c.file));
        ASSERT_TRUE(r.Ok()) << r.English.toStdString();
        const TImpedanceOutcome z = ImpedanceAt(*r.Network, 7.1L * 1e6L, ',');
        EXPECT_EQ(z.Problem, TImpedanceProblem::NoImpedance);
        // If Z is not empty, the real part of Z11 is printed so the meaningless digits show in the
        // failure.
        EXPECT_TRUE(z.Z.empty()) << "Z11 = " << static_cast<double>(z.Z.empty() ? 0 : z.Z[0].real());
        EXPECT_EQ(z.English.toStdString(), c.english.toStdString());
        EXPECT_EQ(z.Russian.toStdString(), c.russian.toStdString());
    }

    // Two antennas a fraction of a wavelength apart, Z12 and Z21 a little
    // apart as measured: the matrix comes back to far below a milliohm.
    const std::vector<std::complex<double>> antennas = {{36.4, 21.3}, {14.2, -18.9}, {14.21, -18.88}, {41.7, -3.2}};
    // The Z matrix goes to S, into a file, is read back and is inverted again. Z12 and Z21 differ
    // by 0.01 and 0.02 ohm, so the matrix is not symmetric; it must still come back to within 1e-9
    // ohm.
    const TReadOutcome r = ReadBytes(SParameterFile(7.1, TwoPortSOfZ(antennas)), QStringLiteral("pair.s2p"));
    ASSERT_TRUE(r.Ok()) << r.English.toStdString();
    const TImpedanceOutcome z = ImpedanceAt(*r.Network, 7.1L * 1e6L);
    ASSERT_TRUE(z.Ok()) << z.English.toStdString();
    // k runs row by row over the matrix: Z11, Z12, Z21, Z22.
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(static_cast<double>(z.Z[k].real()), antennas[k].real(), 1e-9) << k;
        EXPECT_NEAR(static_cast<double>(z.Z[k].imag()), antennas[k].imag(), 1e-9) << k;
    }
}

} // namespace
