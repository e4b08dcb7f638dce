// From electrical to physical: the wavelength at the operating frequency,
// the cable's velocity factor, whole wavelengths added to reach an element
// far from the junction, and the numbers a builder reads off a tape. No
// widgets: the cut-list window and the command-line tool share it.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace Duna::CutList {

inline constexpr long double SpeedOfLight = 299792458.0L; // m/s
inline constexpr long double MetresPerInch = 0.0254L;
// The most whole wavelengths added to a line to reach a minimum length,
// whatever the line's own length.
inline constexpr int MaxAddedWavelengths = 8;
// A table row whose Z0 is further than this from the cable's nominal
// impedance gets a note: its electrical length belongs to another line.
inline constexpr long double Z0Tolerance = 0.05L;

// The inputs of the cut list and their limits, once, with what the window
// (Russian) and the command line (English) say about them.
enum class TCutInput { Frequency, VelocityFactor, MinimumLength, Allowance };
struct TCutLimit {
    TCutInput Input;
    long double Min;
    bool MinAllowed;  // Min itself is a good value
    long double Max;  // always allowed
    bool Optional;    // an empty field reads as 0
    // The window's hints: "%1" in NotNumber is an example or the range, in
    // the others the range or the limit, as the checks fill it in.
    const char* EmptyRu;
    const char* NotNumberRu;
    const char* LowRu;
    const char* HighRu;
    const char* RuleEn; // "expected ..." on the command line
};
const TCutLimit& LimitOf(TCutInput input);

inline constexpr long double MaxFrequencyMHz = 30000.0L;
inline constexpr long double MinVelocityFactor = 0.1L;
inline constexpr long double MaxVelocityFactor = 1.0L;
inline constexpr long double MaxMinimumLength = 10000.0L; // m
inline constexpr long double MaxAllowance = 1000.0L;      // mm per line end

// A cable of the list with its nominal velocity factor and impedance; the
// last entry, "другой", takes the factor the user types and has no
// impedance of its own. Name is the key design files store: never change
// it; the list shows Label.
struct TCable {
    QString Name;
    long double Vf = 0; // 0 for "другой"
    long double Z0 = 0; // ohms; 0 for "другой"
};
const std::vector<TCable>& Cables();
int OtherCable(); // index of "другой"
// The cable as the list shows it: the name with its nominal impedance
// ("RG-213 (сплошной ПЭ), 50 Ом"), unless the name already says it.
QString CableLabel(const TCable& cable);
// True when a row's Z0 (ohms) is off the cable's nominal impedance by more
// than Z0Tolerance; never for a cable without one.
bool Z0Differs(long double rowZ0, const TCable& cable);
// The index of a cable by its name as listed, or by the name without the
// part in brackets ("RG-213"), or by its label, letter case ignored;
// nothing when unknown.
std::optional<int> FindCable(const QString& name);

// A typed value checked: the number, or a short Russian hint saying what is
// wrong (never both).
struct TCheckedValue {
    std::optional<long double> Value;
    QString Hint;
    bool Ok() const { return Value.has_value(); }
};

// Operating frequency in MHz: required, above 0, at most 30000.
TCheckedValue CheckFrequency(const QString& text, char sep);
// Velocity factor: required, 0.1 to 1.0.
TCheckedValue CheckVelocityFactor(const QString& text, char sep);
// Minimum physical length of a line in metres: optional (empty is 0, as is
// 0 itself: no minimum), at most 10000.
TCheckedValue CheckMinimumLength(const QString& text, char sep);
// Connector allowance in millimetres per line end: optional (empty is 0),
// at most 1000.
TCheckedValue CheckAllowance(const QString& text, char sep);

// The free-space wavelength at mhz, in metres.
long double Wavelength(long double mhz);
// The length of cable that is `wavelengths` long electrically.
long double PhysicalLength(long double wavelengths, long double mhz, long double vf);

// Whole wavelengths added to a line so that it reaches `minimum` metres, at
// most MaxAddedWavelengths of them.
// Adding a whole wavelength leaves the voltage at the line's input as it
// was, so the junction does not notice.
struct TWholeWaves {
    int Added = 0;       // wavelengths added (0 when the line is long enough)
    bool Reached = true; // false: not with MaxAddedWavelengths; Added is 0 then
};
TWholeWaves MeetMinimum(long double wavelengths, long double metresPerWavelength, long double minimum);

// Display: metres with mm resolution; feet with three decimals; feet and
// inches to the nearest sixteenth of an inch (21' 11 5/16"), a dash for a
// length beyond any tape; a velocity factor with two to four decimals.
QString MetresText(long double metres, char sep);
QString FeetText(long double metres, char sep);
QString FeetInchesText(long double metres);
QString VelocityFactorText(long double vf, char sep);
// A number with at most `decimals` decimals and no trailing zeros (3.55,
// 0.66, 20).
QString ShortNumberText(long double value, int decimals, char sep);

} // namespace Duna::CutList
