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

// The typed text as a number; nothing for an empty text or one that does not
// convert.
enum class TParse { Empty, NotNumber, Number };

TParse Parse(const QString& text, char sep, long double& value)
{
    if (text.trimmed().isEmpty())
        return TParse::Empty;
    if (!Platform::TryStrToFloat(text.toStdString(), sep, value) || !std::isfinite(value))
        return TParse::NotNumber;
    return TParse::Number;
}

QString Num(long double v, char sep) { return ShortNumberText(v, 2, sep); }

TCheckedValue Bad(const QString& hint) { return {std::nullopt, hint}; }
TCheckedValue Good(long double v) { return {v, QString()}; }

} // namespace

TCheckedValue CheckFrequency(const QString& text, char sep)
{
    long double v = 0;
    switch (Parse(text, sep, v)) {
    case TParse::Empty:
        return Bad(QStringLiteral("Введите частоту в МГц"));
    case TParse::NotNumber:
        return Bad(QStringLiteral("Частота — число в МГц, например %1").arg(Num(3.55L, sep)));
    case TParse::Number:
        break;
    }
    if (v <= 0)
        return Bad(QStringLiteral("Частота должна быть больше 0"));
    if (v > MaxFrequencyMHz)
        return Bad(QStringLiteral("Частота — не больше 30000 МГц"));
    return Good(v);
}

TCheckedValue CheckVelocityFactor(const QString& text, char sep)
{
    const QString range = QStringLiteral("от 0") + QLatin1Char(sep) + QStringLiteral("1 до 1") + QLatin1Char(sep) + QLatin1Char('0');
    long double v = 0;
    switch (Parse(text, sep, v)) {
    case TParse::Empty:
        return Bad(QStringLiteral("Введите VF %1").arg(range));
    case TParse::NotNumber:
        return Bad(QStringLiteral("VF — число %1").arg(range));
    case TParse::Number:
        break;
    }
    // Both ends are allowed: 1.0 is an air line.
    if (v < MinVelocityFactor || v > MaxVelocityFactor)
        return Bad(QStringLiteral("VF должен быть %1").arg(range));
    return Good(v);
}

TCheckedValue CheckMinimumLength(const QString& text, char sep)
{
    long double v = 0;
    switch (Parse(text, sep, v)) {
    case TParse::Empty:
        return Good(0);
    case TParse::NotNumber:
        return Bad(QStringLiteral("Мин. длина — число в метрах или пусто"));
    case TParse::Number:
        break;
    }
    if (v < 0)
        return Bad(QStringLiteral("Мин. длина не может быть отрицательной"));
    if (v > MaxMinimumLength)
        return Bad(QStringLiteral("Мин. длина — не больше 10000 м"));
    return Good(v);
}

TCheckedValue CheckAllowance(const QString& text, char sep)
{
    long double v = 0;
    switch (Parse(text, sep, v)) {
    case TParse::Empty:
        return Good(0);
    case TParse::NotNumber:
        return Bad(QStringLiteral("Припуск — число в мм или пусто"));
    case TParse::Number:
        break;
    }
    if (v < 0)
        return Bad(QStringLiteral("Припуск не может быть отрицательным"));
    if (v > MaxAllowance)
        return Bad(QStringLiteral("Припуск — не больше 1000 мм"));
    return Good(v);
}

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
