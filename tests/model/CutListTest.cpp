// Cable lengths from electrical lengths: the arithmetic against values worked
// by hand, the checks of every input at and beyond its limits, and the exact
// texts that are copied and saved.
#include "cutlist/CutList.h"

#include <gtest/gtest.h>

#include <ostream>

// gtest uses a PrintTo overload, when one is visible, to show a failing value; this one prints a
// QString as quoted UTF-8 text rather than as an opaque object.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace Duna;
using namespace Duna::CutList;

namespace {

// One row of the length table holds an electrical length in wavelengths, a frequency in MHz and a
// velocity factor, with the texts expected for metres, feet and inches, and decimal feet.
struct LengthCase {
    const char* name;
    long double wavelengths, mhz, vf;
    const char* metres;
    const char* feetInches;
    const char* feet;
};

// c = 299 792 458 m/s; lambda(3.55 MHz) = 84.4486 m, times 0.66 = 55.7361 m.
TEST(CutLengthsTest, PhysicalLengthsAsTheBuilderReadsThem)
{
    // Worked example for the first row: 0.25 × 84.4486 × 0.66 = 13.934 m. Then 13.934 / 0.3048 =
    // 45.715 ft, and 0.715 × 12 = 8.58 in, which rounds to the nearest sixteenth as 8 9/16. A zero
    // length shows no fraction at all.
    const LengthCase cases[] = {
        {"quarter wave, solid PE, 80 m", 0.25L, 3.55L, 0.66L, "13.934", "45' 8 9/16\"", "45.715"},
        {"quarter wave, foam, 40 m", 0.25L, 7.1L, 0.82L, "8.656", "28' 4 13/16\"", "28.399"},
        {"0.12 wavelength", 0.12L, 3.55L, 0.66L, "6.688", "21' 11 5/16\"", "21.943"},
        {"0.37 wavelength", 0.37L, 3.55L, 0.66L, "20.622", "67' 7 7/8\"", "67.659"},
        {"half wave, air line, 20 m", 0.5L, 14.2L, 0.97L, "10.239", "33' 7 1/8\"", "33.594"},
        {"highest frequency, VF 1", 1.0L, 30000.0L, 1.0L, "0.010", "0' 0 3/8\"", "0.033"},
        {"zero length", 0.0L, 3.55L, 0.66L, "0.000", "0' 0\"", "0.000"},
    };
    // All cases share the same checks, so the trace names the failing case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long double m = PhysicalLength(c.wavelengths, c.mhz, c.vf);
        // Metres and decimal feet take the separator in force. The feet-and-inches text takes
        // none, because its fraction has no decimal mark.
        EXPECT_EQ(MetresText(m, '.'), c.metres);
        EXPECT_EQ(FeetInchesText(m), c.feetInches);
        EXPECT_EQ(FeetText(m, '.'), c.feet);
    }
    // The separator changes only the decimal mark.
    EXPECT_EQ(MetresText(PhysicalLength(0.25L, 3.55L, 0.66L), ','), "13,934");
    // The free-space wavelength has no velocity factor: 299 792 458 / 3.55e6 = 84.4486 m.
    EXPECT_EQ(MetresText(Wavelength(3.55L), '.'), "84.449");
    // A length too large to express in feet and inches gives a dash instead of digits.
    EXPECT_EQ(FeetInchesText(1e300L), "—");
    // Twelve inches carry into a foot.
    EXPECT_EQ(FeetInchesText(0.3048L), "1' 0\"");
    // One sixteenth of an inch short of a foot stays below it, as 11 15/16, and is not rounded up
    // to the next foot.
    EXPECT_EQ(FeetInchesText(0.3048L - 0.0254L / 16), "0' 11 15/16\"");
}

