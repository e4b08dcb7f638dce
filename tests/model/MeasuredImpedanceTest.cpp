// Measured values as the user would type them: the ohms texts under both
// separators, the port order checks, and the matrix put into the impedance
// window's texts with the notes of where each value came from.
#include "measure/MeasuredImpedance.h"

#include <gtest/gtest.h>

using namespace Duna;
using namespace Duna::Measure;

namespace {

// OhmsText rounds to at most three decimals, drops trailing zeros and writes the given separator.
// For example, 48 / 1.04 = 46.1538… gives "46.154", 25.5 with ',' gives "25,5", -0.0004 gives "0"
// with no sign, and 0.00151 gives "0.002".
TEST(MeasuredImpedance, OhmsTexts)
{
    struct Case {
        long double ohms;
        char sep;
        const char* text;
    } cases[] = {
        {48 / 1.04L, '.', "46.154"}, {-20 / 1.04L, ',', "-19,231"}, {75, '.', "75"},     {25.5L, ',', "25,5"},
        {-0.0004L, '.', "0"},        {0.0005L, '.', "0"},           {0.00151L, '.', "0.002"}, {-28.8675L, '.', "-28.868"},
        {123456.7L, '.', "123456.7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OhmsText(c.ohms, c.sep).toStdString(), c.text) << static_cast<double>(c.ohms);
}

TEST(MeasuredImpedance, FrequencyTexts)
{
    EXPECT_EQ(FrequencyMhz(QStringLiteral("7,1"), ','), 7.1L);
    EXPECT_EQ(FrequencyMhz(QStringLiteral(" 7.1 "), '.'), 7.1L);
    // Empty text, zero, a negative value, trailing characters and "inf" are all refused.
    for (const char* bad : {"", "0", "-7", "7,1x", "inf"})
        EXPECT_FALSE(FrequencyMhz(QString::fromLatin1(bad), '.')) << bad;
    // Only the given separator is taken, so "7.1" is refused when the separator is ','.
    EXPECT_FALSE(FrequencyMhz(QStringLiteral("7.1"), ','));
}

TEST(MeasuredImpedance, PortOrder)
{
    // The map is indexed by row from 1. With two ports, rows 3 and 4 get port 0, which means no
    // port.
    EXPECT_EQ(DefaultPorts(2), (TPortOfRow{0, 1, 2, 0, 0}));
    EXPECT_EQ(DefaultPorts(4), (TPortOfRow{0, 1, 2, 3, 4}));
    EXPECT_TRUE(PortProblem({0, 2, 0, 1, 0}, 2).isEmpty());
    // A port chosen for two rows is reported by naming the port and both rows. A port above the
    // file's count is reported as absent.
    EXPECT_EQ(PortProblem({0, 1, 0, 1, 0}, 2), QStringLiteral("порт 1 выбран для строк 1 и 3"));
    EXPECT_EQ(PortProblem({0, 3, 0, 0, 0}, 2), QStringLiteral("в файле нет порта 3"));
}

TEST(MeasuredImpedance, MatrixIntoTheWindowsTexts)
{
    using CL = Touchstone::TComplexL;
    // A 3-port whose Z12 and Z21 differ a little, as a measured one does.
    const std::vector<CL> z = {{50, 10}, {10, -5}, {3, 0},  //
                               {12, -7}, {60, 0},  {4, 1},  //
                               {3, 0},   {4, 1},   {70, -20}};
    Drive::TDriveSettings before;
    before.MutualOf(1, 4) = {QStringLiteral("9"), QStringLiteral("9")};
    // Rows 1, 2, 4 take ports 2, 1, 3; row 3 none.
    const TPortOfRow map = {0, 2, 1, 0, 3};
    const Drive::TDriveSettings s = WithMatrix(before, z, 3, map, ',');
    EXPECT_EQ(s.Self[1], (Drive::TImpedanceTexts{"60", "0"}));
    EXPECT_EQ(s.Self[2], (Drive::TImpedanceTexts{"50", "10"}));
    EXPECT_EQ(s.Self[4], (Drive::TImpedanceTexts{"70", "-20"}));
    EXPECT_EQ(s.Self[3], (Drive::TImpedanceTexts{}));
    // Rows 1 and 2 are ports 2 and 1: ((10 + 12) / 2, (-5 - 7) / 2) = (11, -6).
    EXPECT_EQ(s.MutualOf(1, 2), (Drive::TImpedanceTexts{"11", "-6"})); // (Z12 + Z21) / 2
    // The earlier "9", "9" is replaced by Z23 = (4, 1), since rows 1 and 4 are ports 2 and 3.
    EXPECT_EQ(s.MutualOf(1, 4), (Drive::TImpedanceTexts{"4", "1"}));
    EXPECT_EQ(s.MutualOf(2, 4), (Drive::TImpedanceTexts{"3", "0"}));
    EXPECT_EQ(s.MutualOf(1, 3), (Drive::TImpedanceTexts{}));

    const Design::TMeasurementNotes notes =
        NotedMatrix({}, map, 3, QStringLiteral("/m/x.s3p"), QStringLiteral("7,1"), s);
    // Each note holds the file, the frequency text, the ports (0 as the second port of a self
    // value) and the texts written.
    EXPECT_EQ(notes.Self[1], (Design::TMeasurementNote{"/m/x.s3p", "7,1", 2, 0, "60", "0"}));
    EXPECT_EQ(notes.MutualOf(4, 1), (Design::TMeasurementNote{"/m/x.s3p", "7,1", 2, 3, "4", "1"}));
    EXPECT_TRUE(notes.Self[3].Empty());
    EXPECT_TRUE(notes.MutualOf(1, 3).Empty());

    // A value typed over by hand loses its note; the others keep theirs.
    Drive::TDriveSettings typed = s;
    typed.MutualOf(1, 4).X = "1,5";
    TRowImpedanceTexts rows{};
    // Notes are kept only where the current texts still equal the noted ones.
    const Design::TMeasurementNotes kept = StillMeasured(notes, rows, typed);
    EXPECT_TRUE(kept.MutualOf(1, 4).Empty());
    EXPECT_EQ(kept.Self[1], notes.Self[1]);
    EXPECT_EQ(kept.MutualOf(1, 2), notes.MutualOf(1, 2));
}

TEST(MeasuredNotes, ARowKeepsItsNoteWhileItsTextsAreTheMeasuredOnes)
{
    Design::TMeasurementNotes notes;
    notes.Rows[2] = {"/m/a.s1p", "7.1", 0, 0, "46.154", "-19.231"};
    struct Case {
        const char* name;
        Drive::TImpedanceTexts now;
        bool kept;
    };
    const Case cases[] = {
        {"as imported", {"46.154", "-19.231"}, true},
        {"R typed over", {"46", "-19.231"}, false},
        {"X typed over", {"46.154", "-19.2"}, false},
        {"typed back as it was", {"46.154", "-19.231"}, true},
    };
    for (const Case& c : cases) {
        TRowImpedanceTexts rows{};
        rows[2] = c.now;
        // The comparison is by text alone, so typing the imported values back restores the note.
        EXPECT_EQ(!StillMeasured(notes, rows, {}).Rows[2].Empty(), c.kept) << c.name;
    }
}

} // namespace
