// Number texts as the window reads and writes them: the strict grammar of
// text-to-float under either decimal separator, the user-visible error text,
// "%*.*f" formatting of 80-bit values, and rounding to an integer.
//
// Expected values are compiler literals (correctly rounded to extended) and
// decimal expansions worked out by hand or with exact rational arithmetic,
// never the output of the functions under test.
#include "numbers/NumberText.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

using namespace Platform;

namespace {

std::string Ext(long double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg", v);
    return buf;
}

std::string Shown(const std::string& s) { return "\"" + s + "\""; }

// ---------------------------------------------------------------------------
// Reading

struct AcceptCase {
    const char* text;
    char sep;
    long double value;
};

void PrintTo(const AcceptCase& c, std::ostream* os) { *os << Shown(c.text) << " under '" << c.sep << "'"; }

const AcceptCase kAccepted[] = {
    {"0", '.', 0.0L},
    {"7", '.', 7.0L},
    {"+7", '.', 7.0L},
    {"-7", '.', -7.0L},
    {"007", '.', 7.0L},
    {"1.5", '.', 1.5L},
    {".5", '.', 0.5L},
    {"5.", '.', 5.0L},
    {"-.5", '.', -0.5L},
    // Leading blanks come from the drive-mode switch, which pads on the left.
    {"     1.5", '.', 1.5L},
    {"1.5  ", '.', 1.5L},
    {"   -2.5E+2  ", '.', -250.0L},
    {"1e3", '.', 1000.0L},
    {"1E3", '.', 1000.0L},
    {"1e+3", '.', 1000.0L},
    {"1e-3", '.', 1e-3L},
    {"1.e2", '.', 100.0L},
    {".5e1", '.', 5.0L},
    {"1e0004", '.', 1e4L},
    // Extended precision, not double: these differ from (long double)0.1 etc.
    {"0.1", '.', 0.1L},
    {"3.14159265358979323846", '.', 3.14159265358979323846L},
    {"123456789012345678901234567890", '.', 123456789012345678901234567890.0L},
    {"1.1e4932", '.', 1.1e4932L},
    {"-1.1e4932", '.', -1.1e4932L},
    // Underflow passes silently, to a subnormal or to zero.
    {"1e-4940", '.', 1e-4940L},
    {"1e-5000", '.', 0.0L},
    {"0e99999", '.', 0.0L},
    // Comma as the separator: the same grammar.
    {"1,5", ',', 1.5L},
    {",5", ',', 0.5L},
    {"5,", ',', 5.0L},
    {"37,5", ',', 37.5L},
    {"0,0", ',', 0.0L},
    {" -2,5e-1 ", ',', -0.25L},
    {"12", ',', 12.0L},
    {"0,1", ',', 0.1L},
};

class Accepted : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(Accepted, ConvertsToTheExtendedValue)
{
    const AcceptCase& c = GetParam();
    long double v = 12345.0L;
    ASSERT_TRUE(TryStrToFloat(c.text, c.sep, v));
    EXPECT_TRUE(v == c.value) << "got " << Ext(v) << ", expected " << Ext(c.value);
    EXPECT_TRUE(StrToFloat(c.text, c.sep) == c.value);
}

INSTANTIATE_TEST_SUITE_P(Texts, Accepted, ::testing::ValuesIn(kAccepted));

struct RejectCase {
    const char* text;
    char sep;
};

void PrintTo(const RejectCase& c, std::ostream* os) { *os << Shown(c.text) << " under '" << c.sep << "'"; }

const std::string kTooManyDigits = "1" + std::string(5000, '0');

const RejectCase kRejected[] = {
    {"", '.'},
    {" ", '.'},
    {"   ", '.'},
    {"+", '.'},
    {"-", '.'},
    {".", '.'},
    {"+.", '.'},
    {"-.e1", '.'},
    {"1.5.", '.'},
    {"1..5", '.'},
    {"1.2.3", '.'},
    // The other separator, and thousands separators of any kind.
    {"1,5", '.'},
    {"1,000", '.'},
    {"1 000", '.'},
    {"1'000", '.'},
    {"1_000", '.'},
    // Exponents need digits and belong right after the number.
    {"1e", '.'},
    {"1e+", '.'},
    {"1E-", '.'},
    {"e3", '.'},
    {".e3", '.'},
    {"1 e3", '.'},
    {"1e 3", '.'},
    {"1e3.5", '.'},
    {"1e3e4", '.'},
    {"1d3", '.'},
    // Signs: one, in front, touching the digits.
    {"+-1", '.'},
    {"--1", '.'},
    {"- 1", '.'},
    {"1-", '.'},
    {"1+", '.'},
    // No other notations that C's strtold would take.
    {"0x1A", '.'},
    {"0x1p3", '.'},
    {"inf", '.'},
    {"-inf", '.'},
    {"infinity", '.'},
    {"nan", '.'},
    {"1.5x", '.'},
    {"x1.5", '.'},
    {"1.5L", '.'},
    {"1 2", '.'},
    // Beyond the extended range.
    {"1.2e4932", '.'},
    {"-1.2e4932", '.'},
    {"1e5000", '.'},
    {kTooManyDigits.c_str(), '.'},
    // Under the comma, the point is a foreign character.
    {"1.5", ','},
    {".5", ','},
    {"1,5,0", ','},
    {"1.000,5", ','},
    {"37.5", ','},
};

class Rejected : public ::testing::TestWithParam<RejectCase> {};

TEST_P(Rejected, FailsWithTheConversionErrorText)
{
    const RejectCase& c = GetParam();
    long double v = 12345.0L;
    EXPECT_FALSE(TryStrToFloat(c.text, c.sep, v));
    const std::string expected = std::string("'") + c.text + "' is not a valid floating point value";
    try {
        StrToFloat(c.text, c.sep);
        ADD_FAILURE() << "converted to " << Ext(StrToFloat(c.text, c.sep));
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.what(), expected);
        // Caught by the general error handler as a runtime error.
        EXPECT_NE(dynamic_cast<const std::runtime_error*>(&e), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, Rejected, ::testing::ValuesIn(kRejected));

// The one-argument forms follow the separator in force.
class SeparatorInForce : public ::testing::Test {
protected:
    void SetUp() override { saved = DecimalSeparator(); }
    void TearDown() override { SetDecimalSeparator(saved); }
    char saved = '.';
};

TEST_F(SeparatorInForce, ReadingAndWritingUseTheSetSeparator)
{
    SetDecimalSeparator(',');
    EXPECT_TRUE(StrToFloat("1,5") == 1.5L);
    EXPECT_THROW(StrToFloat("1.5"), EConvertError);
    EXPECT_EQ(FormatFixed(5, 2, 1.0L), " 1,00");

    SetDecimalSeparator('.');
    EXPECT_TRUE(StrToFloat("1.5") == 1.5L);
    EXPECT_THROW(StrToFloat("1,5"), EConvertError);
    EXPECT_EQ(FormatFixed(5, 2, 1.0L), " 1.00");
}

TEST_F(SeparatorInForce, TextsTheProgramWritesReadBack)
{
    // A value shown in a box is later read back from it (the drive-mode
    // switch does this): padding and separator must survive the round trip.
    for (char sep : {'.', ','}) {
        SetDecimalSeparator(sep);
        for (long double v : {0.0L, -3.5L, 12.346L, 99999.0L, -0.0001L}) {
            const std::string text = FormatFixed(9, 4, v);
            SCOPED_TRACE(Shown(text));
            long double back = 0;
            ASSERT_TRUE(TryStrToFloat(text, sep, back));
            EXPECT_LE(std::fabs(back - v), 0.00005L);
        }
    }
}

// ---------------------------------------------------------------------------
// Writing

struct FormatCase {
    int width, decimals;
    long double value;
    char sep;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << "width " << c.width << ", " << c.decimals << " decimals, " << Ext(c.value) << " under '" << c.sep
        << "' -> " << Shown(c.expected);
}

const FormatCase kFormats[] = {
    // The display rule's examples: digits before and after the separator
    // make five together.
    {2, 3, 12.3456L, '.', "12.346"},
    {2, 3, 12.3456L, ',', "12,346"},
    {1, 4, 0.123456L, '.', "0.1235"},
    {1, 4, 0.123456L, ',', "0,1235"},
    {1, 4, -3.5L, '.', "-3.5000"},
    {1, 4, -3.5L, ',', "-3,5000"},
    {2, 3, 9.6L, '.', "9.600"},
    {1, 4, 2.5L, '.', "2.5000"},
    {5, 0, 99999.4L, '.', "99999"},
    {5, 0, 99999.4L, ',', "99999"},
    {3, 2, 1.5L, '.', "1.50"},
    {3, 2, 90.0L, '.', "90.00"},
    {1, 4, 0.25L, '.', "0.2500"},
    {5, 1, 50.0L, '.', " 50.0"},
    {5, 1, 50.0L, ',', " 50,0"},
    // Width is a minimum: blanks on the left, never a cut.
    {8, 2, -1.5L, '.', "   -1.50"},
    {6, 0, 42.0L, '.', "    42"},
    {6, 0, -42.0L, '.', "   -42"},
    {0, 2, 1.0L, '.', "1.00"},
    {3, 4, 0.25L, '.', "0.2500"},
    // Rounding is of the exact binary value, halves to even.
    {0, 2, 0.125L, '.', "0.12"},
    {0, 2, 0.375L, '.', "0.38"},
    {0, 2, -0.125L, '.', "-0.12"},
    {0, 3, 1.0625L, '.', "1.062"},
    {0, 1, 0.25L, '.', "0.2"},
    {0, 1, 0.75L, '.', "0.8"},
    {0, 0, 0.5L, '.', "0"},
    {0, 0, 1.5L, '.', "2"},
    {0, 0, 2.5L, '.', "2"},
    {0, 0, -2.5L, '.', "-2"},
    {0, 0, -3.5L, '.', "-4"},
    {0, 0, 99999.5L, '.', "100000"},
    {0, 0, 99998.5L, '.', "99998"},
    // The value is formatted as an extended number; its double neighbour
    // would give 1.11, 0.04, -0.01, ...00555 and ...0905969664.
    {0, 2, 1.115L, '.', "1.12"},
    {0, 2, 0.045L, '.', "0.05"},
    {0, 20, 0.1L, '.', "0.10000000000000000000"},
    {0, 25, 0.1L, ',', "0,1000000000000000000013553"},
    {0, 0, 1e25L, '.', "10000000000000000000000000"},
    // A value that is a double (an analysis's figures) is written by a
    // quicker path: the same exact expansion, and a text too long for it.
    {0, 30, static_cast<long double>(0.1), '.', "0.100000000000000005551115123126"},
    {0, 2, static_cast<long double>(-2.675), ',', "-2,67"},
    {0, 6, static_cast<long double>(1e60), '.',
     "999999999999999949387135297074018866963645011013410073083904.000000"},
    // A value that rounds to zero shows no minus sign.
    {0, 2, -0.0L, '.', "0.00"},
    {0, 2, -0.001L, '.', "0.00"},
    {0, 2, -0.005L, '.', "0.00"},
    {0, 2, -0.00390625L, ',', "0,00"},
    {6, 2, -0.004L, '.', "  0.00"},
    {0, 0, -0.4L, '.', "0"},
    {0, 0, -0.5L, '.', "0"},
    {0, 4, -0.0L, ',', "0,0000"},
    {0, 30, -LDBL_TRUE_MIN, '.', "0.000000000000000000000000000000"},
    {0, 2, -0.006L, '.', "-0.01"},
    // A negative count of decimals shows none (the guard's moment).
    {0, -1, 12.6L, '.', "13"},
    {7, -2, 123456.7L, ',', " 123457"},
    {0, -1, -0.4L, '.', "0"},
};

class Formats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formats, Text)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.width, c.decimals, c.value, c.sep), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, Formats, ::testing::ValuesIn(kFormats));

