#include "cutlist/CutLengths.h"

#include "numbers/NumberText.h"

#include <cmath>

namespace Duna::CutList {

const std::vector<TCable>& Cables()
{
    // Nominal factors as the makers publish them; a builder with a measured
    // factor picks "другой". Design files keep the names, the window only
    // the place in this list: new cables go before "другой", which stays
    // last. An open-wire line's impedance depends on its spacing; 600 ohms
    // is the usual home-made feeder.
    static const std::vector<TCable> list = {
        {QStringLiteral("RG-213 (сплошной ПЭ)"), 0.66L, 50},
        {QStringLiteral("RG-58 (сплошной ПЭ)"), 0.66L, 50},
        {QStringLiteral("РК 50-7-11 (сплошной ПЭ)"), 0.66L, 50},
        {QStringLiteral("RG-8X (вспененный ПЭ)"), 0.78L, 50},
        {QStringLiteral("Aircell 7 (вспененный ПЭ)"), 0.83L, 50},
        {QStringLiteral("LMR-400 (вспененный ПЭ)"), 0.85L, 50},
        {QStringLiteral("Ленточная 450 Ом"), 0.91L, 450},
        {QStringLiteral("Воздушная двухпроводная"), 0.97L, 600},
        {QStringLiteral("RG-59 (сплошной ПЭ)"), 0.66L, 75},
        {QStringLiteral("RG-6 (вспененный ПЭ)"), 0.85L, 75},
        {QStringLiteral("RG-11 (вспененный ПЭ)"), 0.84L, 75},
        {QStringLiteral("другой"), 0.0L, 0},
    };
    return list;
}

int OtherCable() { return int(Cables().size()) - 1; }

QString CableLabel(const TCable& cable)
{
    if (cable.Z0 <= 0)
        return cable.Name;
    const QString ohms = QStringLiteral("%1 Ом").arg(ShortNumberText(cable.Z0, 0, '.'));
    return cable.Name.endsWith(ohms) ? cable.Name : cable.Name + QStringLiteral(", ") + ohms;
}

bool Z0Differs(long double rowZ0, const TCable& cable)
{
    return cable.Z0 > 0 && std::fabs(rowZ0 - cable.Z0) > Z0Tolerance * cable.Z0;
}

std::optional<int> FindCable(const QString& name)
{
    // Each cable answers to its name, the name without its remark in
    // brackets, and its label; worked out once, as every design file
    // read looks up four cables.
    struct TNames {
        QString Full, Short, Label;
    };
    static const std::vector<TNames> names = [] {
        std::vector<TNames> all;
        for (const TCable& cable : Cables())
            all.push_back({cable.Name, cable.Name.section(QStringLiteral(" ("), 0, 0), CableLabel(cable)});
        return all;
    }();
    const QString wanted = name.trimmed();
    for (int i = 0; i < int(names.size()); ++i) {
        const TNames& n = names[size_t(i)];
        if (wanted.compare(n.Full, Qt::CaseInsensitive) == 0 || wanted.compare(n.Short, Qt::CaseInsensitive) == 0 ||
            wanted.compare(n.Label, Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

namespace {

// clang-format off
const TCutLimit Limits[] = {
    {TCutInput::Frequency, 0, false, MaxFrequencyMHz, false,
     "Введите частоту в МГц", "Частота — число в МГц, например %1",
     "Частота должна быть больше 0", "Частота — не больше %1 МГц",
     "a frequency in MHz above 0 and at most 30000"},
    // Both ends are allowed: 1.0 is an air line.
    {TCutInput::VelocityFactor, MinVelocityFactor, true, MaxVelocityFactor, false,
     "Введите VF %1", "VF — число %1", "VF должен быть %1", "VF должен быть %1",
     "a velocity factor from 0.1 to 1"},
    {TCutInput::MinimumLength, 0, true, MaxMinimumLength, true,
     "", "Мин. длина — число в метрах или пусто",
     "Мин. длина не может быть отрицательной", "Мин. длина — не больше %1 м",
     "a length in metres from 0 to 10000"},
    {TCutInput::Allowance, 0, true, MaxAllowance, true,
     "", "Припуск — число в мм или пусто",
     "Припуск не может быть отрицательным", "Припуск — не больше %1 мм",
     "millimetres per line end from 0 to 1000"},
};
// clang-format on

// A hint with its "%1" filled, or as it stands when there is nothing to fill.
QString Hint(const char* text, const QString& fill)
{
    const QString hint = QString::fromUtf8(text);
    return fill.isNull() ? hint : hint.arg(fill);
}

TCheckedValue Bad(const QString& hint) { return {std::nullopt, hint}; }
TCheckedValue Good(long double v) { return {v, QString()}; }

// The text checked against its limits. example fills "%1" of the
// not-a-number hint; range fills the others', else the upper limit fills
// the too-high hint.
TCheckedValue Check(const QString& text, char sep, TCutInput input, const QString& example, const QString& range = {})
{
    const TCutLimit& l = LimitOf(input);
    long double v = 0;
    switch (Platform::ReadNumber(text, sep, v)) {
    case Platform::TTextFault::Empty:
        return l.Optional ? Good(0) : Bad(Hint(l.EmptyRu, range));
    case Platform::TTextFault::NotNumber:
        return Bad(Hint(l.NotNumberRu, example));
    case Platform::TTextFault::None:
        break;
    }
    if (l.MinAllowed ? v < l.Min : v <= l.Min)
        return Bad(Hint(l.LowRu, range));
    if (v > l.Max)
        return Bad(Hint(l.HighRu, range.isNull() ? ShortNumberText(l.Max, 0, sep) : range));
    return Good(v);
}

} // namespace

const TCutLimit& LimitOf(TCutInput input)
{
    for (const TCutLimit& l : Limits)
        if (l.Input == input)
            return l;
    return Limits[0];
}

TCheckedValue CheckFrequency(const QString& text, char sep)
{
    return Check(text, sep, TCutInput::Frequency, ShortNumberText(3.55L, 2, sep));
}

TCheckedValue CheckVelocityFactor(const QString& text, char sep)
{
    const QString range = QStringLiteral("от 0") + QLatin1Char(sep) + QStringLiteral("1 до 1") + QLatin1Char(sep) + QLatin1Char('0');
    return Check(text, sep, TCutInput::VelocityFactor, range, range);
}

TCheckedValue CheckMinimumLength(const QString& text, char sep) { return Check(text, sep, TCutInput::MinimumLength, {}); }

TCheckedValue CheckAllowance(const QString& text, char sep) { return Check(text, sep, TCutInput::Allowance, {}); }

long double Wavelength(long double mhz) { return SpeedOfLight / (mhz * 1e6L); }

long double PhysicalLength(long double wavelengths, long double mhz, long double vf)
{
    return wavelengths * Wavelength(mhz) * vf;
}

TWholeWaves MeetMinimum(long double wavelengths, long double metresPerWavelength, long double minimum)
{
    if (wavelengths * metresPerWavelength >= minimum)
        return {};
    // The estimate can be one off either way through rounding; settle it on
    // the same product the display uses.
    long double n = std::ceil(minimum / metresPerWavelength - wavelengths);
    if (n < 1)
        n = 1;
    while ((wavelengths + n) * metresPerWavelength < minimum)
        n += 1;
    while (n > 1 && (wavelengths + n - 1) * metresPerWavelength >= minimum)
        n -= 1;
    if (n > MaxAddedWavelengths)
        return {0, false};
    return {int(n), true};
}

QString MetresText(long double metres, char sep)
{
    return QString::fromStdString(Platform::FormatFixed(1, 3, metres, sep));
}

QString FeetText(long double metres, char sep)
{
    return QString::fromStdString(Platform::FormatFixed(1, 3, metres / (12 * MetresPerInch), sep));
}

QString FeetInchesText(long double metres)
{
    const long double sixteenths = metres / MetresPerInch * 16;
    if (!Platform::FitsInt64(sixteenths))
        return QStringLiteral("—");
    const int64_t n = Platform::RoundHalfEven(sixteenths);
    const int64_t feet = n / 192;
    const int64_t inches = (n % 192) / 16;
    int64_t num = n % 16;
    int64_t den = 16;
    while (num != 0 && num % 2 == 0) {
        num /= 2;
        den /= 2;
    }
    QString text = QStringLiteral("%1' %2").arg(feet).arg(inches);
    if (num != 0)
        text += QStringLiteral(" %1/%2").arg(num).arg(den);
    return text + QLatin1Char('"');
}

QString VelocityFactorText(long double vf, char sep)
{
    // A typed 0.825 must not read as 0.83 beside lengths computed with it.
    QString text = QString::fromStdString(Platform::FormatFixed(1, 4, vf, sep));
    for (int k = 0; k < 2 && text.endsWith(QLatin1Char('0')); ++k)
        text.chop(1);
    return text;
}

QString ShortNumberText(long double value, int decimals, char sep)
{
    QString text = QString::fromStdString(Platform::FormatFixed(1, decimals, value, sep));
    if (decimals > 0) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char(sep)))
            text.chop(1);
    }
    return text;
}

} // namespace Duna::CutList