// Up to eight whole wavelengths are added, whatever the line's own length.
TEST(CutLengthsTest, WholeWavelengthsAddedUpToEight)
{
    // The line's own length in wavelengths, the cable's metres per wavelength, the minimum in
    // metres, and the expected number of added wavelengths and whether the minimum is met.
    struct Case {
        const char* name;
        long double wavelengths, perWave, minimum;
        int added;
        bool reached;
    };
    // One wavelength on RG-213 at 3.55 MHz is 84.4486 × 0.66.
    const long double rg213 = PhysicalLength(1, 3.55L, 0.66L); // 55.736 m
    // In "just past 1.12", 1.12 × 55.736 = 62.424 m falls short of 62.43, so two wavelengths are
    // needed. Equality counts as reaching the minimum: (0.5 + 2) × 2 = 5. A minimum that needs
    // more than eight wavelengths gives Added 0 and Reached false, not a count of 8.
    const Case cases[] = {
        {"no minimum", 0.12L, rg213, 0, 0, true},
        {"long enough already", 0.12L, rg213, 6.688L, 0, true},
        {"one more wavelength", 0.12L, rg213, 10, 1, true},
        {"just past 1.12", 0.12L, rg213, 62.43L, 2, true},
        {"equal counts as reached", 0.5L, 2, 5, 2, true},
        {"exactly eight", 0, 1, 8, 8, true},
        {"beyond eight", 0, 1, 8.0001L, 0, false},
        {"7.12 reaches", 0.12L, rg213, 7.12L * rg213, 7, true},
        {"8.12: eight added", 0.12L, rg213, 400, 8, true},
        {"a quarter wave to 450 m: eight added", 0.25L, rg213, 450, 8, true},
        {"a line of 0.99 takes eight too", 0.99L, 1, 8.99L, 8, true},
        {"nine would be needed", 0.12L, rg213, 8.13L * rg213, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TWholeWaves w = MeetMinimum(c.wavelengths, c.perWave, c.minimum);
        EXPECT_EQ(w.Added, c.added);
        EXPECT_EQ(w.Reached, c.reached);
        if (w.Reached) {
            // Whenever the minimum is reported as met, the lengthened line must actually meet it,
            // which checks the count and not only the flag.
            EXPECT_GE((c.wavelengths + w.Added) * c.perWave, c.minimum);
        }
    }
    // This is the length behind the 450 m case: 8.25 × 55.7361 = 459.823 m.
    EXPECT_EQ(MetresText(8.25L * rg213, '.'), "459.823");
}

TEST(CutLengthsTest, FactorsShownWithTheirOwnDigits)
{
    // The factor shows at least two decimals and at most four: 1.0 reads "1.00", 0.825 keeps its
    // three decimals, and 0.81234 rounds to 0.8123.
    const std::pair<long double, const char*> cases[] = {
        {0.66L, "0.66"}, {1.0L, "1.00"}, {0.1L, "0.10"}, {0.825L, "0.825"}, {0.8125L, "0.8125"}, {0.81234L, "0.8123"},
    };
    for (const auto& [vf, text] : cases)
        EXPECT_EQ(VelocityFactorText(vf, '.'), text);
    EXPECT_EQ(VelocityFactorText(0.825L, ','), "0,825");
}

// Design files keep the names: the old ones stay where and as they were,
// new cables come before "другой", which stays last.
TEST(CutLengthsTest, CablesKeepTheirNamesAndShowTheirImpedance)
{
    struct Case {
        const char* name;
        long double vf, z0;
        const char* label;
    };
    // Each cable has a stored name, a velocity factor, an impedance and the label shown in the
    // list. The twin lead's label is its name alone. "другой" has a factor and impedance of 0.
    const Case cases[] = {
        {"RG-213 (сплошной ПЭ)", 0.66L, 50, "RG-213 (сплошной ПЭ), 50 Ом"},
        {"RG-58 (сплошной ПЭ)", 0.66L, 50, "RG-58 (сплошной ПЭ), 50 Ом"},
        {"РК 50-7-11 (сплошной ПЭ)", 0.66L, 50, "РК 50-7-11 (сплошной ПЭ), 50 Ом"},
        {"RG-8X (вспененный ПЭ)", 0.78L, 50, "RG-8X (вспененный ПЭ), 50 Ом"},
        {"Aircell 7 (вспененный ПЭ)", 0.83L, 50, "Aircell 7 (вспененный ПЭ), 50 Ом"},
        {"LMR-400 (вспененный ПЭ)", 0.85L, 50, "LMR-400 (вспененный ПЭ), 50 Ом"},
        {"Ленточная 450 Ом", 0.91L, 450, "Ленточная 450 Ом"},
        {"Воздушная двухпроводная", 0.97L, 600, "Воздушная двухпроводная, 600 Ом"},
        {"RG-59 (сплошной ПЭ)", 0.66L, 75, "RG-59 (сплошной ПЭ), 75 Ом"},
        {"RG-6 (вспененный ПЭ)", 0.85L, 75, "RG-6 (вспененный ПЭ), 75 Ом"},
        {"RG-11 (вспененный ПЭ)", 0.84L, 75, "RG-11 (вспененный ПЭ), 75 Ом"},
        {"другой", 0, 0, "другой"},
    };
    // The count is asserted first, so the loop below never indexes past the list.
    ASSERT_EQ(Cables().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cables()[i].Name, QString::fromUtf8(c.name));
        EXPECT_EQ(Cables()[i].Vf, c.vf);
        EXPECT_EQ(Cables()[i].Z0, c.z0);
        EXPECT_EQ(CableLabel(Cables()[i]), QString::fromUtf8(c.label));
        // Each exact name finds its own index, so no earlier entry matches it first.
        EXPECT_EQ(FindCable(QString::fromUtf8(c.name)), int(i));
    }
    // OtherCable() gives the index of the last entry, the one whose factor is typed by hand.
    EXPECT_EQ(OtherCable(), int(std::size(cases)) - 1);
}

