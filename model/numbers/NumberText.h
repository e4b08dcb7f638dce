// Number texts as the window reads and writes them: a strict text-to-float
// conversion and "%*.*f" formatting, both under the system decimal
// separator. Neither depends on the C library's locale, which Qt sets from
// the environment: the separator is an explicit setting.
#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Platform {

// The text that does not convert, in the message the user sees.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& text);
};

// The decimal separator in force: read from the system locale at start,
// replaceable (tests run under both "." and ",").
char DecimalSeparator();
void SetDecimalSeparator(char sep);
// The separator of the system locale (LC_ALL, LC_NUMERIC, LANG).
char SystemDecimalSeparator();

// Optional blanks, optional sign, digits with at most one separator, an
// optional exponent, optional blanks. Anything else, and a value beyond the
// extended range, throws EConvertError.
long double StrToFloat(const std::string& text, char sep);
long double StrToFloat(const std::string& text);
// True and the value when the text converts; never throws.
bool TryStrToFloat(const std::string& text, char sep, long double& value);

// A typed field as every input form reads it: blank (nothing typed but
// spaces), not a number, or a number (value is set only then). The forms
// differ in what they say about a blank field, not in what it is.
enum class TTextFault { None, Empty, NotNumber };
TTextFault ReadNumber(const QString& text, char sep, long double& value);

// printf's "%*.*f" with the given separator: at least width characters
// (blanks on the left), decimals digits after the separator, exact decimal
// expansion rounded half to even. A negative decimals count shows none. A
// value that rounds to zero is shown without a minus sign.
std::string FormatFixed(int width, int decimals, long double value, char sep);
std::string FormatFixed(int width, int decimals, long double value);

// The same for the texts of the window's controls, under the separator in
// force.
long double TextToFloat(const QString& text);
QString FormatText(int width, int decimals, long double value);

// Nearest integer, halves to the even neighbour, kept within lo..hi (a value
// beyond either end gives that end; NaN gives 0 clamped).
int RoundHalfEvenClamped(long double v, int lo, int hi);

// Nearest integer, halves to the even neighbour. The value must be finite
// and its rounded value fit (callers check with FitsInt64 first where it may
// not). FitsInt64 judges the rounded value, not the value itself.
bool FitsInt64(long double v);
int64_t RoundHalfEven(long double v);

} // namespace Platform
