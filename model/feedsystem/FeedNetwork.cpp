#include "feedsystem/FeedNetwork.h"

#include "XMat.h"
#include "cutlist/CutLengths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Duna::FeedSystem {

namespace {

constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double FeederOhms = 50.0L;
// A pivot this small against the largest entry of the system leaves the
// currents to rounding: the network is treated as singular.
constexpr long double SingularPivot = 1e-15L;

bool ValidInput(const TFeedSystem& s, long double mhz, const TImpedances& z)
{
    const int n = s.Z.Size();
    if (n < 1 || z.Size() != n || int(s.Design.size()) != n || int(s.Lines.size()) != n)
        return false;
    if (!(s.F0 > 0) || !(mhz > 0) || !std::isfinite(s.F0) || !std::isfinite(mhz))
        return false;
    for (const TFeedLine& line : s.Lines)
        if (!(line.Z0 > 0) || !(line.Vf > 0) || line.Vf > 1 || !(line.Wavelengths >= 0) || line.Loss.A1 < 0 ||
            line.Loss.A2 < 0)
            return false;
    return true;
}

// Solves a x = b in place (a is n x n, row-major) by elimination with
// partial pivoting; false when a pivot vanishes against scale, the size of
// the impedances the system was built from. (Against the matrix's own
// largest entry a half-wave line to a short would pass: every entry of its
// one-by-one matrix is the same rounding residue.)
bool SolveInPlace(std::vector<Complex>& a, std::vector<Complex>& b, int n, long double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return false;
    auto at = [&](int r, int c) -> Complex& { return a[size_t(r) * size_t(n) + size_t(c)]; };
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r)
            if (std::abs(at(r, col)) > std::abs(at(pivot, col)))
                pivot = r;
        if (!(std::abs(at(pivot, col)) > SingularPivot * scale))
            return false;
        if (pivot != col) {
            for (int c = 0; c < n; ++c)
                std::swap(at(pivot, c), at(col, c));
            std::swap(b[size_t(pivot)], b[size_t(col)]);
        }
        for (int r = col + 1; r < n; ++r) {
            const Complex f = at(r, col) / at(col, col);
            for (int c = col; c < n; ++c)
                at(r, c) -= f * at(col, c);
            b[size_t(r)] -= f * b[size_t(col)];
        }
    }
    for (int r = n - 1; r >= 0; --r) {
        Complex sum = b[size_t(r)];
        for (int c = r + 1; c < n; ++c)
            sum -= at(r, c) * b[size_t(c)];
        b[size_t(r)] = sum / at(r, r);
    }
    return true;
}

// The angle of a ratio in degrees, in (-180, 180].
long double Degrees(Complex ratio)
{
    long double deg = std::arg(ratio) * 180.0L / std::numbers::pi_v<long double>;
    if (deg <= -180.0L)
        deg += 360.0L;
    return deg;
}

// A line's loss as a share. The line of an element that returns power
// carries that power back towards the junction: its own input power is the
// difference of the two flows, near zero or negative, and a share of it
// means nothing. Its loss is then counted against the power into the
// junction, which pays for every line's loss. Rounding can leave a lossless
// line a trace below zero, a share a trace above one: held to 0..1.
long double LossFraction(const TLineResult& line, long double junctionPower)
{
    const long double of = line.ElementReturnsPower ? junctionPower : line.InputPower;
    if (!(of > 0))
        return NaN;
    return std::clamp(line.LossPower / of, 0.0L, 1.0L);
}

TNetworkResult Failed(TOutcome outcome, long double mhz)
{
    TNetworkResult r;
    r.Outcome = outcome;
    r.MHz = mhz;
    return r;
}

} // namespace

long double PhysicalLength(const TFeedLine& line, long double f0MHz)
{
    return CutList::PhysicalLength(line.Wavelengths, f0MHz, line.Vf);
}

QString OutcomeText(TOutcome outcome)
{
    switch (outcome) {
    case TOutcome::Ok:
        return {};
    case TOutcome::BadInput:
        return QStringLiteral("Неверные данные системы питания: проверьте частоту, Z0, VF и длины линий");
    case TOutcome::ZeroDesign:
        return QStringLiteral("Заданный ток (напряжение) первого элемента равен нулю: не с чем сравнивать");
    case TOutcome::Singular:
        return QStringLiteral("Система вырождена: точка питания замкнута или разомкнута, токи не определены");
    }
    return {};
}

const char* OutcomeTextEnglish(TOutcome outcome)
{
    switch (outcome) {
    case TOutcome::Ok:
        return "";
    case TOutcome::BadInput:
        return "bad feed system: check the frequency, Z0, VF and line lengths";
    case TOutcome::ZeroDesign:
        return "the first element's design value is zero: nothing to compare with";
    case TOutcome::Singular:
        return "singular network: the junction is shorted or open, the currents are undetermined";
    }
    return "";
}

long double Swr(Complex z, long double z0)
{
    // The table's rule; a junction whose reflection has no value at all is
    // shown as totally reflecting, not as an error.
    return XMat::LineSWR(XMat::ComplexMake(z.real(), z.imag(), 0, 0), XMat::ComplexMake(z0, 0, 0, 0),
                         XMat::TUndefinedSWR::TotalReflection);
}