TEST(CutLengthsTest, CablesFoundByName)
{
    // The lookup ignores case and surrounding spaces, and accepts the start of a name such as
    // "RG-8X". Empty or unknown text gives nullopt.
    EXPECT_EQ(FindCable("RG-213 (сплошной ПЭ)"), 0);
    EXPECT_EQ(FindCable("rg-213"), 0);
    EXPECT_EQ(FindCable(" LMR-400 "), 5);
    EXPECT_EQ(FindCable("другой"), OtherCable());
    // The optional is dereferenced unchecked, so these short names must match.
    EXPECT_EQ(Cables()[size_t(*FindCable("RG-8X"))].Vf, 0.78L);
    EXPECT_EQ(Cables()[size_t(*FindCable("rg-6"))].Vf, 0.85L);
    EXPECT_EQ(FindCable("RG-214"), std::nullopt);
    EXPECT_EQ(FindCable(""), std::nullopt);
    // The label as the list shows it names the cable too.
    EXPECT_EQ(FindCable("RG-213 (сплошной ПЭ), 50 Ом"), 0);
}

// One input case: the typed text, the separator in force, whether it passes, the value if it does,
// and the exact hint if it does not.
struct CheckCase {
    const char* text;
    char sep;
    bool ok;
    long double value; // when ok
    const char* hint;  // when not
};

// A passing check must leave its hint empty, and a failing one must give exactly the expected
// hint.
void RunChecks(TCheckedValue (*check)(const QString&, char), const std::vector<CheckCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" sep " + c.sep);
        const TCheckedValue v = check(QString::fromUtf8(c.text), c.sep);
        EXPECT_EQ(v.Ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*v.Value, c.value);
            EXPECT_TRUE(v.Hint.isEmpty());
        } else {
            EXPECT_EQ(v.Hint, QString::fromUtf8(c.hint));
        }
    }
}

TEST(CutLengthsTest, FrequencyFromAboveZeroTo30000MHz)
{
    // The frequency range is from above 0 up to and including 30000 MHz, and surrounding spaces
    // are accepted. Under the wrong separator the text fails as a non-number, and the hint's
    // example number uses the separator in force. Empty or blank text asks for a value.
    RunChecks(CheckFrequency, {
                                  {"3.55", '.', true, 3.55L, ""},
                                  {" 7,1 ", ',', true, 7.1L, ""},
                                  {"30000", '.', true, 30000, ""},
                                  {"0.000001", '.', true, 0.000001L, ""},
                                  {"30000.001", '.', false, 0, "Частота — не больше 30000 МГц"},
                                  {"0", '.', false, 0, "Частота должна быть больше 0"},
                                  {"-3.55", '.', false, 0, "Частота должна быть больше 0"},
                                  {"", '.', false, 0, "Введите частоту в МГц"},
                                  {"   ", '.', false, 0, "Введите частоту в МГц"},
                                  {"3.55", ',', false, 0, "Частота — число в МГц, например 3,55"},
                                  {"abc", '.', false, 0, "Частота — число в МГц, например 3.55"},
                                  {"3.55МГц", '.', false, 0, "Частота — число в МГц, например 3.55"},
                              });
}