TEST(FormatsLargest, AllDigitsOfTheLargestValueWithManyDecimals)
{
    // The largest extended value is an integer of 4933 digits:
    // (2^64 - 1) * 2^16320, its ends worked out with exact integers.
    for (char sep : {'.', ','}) {
        const std::string s = FormatFixed(0, 2000, LDBL_MAX, sep);
        ASSERT_EQ(s.size(), 4933u + 1u + 2000u);
        EXPECT_EQ(s.substr(0, 24), "118973149535723176502126");
        EXPECT_EQ(s.substr(4933 - 24, 24), "604419552086811989770240");
        EXPECT_EQ(s[4933], sep);
        EXPECT_EQ(s.find_first_not_of('0', 4934), std::string::npos);
    }
    EXPECT_EQ(FormatFixed(0, 0, -LDBL_MAX, '.').size(), 4934u);
}

// ---------------------------------------------------------------------------
// Rounding to an integer

constexpr long double kTwo62 = 4611686018427387904.0L;
constexpr long double kTwo63 = 9223372036854775808.0L;

struct RoundCase {
    long double value;
    bool fits;
    int64_t rounded; // when it fits
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << Ext(c.value); }

const RoundCase kRounds[] = {
    {0.5L, true, 0},
    {1.5L, true, 2},
    {2.5L, true, 2},
    {3.5L, true, 4},
    {-0.5L, true, 0},
    {-1.5L, true, -2},
    {-2.5L, true, -2},
    {-0.0L, true, 0},
    {1e-4000L, true, 0},
    {0.5L - 0x1p-65L, true, 0},
    {2.5L + 0x1p-62L, true, 3},
    {99999.5L, true, 100000},
    {99998.5L, true, 99998},
    {9.6L, true, 10},
    {kTwo62 + 0.5L, true, INT64_C(4611686018427387904)},
    {kTwo62 + 1.5L, true, INT64_C(4611686018427387906)},
    // The ends of the 64-bit range, judged after rounding.
    {kTwo63 - 1.0L, true, INT64_MAX},
    {kTwo63 - 1.5L, true, INT64_MAX - 1},
    {kTwo63 - 0.5L, false, 0}, // rounds to 2^63
    {kTwo63, false, 0},
    {-kTwo63, true, INT64_MIN},
    {-(kTwo63 - 0.5L), true, INT64_MIN}, // rounds to -2^63
    {-kTwo63 - 1.0L, false, 0},
    {1e30L, false, 0},
    {-1e30L, false, 0},
    {std::numeric_limits<long double>::infinity(), false, 0},
    {-std::numeric_limits<long double>::infinity(), false, 0},
    {std::numeric_limits<long double>::quiet_NaN(), false, 0},
};

class Rounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, HalvesToEvenWithinTheInt64Range)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(FitsInt64(c.value), c.fits);
    if (c.fits) {
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, Rounding, ::testing::ValuesIn(kRounds));

} // namespace
