/*
 * Turns a network analyser's Z matrix into the texts of the rows and the element impedance window,
 * and keeps notes of which file each value came from. FrequencyMhz and ImpedanceAt read the
 * frequency and get Z from the network. DefaultPorts and PortProblem build and check the map from
 * rows to ports. WithMatrix fills the self and mutual texts, and NotedMatrix records their source
 * from WithMatrix's result. StillMeasured later drops each note whose text was changed by hand.
 */
#include "measure/MeasuredImpedance.h"

#include "numbers/NumberText.h"

#include <cmath>

namespace Duna::Measure {

QString OhmsText(long double ohms, char sep)
{
    // Three fixed decimals first, then trimming; e.g. 12.500 gives "12.5" and 50.000 gives "50".
    QString t = QString::fromStdString(Platform::FormatFixed(0, 3, ohms, sep));
    // Zeros are trimmed only after a separator, so "100" keeps its own.
    if (t.contains(QLatin1Char(sep))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char(sep)))
            t.chop(1);
    }
    // A value that rounds to zero is typed "0", not "-0".
    if (t == QStringLiteral("-0"))
        t = QStringLiteral("0");
    return t;
}

Drive::TImpedanceTexts ImpedanceTexts(Touchstone::TComplexL z, char sep)
{
    return {OhmsText(z.real(), sep), OhmsText(z.imag(), sep)};
}

std::optional<long double> FrequencyMhz(const QString& text, char sep)
{
    long double mhz = 0;
    // !(mhz > 0) refuses zero, negative values and NaN; isfinite refuses infinity.
    if (!Platform::TryStrToFloat(text.trimmed().toStdString(), sep, mhz) || !(mhz > 0) || !std::isfinite(mhz))
        return std::nullopt;
    return mhz;
}

TMeasured ImpedanceAt(const Touchstone::TNetwork& network, long double mhz, const QString& shownName, char sep)
{
    TMeasured out;
    out.Ports = network.Ports;
    // The reader takes hertz, so MHz are scaled by 1e6.
    const Touchstone::TImpedanceOutcome z = Touchstone::ImpedanceAt(network, mhz * 1e6L, sep);
    // On failure Ok stays false and Z empty, while Ports is already set; the messages carry the
    // file's shown name.
    if (!z.Ok()) {
        out.English = shownName + QStringLiteral(": ") + z.English;
        out.Russian = shownName + QStringLiteral(": ") + z.Russian;
        return out;
    }
    out.Ok = true;
    out.Z = z.Z;
    return out;
}

TPortOfRow DefaultPorts(int ports)
{
    TPortOfRow map{};
    for (int r = 1; r <= RowCount; ++r)
        map[static_cast<size_t>(r)] = r <= ports ? r : 0;
    return map;
}

QString PortProblem(const TPortOfRow& map, int ports)
{
    for (int r = 1; r <= RowCount; ++r) {
        const int p = map[static_cast<size_t>(r)];
        // The range is checked first, so the duplicate check only meets ports the file has.
        if (p < 0 || p > ports)
            return QStringLiteral("в файле нет порта %1").arg(p);
        // Each row is compared with the rows before it; 0 may repeat, since it means no port.
        for (int s = 1; s < r; ++s)
            if (p != 0 && map[static_cast<size_t>(s)] == p)
                return QStringLiteral("порт %1 выбран для строк %2 и %3").arg(p).arg(s).arg(r);
    }
    return {};
}

Touchstone::TComplexL PortImpedance(const std::vector<Touchstone::TComplexL>& z, int ports, int p, int q)
{
    // Row-major: Z_ij sits at (i - 1) * ports + (j - 1); e.g. with 3 ports, Z_23 is at 5. p and q
    // must lie in 1..ports.
    auto at = [&z, ports](int i, int j) { return z[static_cast<size_t>((i - 1) * ports + (j - 1))]; };
    return p == q ? at(p, p) : (at(p, q) + at(q, p)) / 2.0L;
}

Drive::TDriveSettings WithMatrix(Drive::TDriveSettings settings, const std::vector<Touchstone::TComplexL>& z,
                                 int ports, const TPortOfRow& map, char sep)
{
    for (int r = 1; r <= RowCount; ++r) {
        const int p = map[static_cast<size_t>(r)];
        if (p == 0)
            continue;
        settings.Self[static_cast<size_t>(r)] = ImpedanceTexts(PortImpedance(z, ports, p, p), sep);
        // Each pair of rows is written once, with r < s.
        for (int s = r + 1; s <= RowCount; ++s)
            if (const int q = map[static_cast<size_t>(s)])
                settings.MutualOf(r, s) = ImpedanceTexts(PortImpedance(z, ports, p, q), sep);
    }
    return settings;
}

Design::TMeasurementNotes NotedMatrix(Design::TMeasurementNotes notes, const TPortOfRow& map, int ports,
                                      const QString& file, const QString& frequency,
                                      const Drive::TDriveSettings& filled)
{
    for (int r = 1; r <= RowCount; ++r) {
        const int p = map[static_cast<size_t>(r)];
        if (p == 0)
            continue;
        const Drive::TImpedanceTexts& self = filled.Self[static_cast<size_t>(r)];
        // The third field is the port only when the file has more than one, else 0; the fourth is
        // 0 for a self value. R and X are the exact texts written, so StillMeasured can compare
        // them later.
        notes.Self[static_cast<size_t>(r)] = {file, frequency, ports > 1 ? p : 0, 0, self.R, self.X};
        for (int s = r + 1; s <= RowCount; ++s)
            if (const int q = map[static_cast<size_t>(s)]) {
                const Drive::TImpedanceTexts& mutual = filled.MutualOf(r, s);
                notes.MutualOf(r, s) = {file, frequency, p, q, mutual.R, mutual.X};
            }
    }
    return notes;
}

namespace {

void DropIfTypedOver(Design::TMeasurementNote& note, const Drive::TImpedanceTexts& now)
{
    // Empty notes stay as they are; a note is cleared when either text differs at all, so even the
    // same value typed in another form drops it.
    if (!note.Empty() && (note.R != now.R || note.X != now.X))
        note = {};
}

} // namespace

Design::TMeasurementNotes StillMeasured(Design::TMeasurementNotes notes, const TRowImpedanceTexts& rows,
                                        const Drive::TDriveSettings& drive)
{
    for (int r = 1; r <= RowCount; ++r) {
        DropIfTypedOver(notes.Rows[static_cast<size_t>(r)], rows[static_cast<size_t>(r)]);
        DropIfTypedOver(notes.Self[static_cast<size_t>(r)], drive.Self[static_cast<size_t>(r)]);
        for (int s = r + 1; s <= RowCount; ++s)
            DropIfTypedOver(notes.MutualOf(r, s), drive.MutualOf(r, s));
    }
    return notes;
}

} // namespace Duna::Measure