TEST(CutLengthsTest, VelocityFactorFrom01To10)
{
    // The velocity factor runs from 0.1 to 1.0 inclusive. The range hint writes its bounds with
    // the separator in force.
    RunChecks(CheckVelocityFactor, {
                                       {"0.66", '.', true, 0.66L, ""},
                                       {"0.1", '.', true, 0.1L, ""},
                                       {"1.0", '.', true, 1.0L, ""},
                                       {"0,82", ',', true, 0.82L, ""},
                                       {"0.09", '.', false, 0, "VF должен быть от 0.1 до 1.0"},
                                       {"1.01", '.', false, 0, "VF должен быть от 0.1 до 1.0"},
                                       {"0", ',', false, 0, "VF должен быть от 0,1 до 1,0"},
                                       {"-0.66", '.', false, 0, "VF должен быть от 0.1 до 1.0"},
                                       {"", '.', false, 0, "Введите VF от 0.1 до 1.0"},
                                       {"x", '.', false, 0, "VF — число от 0.1 до 1.0"},
                                   });
}

TEST(CutLengthsTest, MinimumLengthIsOptional)
{
    // An empty minimum reads as 0, meaning no minimum. The limit of 10000 m is inclusive, and a
    // unit after the number makes the text a non-number.
    RunChecks(CheckMinimumLength, {
                                      {"", '.', true, 0, ""},
                                      {"0", '.', true, 0, ""},
                                      {"12,5", ',', true, 12.5L, ""},
                                      {"10000", '.', true, 10000, ""},
                                      {"10000.5", '.', false, 0, "Мин. длина — не больше 10000 м"},
                                      {"-0.5", '.', false, 0, "Мин. длина не может быть отрицательной"},
                                      {"10 м", '.', false, 0, "Мин. длина — число в метрах или пусто"},
                                  });
}

TEST(CutLengthsTest, AllowanceIsOptional)
{
    // The allowance runs from 0 to 1000 mm. A letter O in place of a zero makes the text a
    // non-number.
    RunChecks(CheckAllowance, {
                                  {"", '.', true, 0, ""},
                                  {"0", '.', true, 0, ""},
                                  {"20", '.', true, 20, ""},
                                  {"1000", '.', true, 1000, ""},
                                  {"1000.1", '.', false, 0, "Припуск — не больше 1000 мм"},
                                  {"-1", '.', false, 0, "Припуск не может быть отрицательным"},
                                  {"2O", '.', false, 0, "Припуск — число в мм или пусто"},
                              });
}

// The two-element example of the help: row 1 at 0.12, row 2 at 0.37
// wavelength, RG-213 at 3.55 MHz.
class CutListExample : public ::testing::Test {
protected:
    // Two checked lines of 0.12 and 0.37 wavelength, plus an unchecked half-wave row 3 that must
    // never appear in a list. The table is value-initialised, so row 4 starts unchecked.
    void SetUp() override
    {
        // These defaults (3.55 MHz, RG-213, no allowance) are what the first test reads back.
        settings = DefaultSettings('.');
        lines[1] = {true, 0.12L};
        lines[2] = {true, 0.37L};
        lines[3] = {false, 0.5L};
    }
    TCutListSettings settings;
    TLineStates lines{};
};

TEST_F(CutListExample, DefaultsListTheCheckedRows)
{
    // Only checked rows become lines, in row order, and the last argument is always passed empty
    // here.
    const TCutList list = MakeCutList(settings, lines, '.', {});
    EXPECT_TRUE(list.InputsOk());
    EXPECT_TRUE(list.Exportable());
    EXPECT_EQ(list.FrequencyText, "3.55");
    EXPECT_EQ(list.WavelengthText, "84.449");
    ASSERT_EQ(list.Lines.size(), 2u);
    // The degrees column is 0.12 × 360 = 43.20. With no allowance the cut length equals the
    // length.
    EXPECT_EQ(CellTexts(list.Lines[0]), QStringList({"1", "RG-213 (сплошной ПЭ)", "0.66", "43.20", "0.1200", "0",
                                                     "6.688", "21' 11 5/16\"", "6.688", ""}));
    EXPECT_EQ(CellTexts(list.Lines[1]), QStringList({"2", "RG-213 (сплошной ПЭ)", "0.66", "133.20", "0.3700", "0",
                                                     "20.622", "67' 7 7/8\"", "20.622", ""}));
}