TNetworkResult Analyse(const TFeedSystem& s, long double mhz, const TImpedances& z)
{
    if (!ValidInput(s, mhz, z))
        return Failed(TOutcome::BadInput, mhz);
    const int n = z.Size();
    if (s.Design[0] == Complex{})
        return Failed(TOutcome::ZeroDesign, mhz);

    // Each line's cosh and sinh at mhz over its physical length at f0.
    const size_t count = static_cast<size_t>(n);
    std::vector<Complex> ch(count), sh(count);
    for (int i = 0; i < n; ++i) {
        const TFeedLine& line = s.Lines[size_t(i)];
        const Complex gl = PropagationConstant(line.Loss, mhz, line.Vf) * PhysicalLength(line, s.F0);
        ch[size_t(i)] = std::cosh(gl);
        sh[size_t(i)] = std::sinh(gl);
    }

    std::vector<Complex> a(count * count);
    std::vector<Complex> current(count, Complex{1.0L, 0.0L}); // Vj = 1 first
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            a[size_t(r) * size_t(n) + size_t(c)] = ch[size_t(r)] * z(r, c);
        a[size_t(r) * size_t(n) + size_t(r)] += s.Lines[size_t(r)].Z0 * sh[size_t(r)];
    }
    long double scale = 0;
    for (int r = 0; r < n; ++r) {
        scale = std::max(scale, s.Lines[size_t(r)].Z0);
        for (int c = 0; c < n; ++c)
            scale = std::max(scale, std::abs(z(r, c)));
    }
    if (!SolveInPlace(a, current, n, scale))
        return Failed(TOutcome::Singular, mhz);

    std::vector<Complex> voltage(count);
    for (int r = 0; r < n; ++r) {
        Complex v{};
        for (int c = 0; c < n; ++c)
            v += z(r, c) * current[size_t(c)];
        voltage[size_t(r)] = v;
    }

    // Scale so that the first element has its design value.
    const Complex first = s.VoltageMode ? voltage[0] : current[0];
    if (!(std::abs(first) > 0) || !std::isfinite(std::abs(first)))
        return Failed(TOutcome::Singular, mhz);
    const Complex k = s.Design[0] / first;
    for (int i = 0; i < n; ++i) {
        current[size_t(i)] *= k;
        voltage[size_t(i)] *= k;
    }
    const Complex vj = k;

    TNetworkResult r;
    r.MHz = mhz;
    r.JunctionVoltage = vj;
    r.Elements.resize(size_t(n));
    r.Lines.resize(size_t(n));
    Complex total{};
    for (int i = 0; i < n; ++i) {
        const Complex in =
            sh[size_t(i)] / s.Lines[size_t(i)].Z0 * voltage[size_t(i)] + ch[size_t(i)] * current[size_t(i)];
        r.Lines[size_t(i)].InputCurrent = in;
        total += in;
    }
    if (!(std::abs(total) > SingularPivot * std::abs(current[0])))
        return Failed(TOutcome::Singular, mhz);
    r.Zj = vj / total;
    r.Swr = Swr(r.Zj, FeederOhms);
    r.InputPower = std::real(vj * std::conj(total));

    const std::vector<Complex>& compared = s.VoltageMode ? voltage : current;
    long double elementPower = 0;
    for (int i = 0; i < n; ++i) {
        TElementResult& e = r.Elements[size_t(i)];
        e.Current = current[size_t(i)];
        e.Voltage = voltage[size_t(i)];
        // An element meant to carry nothing (a magnitude typed as "0.0") has
        // no error relative to its design value: NaN, shown as a dash.
        if (s.Design[size_t(i)] == Complex{}) {
            e.ErrorDb = e.ErrorDeg = NaN;
        } else {
            const Complex ratio = (compared[size_t(i)] / compared[0]) / (s.Design[size_t(i)] / s.Design[0]);
            e.ErrorDb = 20.0L * std::log10(std::abs(ratio));
            e.ErrorDeg = Degrees(ratio);
        }
        e.Power = std::real(e.Voltage * std::conj(e.Current));
        e.PowerNegative = e.Power < 0;
        e.PowerShare = e.Power / r.InputPower;
        elementPower += e.Power;

        TLineResult& line = r.Lines[size_t(i)];
        line.InputPower = std::real(vj * std::conj(line.InputCurrent));
        line.LossPower = line.InputPower - e.Power;
        line.LossDb = line.InputPower > 0 && e.Power > 0 ? 10.0L * std::log10(line.InputPower / e.Power) : NaN;
        line.ElementReturnsPower = e.PowerNegative;
        line.LossFraction = LossFraction(line, r.InputPower);
    }
    r.LinesLossShare = (r.InputPower - elementPower) / r.InputPower;
    return r;
}

std::vector<TNetworkResult> Sweep(const TFeedSystem& s, const TSweep& sweep)
{
    long double f1 = sweep.F1, f2 = sweep.F2;
    if (f1 == 0 && f2 == 0) {
        f1 = s.F0 * 0.97L;
        f2 = s.F0 * 1.03L;
    }
    std::vector<TNetworkResult> out;
    if (sweep.Points < 1 || !(f2 >= f1))
        return out;
    out.reserve(size_t(sweep.Points));
    for (int p = 0; p < sweep.Points; ++p) {
        const long double mhz = p == 0 ? f1 : p == sweep.Points - 1 ? f2 : f1 + (f2 - f1) * p / (sweep.Points - 1);
        if (sweep.ImpedancesAt)
            out.push_back(Analyse(s, mhz, sweep.ImpedancesAt(mhz)));
        else
            out.push_back(Analyse(s, mhz, s.Z));
    }
    return out;
}

} // namespace Duna::FeedSystem
