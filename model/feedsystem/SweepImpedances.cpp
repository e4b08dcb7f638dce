/*
 * Decides where the element impedances across a sweep come from, and turns that answer into text.
 * Each source is tried by its own function. It returns nothing when the design does not name that
 * source, a held result with a reason when the source cannot serve, or a result whose At closure
 * gives the rows' matrix at any frequency. SweepImpedancesOf picks a working source, the layout
 * before the files, and otherwise passes on a held reason. The closures keep their own copies of
 * what they need (layout, rows, read files), so they do not depend on the design after setup. A
 * frequency without an answer gives a matrix of NaN, not an error.
 */
#include "feedsystem/SweepImpedances.h"

#include "array/Impedances.h"
#include "geometry/ArrayGeometry.h"
#include "measure/MeasuredImpedance.h"
#include "numbers/NumberText.h"
#include "touchstone/TouchstoneImpedance.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace Duna::FeedSystem {

namespace {

// Marks a frequency without an answer: such a matrix is NaN in every cell, never in only some.
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
// The impedance window holds three decimals of what it was given: a value
// within half of the last one (and the reading's rounding) is the same.
constexpr long double TextRounding = 0.0005L + 1e-9L;

// Source keeps its default, Held, and At stays empty, so a held result has no matrix to give.
TSweepImpedances Held(THeldReason reason, int row = 0, const QString& ru = {}, const QString& en = {})
{
    TSweepImpedances s;
    s.Reason = reason;
    s.Row = row;
    s.Detail = ru;
    s.DetailEnglish = en;
    return s;
}

// What the At closures return when the method or a file has no answer at a frequency.
TImpedances NaNMatrix(int n)
{
    TImpedances z(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            z(i, j) = {NaN, NaN};
    return z;
}

// Three decimals under the given separator, used for both the Russian text (the design's
// separator) and the English one ('.').
QString Mhz(long double v, char sep) { return QString::fromStdString(Platform::FormatFixed(1, 3, v, sep)); }

// Real and imaginary parts are compared apart. For example, the layout gives 36.5404 and the
// window holds "36.54", which its three trimmed decimals make of it. The difference is 0.0004,
// within 0.0005, so the values count as the same.
bool Near(Complex a, Complex b) { return std::abs(a.real() - b.real()) <= TextRounding && std::abs(a.imag() - b.imag()) <= TextRounding; }

// The layout of f0 at another frequency: the elements keep their places and
// their length in metres, so their length in degrees grows with f.
Array::TArrayLayout LayoutAt(Array::TArrayLayout layout, long double mhz)
{
    // The physical length is fixed, so the length in degrees scales with frequency. For example,
    // 90° at 7.000 MHz becomes 92.7° at 7.210 MHz (ratio 1.03).
    const double ratio = double(mhz) * 1e6 / layout.FrequencyHz;
    layout.FrequencyHz = double(mhz) * 1e6;
    layout.LengthDeg *= ratio;
    return layout;
}

// nullopt: the design has no layout, the source does not apply.
std::optional<TSweepImpedances> FromGeometry(const Design::TDesign& design, const std::vector<int>& rows,
                                             const TImpedances& z0, long double f1, long double f2)
{
    const Design::TGeometrySettings& g = design.Geometry;
    // No layout means nothing here, which leaves the measurement files a chance to serve.
    if (!g.Present)
        return std::nullopt;
    // Computed at the cut list's frequency, the same f0 the matrix z0 belongs to.
    const Geometry::TImpedances imp =
        Geometry::ComputeImpedances(g, design.CutListSettings.Frequency, design.Separator);
    if (!imp.Ok())
        return Held(THeldReason::GeometryUnread, 0, Geometry::FaultTextRu(imp.Faults.front()),
                    Geometry::FaultTextEn(imp.Faults.front()));
    // Row r is the layout's element r: what "Перенести в окно сопротивлений"
    // writes into the impedance window.
    const int count = int(imp.Z.size());
    // Rows count from 1 like the layout's elements. The first row past the layout's count is named
    // in the held reason.
    for (const int r : rows)
        if (r > count)
            return Held(THeldReason::GeometryMissing, r);
    const int n = int(rows.size());
    // Every cell, self and mutual, must match. Only then does the sweep pass through the very
    // point the analysis shows at f0.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const Array::TComplexD z = imp.Z[size_t(rows[size_t(i)] - 1)][size_t(rows[size_t(j)] - 1)];
            if (!Near(z0(i, j), {z.real(), z.imag()}))
                return Held(THeldReason::GeometryNotMoved);
        }
    // The element's length in degrees changes across the sweep; where the
    // method takes it at both ends it takes it in between.
    for (const long double f : {f1, f2}) {
        // Each end is tried at once, and the result is thrown away. A method that refuses an end
        // holds the whole sweep instead of failing point by point later.
        const Array::TArrayLayout at = LayoutAt(imp.Layout, f);
        try {
            (void)Array::ImpedanceMatrix(at);
        } catch (const std::exception&) {
            const QString deg = QString::fromStdString(Platform::FormatFixed(1, 1, at.LengthDeg, design.Separator));
            const QString mhz = QString::fromStdString(Platform::FormatFixed(1, 3, f, design.Separator));
            return Held(THeldReason::GeometryOutOfRange, 0,
                        QStringLiteral("на %1 МГц длина элементов %2° вне пределов расчёта").arg(mhz, deg),
                        QStringLiteral("at %1 MHz the elements' length, %2 degrees, is outside what the method takes")
                            .arg(QString::fromStdString(Platform::FormatFixed(1, 3, f, '.')),
                                 QString::fromStdString(Platform::FormatFixed(1, 1, at.LengthDeg, '.'))));
        }
    }
    TSweepImpedances s;
    s.Source = TImpedanceSource::Geometry;
    // The layout and rows are copied into the closure, so At stays usable after the design or the
    // geometry result is gone.
    s.At = [layout = imp.Layout, rows](long double mhz) {
        const int n = int(rows.size());
        Array::TImpedanceMatrix m;
        try {
            // A refusal inside the sweep costs only this point, which then has no answer.
            m = Array::ImpedanceMatrix(LayoutAt(layout, mhz));
        } catch (const std::exception&) {
            return NaNMatrix(n); // no answer at this point
        }
        TImpedances z(n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                // The same row-to-element mapping as the check against z0 above, so cell (i, j) is
                // always rows i and j.
                const Array::TComplexD v = m[size_t(rows[size_t(i)] - 1)][size_t(rows[size_t(j)] - 1)];
                z(i, j) = {v.real(), v.imag()};
            }
        return z;
    };
    return s;
}

// Network points into the shared map of read files, and P and Q pick the cell of that file's
// matrix.
struct TMeasuredEntry {
    const Touchstone::TNetwork* Network = nullptr;
    int P = 1, Q = 1; // ports, from 1
};

// nullopt: some element value has no note of a file (typed, or typed over).
std::optional<TSweepImpedances> FromMeasurements(const Design::TDesign& design, const std::vector<int>& rows,
                                                 long double f1, long double f2)
{
    // Indexed from 1 like the rows. StillMeasured compares these texts with the notes, so a value
    // typed over after import loses its note.
    Measure::TRowImpedanceTexts typed{};
    for (int r = 1; r <= RowCount; ++r)
        typed[size_t(r)] = {design.Rows[size_t(r)].R, design.Rows[size_t(r)].X};
    const Design::TMeasurementNotes notes = Measure::StillMeasured(design.Measurements, typed, design.DriveSettings);
    const int n = int(rows.size());
    std::vector<const Design::TMeasurementNote*> cells(size_t(n) * size_t(n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int ri = rows[size_t(i)], rj = rows[size_t(j)];
            // A self cell takes its row's note. A mutual cell takes the pair's note for both (i,
            // j) and (j, i). One empty note anywhere rules the files out for the whole matrix.
            const Design::TMeasurementNote& note = i == j ? notes.Self[size_t(ri)] : notes.MutualOf(ri, rj);
            if (note.Empty())
                return std::nullopt;
            cells[size_t(i) * size_t(n) + size_t(j)] = &note;
        }

    // Keyed by the note's file name, so a file serving several cells is read once. It is shared so
    // the At closure keeps the networks alive.
    auto networks = std::make_shared<std::map<QString, Touchstone::TNetwork>>();
    std::vector<TMeasuredEntry> entries;
    for (const Design::TMeasurementNote* note : cells) {
        auto it = networks->find(note->File);
        if (it == networks->end()) {
            const Touchstone::TReadOutcome read = Touchstone::ReadFile(note->File);
            if (!read.Ok() || !read.Network)
                return Held(THeldReason::FileUnread, 0, Touchstone::RussianMessage(read, note->File),
                            Touchstone::EnglishMessage(read, note->File));
            // Frequencies are compared in Hz against the sweep's MHz times 1e6, ascending from
            // front to back. Each end allows a relative 1e-12, so a file ending exactly at f2
            // after rounding still covers it.
            const Touchstone::TNetwork& net = *read.Network;
            // Both ends of the sweep inside what was measured: no extrapolation.
            if (net.Frequencies.empty() || net.Frequencies.front() > f1 * 1e6L * (1 + 1e-12L) ||
                net.Frequencies.back() < f2 * 1e6L * (1 - 1e-12L)) {
                // A file with no frequencies is reported as covering 0 to 0 MHz.
                const long double from = net.Frequencies.empty() ? 0 : net.Frequencies.front() / 1e6L;
                const long double to = net.Frequencies.empty() ? 0 : net.Frequencies.back() / 1e6L;
                const char sep = design.Separator;
                return Held(THeldReason::FileRange, 0,
                            QStringLiteral("файл %1 охватывает %2–%3 МГц, развёртка — %4–%5 МГц")
                                .arg(note->File, Mhz(from, sep), Mhz(to, sep), Mhz(f1, sep), Mhz(f2, sep)),
                            QStringLiteral("%1 covers %2 to %3 MHz, the sweep %4 to %5 MHz")
                                .arg(note->File, Mhz(from, '.'), Mhz(to, '.'), Mhz(f1, '.'), Mhz(f2, '.')));
            }
            // The map stores a copy of the read network, and the entries point into it. std::map
            // keeps element addresses across later insertions, so those pointers stay valid as
            // long as the map does.
            it = networks->emplace(note->File, net).first;
        }
        // Port A is at least 1, and a missing port B means port A again. For example, PortA 2 with
        // PortB 0 reads cell (2, 2), a self value.
        const int p = std::max(note->PortA, 1), q = note->PortB > 0 ? note->PortB : p;
        // A port past the file's count is reported as an unreadable file, naming the larger of the
        // two ports.
        if (p > it->second.Ports || q > it->second.Ports)
            return Held(THeldReason::FileUnread, 0,
                        QStringLiteral("%1: в файле нет порта %2").arg(note->File).arg(std::max(p, q)),
                        QStringLiteral("%1: the file has no port %2").arg(note->File).arg(std::max(p, q)));
        entries.push_back({&it->second, p, q});
    }
    TSweepImpedances s;
    s.Source = TImpedanceSource::Measurements;
    s.At = [networks, entries, n](long double mhz) {
        // Caches per call: n*n cells from one file cost one ImpedanceAt. For example, two elements
        // measured in one 2-port file give four cells and one evaluation.
        std::map<const Touchstone::TNetwork*, Touchstone::TImpedanceOutcome> at;
        TImpedances z(n);
        // Entries are in the row-major order of cells, so k / n and k % n give back cell (i, j).
        for (int k = 0; k < n * n; ++k) {
            const TMeasuredEntry& e = entries[size_t(k)];
            auto it = at.find(e.Network);
            if (it == at.end())
                it = at.emplace(e.Network, Touchstone::ImpedanceAt(*e.Network, mhz * 1e6L)).first;
            // A single file without an answer voids the whole matrix at this frequency.
            if (!it->second.Ok())
                return NaNMatrix(n); // an open circuit there: no answer at this point
            // The same value the import puts into the impedance window.
            z(k / n, k % n) = Measure::PortImpedance(it->second.Z, e.Network->Ports, e.P, e.Q);
        }
        return z;
    };
    return s;
}

} // namespace

// Both sources are always tried. The measurement files are read even when the layout refuses, so
// that either can win.
TSweepImpedances SweepImpedancesOf(const Design::TDesign& design, const std::vector<int>& rows,
                                   const TImpedances& z0, long double f1, long double f2)
{
    std::optional<TSweepImpedances> geometry = FromGeometry(design, rows, z0, f1, f2);
    // A working layout wins, even when measurement files would also serve.
    if (geometry && geometry->Source == TImpedanceSource::Geometry)
        return *geometry;
    std::optional<TSweepImpedances> measured = FromMeasurements(design, rows, f1, f2);
    if (measured && measured->Source == TImpedanceSource::Measurements)
        return *measured;
    // Held: the reason of the source the design names, the layout first.
    if (geometry)
        return *geometry;
    // The layout's held reason came first. This is the files' reason when only the files are
    // named.
    if (measured)
        return *measured;
    // Neither source is named: held, with reason None and no line for the user.
    return {};
}

// The leading words are shared by every held reason. Row is used only for a missing element, and
// Detail for the reasons whose text was built when the source was tried.
QString HeldReasonText(const TSweepImpedances& s)
{
    const QString held = QStringLiteral("Сопротивления элементов в полосе взяты постоянными: ");
    switch (s.Reason) {
    case THeldReason::None:
        return {};
    case THeldReason::GeometryUnread:
        return held + QStringLiteral("геометрия решётки не читается (%1)").arg(s.Detail);
    case THeldReason::GeometryMissing:
        return held + QStringLiteral("в геометрии решётки нет элемента %1").arg(s.Row);
    case THeldReason::GeometryNotMoved:
        return held + QStringLiteral("в окне сопротивлений не те значения, что дала геометрия решётки "
                                     "(нажмите «Перенести в окно сопротивлений»)");
    case THeldReason::GeometryOutOfRange:
    case THeldReason::FileUnread:
    case THeldReason::FileRange:
        return held + s.Detail;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

std::string HeldReasonTextEnglish(const TSweepImpedances& s)
{
    const std::string held = "element impedances held at their f0 values: ";
    switch (s.Reason) {
    case THeldReason::None:
        return {};
    case THeldReason::GeometryUnread:
        return held + "the geometry does not read (" + s.DetailEnglish.toStdString() + ")";
    case THeldReason::GeometryMissing:
        return held + "the geometry has no element " + std::to_string(s.Row);
    case THeldReason::GeometryNotMoved:
        // Unlike the Russian line, this one does not name the window's button.
        return held + "the drive impedances are not the geometry's at the design frequency";
    case THeldReason::GeometryOutOfRange:
    case THeldReason::FileUnread:
    case THeldReason::FileRange:
        return held + s.DetailEnglish.toStdString();
    }
    return {};
}

QString SourceText(TImpedanceSource source)
{
    switch (source) {
    case TImpedanceSource::Held:
        return QStringLiteral("Сопротивления элементов постоянны");
    case TImpedanceSource::Geometry:
        return QStringLiteral("Сопротивления элементов — по геометрии решётки");
    case TImpedanceSource::Measurements:
        return QStringLiteral("Сопротивления элементов — из файлов измерений");
    }
    return {};
}

// Short lowercase words for the command-line tool's output.
const char* SourceName(TImpedanceSource source)
{
    switch (source) {
    case TImpedanceSource::Held:
        return "held";
    case TImpedanceSource::Geometry:
        return "geometry";
    case TImpedanceSource::Measurements:
        return "measurements";
    }
    return "";
}

} // namespace Duna::FeedSystem