TEST_F(CutListExample, MinimumAllowanceAndHalfWave)
{
    // An allowance of 20 mm on each end adds 40 mm to the cut: 6.688 + 0.040 = 6.728.
    settings.Allowance = "20";
    settings.Rows[2].MinimumLength = "30";
    TCutList list = MakeCutList(settings, lines, '.', {});
    ASSERT_EQ(list.Lines.size(), 2u);
    EXPECT_EQ(list.Lines[0].CutText, "6.728");
    // Row 2's minimum of 30 m is above 20.622 m, so one wavelength is added: 1.37 × 55.736 =
    // 76.358 m, or 493.20°, and the cut is 76.398 m.
    EXPECT_EQ(CellTexts(list.Lines[1]), QStringList({"2", "RG-213 (сплошной ПЭ)", "0.66", "493.20", "1.3700", "1",
                                                     "76.358", "250' 6 1/4\"", "76.398", ""}));
    // Half a wavelength on every line: row 2 (0.87, 48.490 m) now reaches 30 m
    // without a whole wavelength, and both lines turn alike.
    settings.HalfWaveToAll = true;
    // The half wave is added before the minimum is checked. Row 1 becomes 0.62 wavelength:
    // 223.20°, and 0.62 × 55.736 = 34.556 m.
    list = MakeCutList(settings, lines, '.', {});
    EXPECT_EQ(list.Lines[0].DegreesText, "223.20");
    EXPECT_EQ(list.Lines[0].MetresText, "34.556");
    EXPECT_EQ(list.Lines[1].DegreesText, "313.20");
    EXPECT_EQ(list.Lines[1].AddedText, "0");
    EXPECT_EQ(list.Lines[1].MetresText, "48.490");

    settings.HalfWaveToAll = false;
    settings.Rows[1].MinimumLength = "500";
    // A minimum of 500 m is out of reach even at 8.12 × 55.736 = 452.6 m. The line keeps its own
    // length and gets a note.
    list = MakeCutList(settings, lines, '.', {});
    EXPECT_FALSE(list.Lines[0].Reached);
    EXPECT_EQ(list.Lines[0].MetresText, "6.688");
    EXPECT_EQ(list.Lines[0].Note, "мин. длина не достигается и с 8 добавленными λ");
}

// Element 1 fifteen metres from the junction: a whole wavelength on line 1,
// or half a wavelength on both lines instead.
TEST_F(CutListExample, FifteenMetresToElementOne)
{
    // At 0.12 wavelength, 6.688 m falls short of 15 m, so 1.12 wavelength is used: 62.424 m,
    // 403.20°, and 204.80 ft, which is 204' 9 5/8". Row 2 is unaffected.
    settings.Rows[1].MinimumLength = "15";
    TCutList list = MakeCutList(settings, lines, '.', {});
    EXPECT_EQ(QStringList({list.Lines[0].WavelengthsText, list.Lines[0].DegreesText, list.Lines[0].MetresText,
                           list.Lines[0].FeetInchesText, list.Lines[0].AddedText}),
              QStringList({"1.1200", "403.20", "62.424", "204' 9 5/8\"", "1"}));
    EXPECT_EQ(list.Lines[1].MetresText, "20.622");
    settings.HalfWaveToAll = true;
    // With the half wave, row 1 at 0.62 wavelength (34.556 m) already passes 15 m, so no
    // wavelength is added.
    list = MakeCutList(settings, lines, '.', {});
    EXPECT_EQ(QStringList({list.Lines[0].MetresText, list.Lines[0].FeetInchesText, list.Lines[0].AddedText}),
              QStringList({"34.556", "113' 4 1/2\"", "0"}));
    EXPECT_EQ(QStringList({list.Lines[1].MetresText, list.Lines[1].FeetInchesText}),
              QStringList({"48.490", "159' 1 1/16\""}));
}

TEST_F(CutListExample, OtherCableTakesTheTypedFactor)
{
    settings.Frequency = "7,1";
    settings.Rows[1] = {OtherCable(), "0,82", ""};
    lines[1].LineLen = 0.25L;
    // The typed factor is used: 0.25 × (299 792 458 / 7.1e6 = 42.224 m) × 0.82 = 8.656, written
    // with a comma.
    const TCutList list = MakeCutList(settings, lines, ',', {});
    ASSERT_TRUE(list.InputsOk());
    EXPECT_EQ(list.Lines[0].Cable, "другой");
    EXPECT_EQ(list.Lines[0].VfText, "0,82");
    EXPECT_EQ(list.Lines[0].MetresText, "8,656");
    // The typed factor of a listed cable is kept but not used.
    EXPECT_EQ(list.Lines[1].VfText, "0,66");
}

TEST_F(CutListExample, BadInputsGiveHintsAndNoNumbers)
{
    // Both row 2's checked factor and row 4's unchecked minimum are bad. The hints come in row
    // order, each prefixed with its row.
    settings.Rows[2] = {OtherCable(), "1.5", ""};
    settings.Rows[4].MinimumLength = "-3"; // an unchecked row's field is still checked
    TCutList list = MakeCutList(settings, lines, '.', {});
    EXPECT_EQ(list.Hints(), QStringList({"Строка 2: VF должен быть от 0.1 до 1.0",
                                         "Строка 4: Мин. длина не может быть отрицательной"}));
    ASSERT_EQ(list.Lines.size(), 2u);
    // Row 1 still computes while row 2 shows no numbers, and any hint blocks export.
    EXPECT_TRUE(list.Lines[0].Computed);
    EXPECT_FALSE(list.Lines[1].Computed);
    EXPECT_TRUE(list.Lines[1].MetresText.isEmpty());
    EXPECT_FALSE(list.Exportable());

    settings = DefaultSettings('.');
    settings.Frequency = "0";
    // A bad frequency stops every line, and its single hint carries no row prefix.
    list = MakeCutList(settings, lines, '.', {});
    EXPECT_EQ(list.Hints(), QStringList({"Частота должна быть больше 0"}));
    for (const TCutLine& line : list.Lines)
        EXPECT_FALSE(line.Computed);
    EXPECT_FALSE(list.Exportable());
}

TEST_F(CutListExample, NothingCheckedNothingToExport)
{
    // The inputs are all valid but no row is checked, so there is nothing to export.
    lines[1].Checked = lines[2].Checked = false;
    const TCutList list = MakeCutList(settings, lines, '.', {});
    EXPECT_TRUE(list.InputsOk());
    EXPECT_FALSE(list.Exportable());
}

TEST_F(CutListExample, ExportedTexts)
{
    settings.Allowance = "20";
    settings.Rows[2].MinimumLength = "30";
    settings.Rows[1] = {OtherCable(), "0.66", ""};
    const TCutList list = MakeCutList(settings, lines, '.', {});
    // The plain text has a heading block followed by tab-separated rows.
    EXPECT_EQ(ExportText(list), QString::fromUtf8("Длины отрезков\n"
                                                  "Частота 3.55 МГц, длина волны в свободном пространстве 84.449 м\n"
                                                  "Припуск на разъем 20 мм на каждый конец\n"
                                                  "Строка\tКабель\tVF\tL, °\tL/λ\t+λ\tДлина, м\tДлина, фут\tОтрезать, м\tПримечание\n"
                                                  "1\tдругой\t0.66\t43.20\t0.1200\t0\t6.688\t21' 11 5/16\"\t6.728\t\n"
                                                  "2\tRG-213 (сплошной ПЭ)\t0.66\t493.20\t1.3700\t1\t76.358\t250' 6 1/4\"\t76.398\t\n"));
    // The CSV uses semicolons, repeats frequency and allowance on every row, and gives feet as a
    // decimal (250.520 rather than 250' 6 1/4"). Fixed bytes come before the header.
    EXPECT_EQ(ExportCsv(list).toUtf8(),
              QByteArray("\xEF\xBB\xBF") +
                  QString::fromUtf8("Строка;Кабель;VF;Частота, МГц;Припуск, мм;L, °;L/λ;+λ;Длина, м;Длина, фут;Отрезать, м;Примечание\n"
                                    "1;другой;0.66;3.55;20;43.20;0.1200;0;6.688;21.943;6.728;\n"
                                    "2;RG-213 (сплошной ПЭ);0.66;3.55;20;493.20;1.3700;1;76.358;250.520;76.398;\n")
                      .toUtf8());
}

// The electrical length belongs to the Z0 the table computed it for: a
// cable of another impedance gets a note, within 5 % it does not.
TEST_F(CutListExample, ACableOfAnotherImpedanceIsNoted)
{
    // Each case gives a cable name, the Z0 the row was computed for, the separator, and row 1's
    // expected note, which is empty when no note is due.
    struct Case {
        const char* name;
        const char* cable;
        long double rowZ0;
        char sep;
        const char* note; // of row 1
    };
    // The 5 % is measured against the cable's impedance. 52.6 against 50 is 5.2 % and gets a note,
    // although 2.6 of 52.6 would be under 5 %. 71.2 against 75 is 5.1 % below, while 72.5 is 3.3 %
    // below and passes.
    const Case cases[] = {
        {"twin lead on a 50 ohm row", "Ленточная 450 Ом", 50, '.',
         "Z0 в таблице 50 Ом, у кабеля 450 Ом: длина не для этого кабеля"},
        {"the cable's own impedance", "RG-213", 50, '.', ""},
        {"within 5 % is still the cable", "RG-213", 52.4L, '.', ""},
        {"more than 5 % off", "RG-213", 52.6L, ',', "Z0 в таблице 52,6 Ом, у кабеля 50 Ом: длина не для этого кабеля"},
        {"below as well", "RG-59", 71.2L, '.', "Z0 в таблице 71.2 Ом, у кабеля 75 Ом: длина не для этого кабеля"},
        {"a 75 ohm cable on a 72.5 ohm row", "RG-6", 72.5L, '.', ""},
        {"a typed factor has no impedance", "другой", 450, '.', ""},
        {"the table's Z0 not known", "Ленточная 450 Ом", 0, '.', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCutListSettings s = DefaultSettings(c.sep);
        s.Rows[1].Cable = *FindCable(QString::fromUtf8(c.cable));
        TLineStates rows = lines;
        rows[1].Z0 = c.rowZ0;
        // Row 2 stays RG-213 on a 50 ohm row, so its note must stay empty.
        rows[2].Z0 = 50;
        const TCutList list = MakeCutList(s, rows, c.sep, {});
        ASSERT_EQ(list.Lines.size(), 2u);
        EXPECT_EQ(list.Lines[0].Note, QString::fromUtf8(c.note));
        // *c.note != 0 is true exactly when the expected note is non-empty.
        EXPECT_EQ(list.Lines[0].Z0Differs, *c.note != 0);
        EXPECT_TRUE(list.Lines[0].Computed);
        EXPECT_EQ(list.Lines[1].Note, "");
    }

    // With another note, and on a line that could not be computed.
    settings.Rows[1].Cable = *FindCable("Ленточная 450 Ом");
    // Notes join with "; ", the minimum-length note first.
    settings.Rows[1].MinimumLength = "5000";
    lines[1].Z0 = 50;
    TCutList list = MakeCutList(settings, lines, '.', {});
    EXPECT_EQ(list.Lines[0].Note, "мин. длина не достигается и с 8 добавленными λ; "
                                  "Z0 в таблице 50 Ом, у кабеля 450 Ом: длина не для этого кабеля");
    // The mismatch depends only on the cable and the row's Z0, so it is still flagged when the
    // frequency does not parse, following the data-check note.
    settings.Frequency = "x";
    list = MakeCutList(settings, lines, '.', {});
    EXPECT_TRUE(list.Lines[0].Z0Differs);
    EXPECT_EQ(list.Lines[0].Note, "проверьте данные; Z0 в таблице 50 Ом, у кабеля 450 Ом: длина не для этого кабеля");
}

} // namespace

TEST(CutLengthsTest, TheCommandLineNamesTheLimitsTheChecksUse)
{
    // One table holds the limits and both languages' words: the English rule
    // names the very bounds the window's checks enforce.
    for (TCutInput input : {TCutInput::Frequency, TCutInput::VelocityFactor, TCutInput::MinimumLength,
                            TCutInput::Allowance}) {
        const TCutLimit& l = LimitOf(input);
        const QString rule = QString::fromUtf8(l.RuleEn);
        SCOPED_TRACE(rule.toStdString());
        // Both bounds must appear in the English rule exactly as ShortNumberText writes them with
        // two digits.
        EXPECT_TRUE(rule.contains(ShortNumberText(l.Max, 2, '.')));
        EXPECT_TRUE(rule.contains(ShortNumberText(l.Min, 2, '.')));
    }
}
