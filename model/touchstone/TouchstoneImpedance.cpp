/*
 * Turns a network's measured matrices into an impedance matrix at one frequency, with bilingual
 * messages when that fails. ImpedanceAt checks the frequency against the measured range,
 * interpolates the two neighbouring matrices linearly, and converts Y by inversion or S by r (I +
 * S)(I - S)^-1. Both conversions go through MeaningfulInverse, which pairs the Gauss-Jordan
 * Inverse with the one-norm Condition and drops any inverse past MostCondition. An empty result or
 * one beyond double's range becomes a NoImpedance outcome, worded by port count.
 */
#include "touchstone/TouchstoneImpedance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Duna::Touchstone {

namespace {

// Hertz as megahertz with up to ten significant digits, the point replaced by sep: 145500000 Hz
// gives 145.5, or 145,5 with sep ','.
QString Mhz(long double hz, char sep = '.')
{
    return QString::number(static_cast<double>(hz / 1e6L), 'g', 10).replace(QLatin1Char('.'), QLatin1Char(sep));
}

// The largest column sum of magnitudes.
long double NormOne(const std::vector<TComplexL>& m, size_t n)
{
    long double most = 0;
    for (size_t c = 0; c < n; ++c) {
        long double sum = 0;
        for (size_t r = 0; r < n; ++r)
            sum += std::abs(m[r * n + c]);
        most = std::max(most, sum);
    }
    return most;
}

// Z made from I - S (or from Y) keeps about 16 - log10(condition) of a
// double's digits, and a file's values carry no more than a double's 16
// (analysers write 6 to 12): above 10^12 no printed digit of the result is
// known. A series element or a tee, whose I - S is singular, comes out of
// a file only nearly singular, and such "impedances" of 10^15 ohms are
// rounding, not a measurement.
constexpr long double MostCondition = 1e12L;

// One port means an open circuit, two a series element, more ports joined in series or at one
// point; only the Russian text uses sep.
TImpedanceOutcome NoImpedance(int ports, long double hz, char sep)
{
    TImpedanceOutcome out;
    out.Problem = TImpedanceProblem::NoImpedance;
    if (ports == 1) {
        out.English = QStringLiteral("no impedance at %1 MHz: the network is an open circuit there").arg(Mhz(hz));
        out.Russian = QStringLiteral("на %1 МГц сопротивления нет: цепь там разомкнута").arg(Mhz(hz, sep));
        return out;
    }
    const bool two = ports == 2;
    out.English = QStringLiteral("no finite impedance at %1 MHz: %2; measure each element as a one-port")
                      .arg(Mhz(hz), two ? QStringLiteral("a series element has no impedance matrix")
                                        : QStringLiteral("ports joined in series or at one point have no "
                                                         "impedance matrix"));
    out.Russian = QStringLiteral("на %1 МГц конечного сопротивления нет: %2; измерьте каждый элемент отдельно, "
                                 "одним портом")
                      .arg(Mhz(hz, sep), two ? QStringLiteral("у последовательного элемента нет матрицы "
                                                              "сопротивлений")
                                             : QStringLiteral("у портов, соединённых последовательно или в одной "
                                                              "точке, нет матрицы сопротивлений"));
    return out;
}

std::vector<TComplexL> MeaningfulInverse(const std::vector<TComplexL>& a, int n);

// Z = r (I + S)(I - S)^-1; empty when I - S has no meaningful inverse.
std::vector<TComplexL> ZOfS(const std::vector<TComplexL>& s, int n, long double r)
{
    const auto N = static_cast<size_t>(n);
    // Adding 1 on the diagonal makes plus I + S and minus I - S; only minus is inverted.
    std::vector<TComplexL> plus = s;
    std::vector<TComplexL> minus(N * N);
    for (size_t k = 0; k < N * N; ++k)
        minus[k] = -s[k];
    for (size_t i = 0; i < N; ++i) {
        plus[i * N + i] += 1;
        minus[i * N + i] += 1;
    }
    const std::vector<TComplexL> inv = MeaningfulInverse(minus, n);
    if (inv.empty())
        return {};
    std::vector<TComplexL> z(N * N, 0);
    for (size_t i = 0; i < N; ++i)
        for (size_t j = 0; j < N; ++j) {
            TComplexL sum = 0;
            for (size_t k = 0; k < N; ++k)
                sum += plus[i * N + k] * inv[k * N + j];
            z[i * N + j] = r * sum;
        }
    return z;
}

// The inverse of a (Y, or I - S) when a result made with it keeps a digit.
std::vector<TComplexL> MeaningfulInverse(const std::vector<TComplexL>& a, int n)
{
    std::vector<TComplexL> inv = Inverse(a, n);
    // Condition is infinite for an empty inverse, so a singular matrix and an ill-conditioned one
    // both end as an empty result.
    if (Condition(a, inv, n) > MostCondition)
        inv.clear();
    return inv;
}

} // namespace

// Gauss-Jordan elimination with partial pivoting: each column takes the row of largest magnitude,
// swaps it up in both m and the growing inverse, scales it to a unit pivot and clears the column
// from every other row. m is a by-value parameter, so the caller's matrix is untouched.
std::vector<TComplexL> Inverse(std::vector<TComplexL> m, int n)
{
    const auto N = static_cast<size_t>(n);
    std::vector<TComplexL> inv(N * N);
    for (size_t i = 0; i < N; ++i)
        inv[i * N + i] = 1;
    for (size_t col = 0; col < N; ++col) {
        size_t pivot = col;
        for (size_t r = col + 1; r < N; ++r)
            if (std::abs(m[r * N + col]) > std::abs(m[pivot * N + col]))
                pivot = r;
        const TComplexL p = m[pivot * N + col];
        // An exactly zero pivot means the rest of the column is zero: the matrix is singular.
        if (p == TComplexL(0))
            return {};
        if (pivot != col)
            for (size_t c = 0; c < N; ++c) {
                std::swap(m[pivot * N + c], m[col * N + c]);
                std::swap(inv[pivot * N + c], inv[col * N + c]);
            }
        for (size_t c = 0; c < N; ++c) {
            m[col * N + c] /= p;
            inv[col * N + c] /= p;
        }
        for (size_t r = 0; r < N; ++r) {
            if (r == col)
                continue;
            const TComplexL f = m[r * N + col];
            if (f == TComplexL(0))
                continue;
            for (size_t c = 0; c < N; ++c) {
                m[r * N + c] -= f * m[col * N + c];
                inv[r * N + c] -= f * inv[col * N + c];
            }
        }
    }
    // Overflow or NaN during elimination also gives an empty result, so callers test only for
    // emptiness.
    for (const TComplexL& v : inv)
        if (!std::isfinite(v.real()) || !std::isfinite(v.imag()))
            return {};
    return inv;
}

long double Condition(const std::vector<TComplexL>& m, const std::vector<TComplexL>& inverse, int n)
{
    if (inverse.empty())
        return std::numeric_limits<long double>::infinity();
    // The one-norm condition number, at least 1 for a true inverse: diag(1, 2) gives 2 * 1 = 2.
    return NormOne(m, static_cast<size_t>(n)) * NormOne(inverse, static_cast<size_t>(n));
}

TImpedanceOutcome ImpedanceAt(const TNetwork& net, long double hz, char sep)
{
    TImpedanceOutcome out;
    const std::vector<long double>& f = net.Frequencies;
    // The negated test also sends a NaN hz out of range; an empty network leaves the range text
    // empty.
    if (f.empty() || !(hz >= f.front() && hz <= f.back())) {
        out.Problem = TImpedanceProblem::OutOfRange;
        const QString range = f.empty() ? QString() : QStringLiteral("%1 to %2").arg(Mhz(f.front()), Mhz(f.back()));
        const QString rangeRu =
            f.empty() ? QString() : QStringLiteral("от %1 до %2").arg(Mhz(f.front(), sep), Mhz(f.back(), sep));
        out.English = QStringLiteral("%1 MHz is outside the measured range, %2 MHz").arg(Mhz(hz), range);
        out.Russian = QStringLiteral("%1 МГц вне измеренного диапазона, %2 МГц").arg(Mhz(hz, sep), rangeRu);
        return out;
    }
    const int n = net.Ports;
    // The two measured points around hz (the same one at a measured point).
    const size_t hi = static_cast<size_t>(std::lower_bound(f.begin(), f.end(), hz) - f.begin());
    std::vector<TComplexL> m = net.Matrices[hi];
    if (f[hi] != hz) {
        const size_t lo = hi - 1;
        // t runs from 0 at f[lo] to 1 at f[hi]: between 100 and 200 MHz, 150 MHz gives t = 0.5,
        // the entrywise mean of the two matrices.
        const long double t = (hz - f[lo]) / (f[hi] - f[lo]);
        for (size_t k = 0; k < m.size(); ++k)
            m[k] = net.Matrices[lo][k] + t * (net.Matrices[hi][k] - net.Matrices[lo][k]);
    }
    switch (net.Parameter) {
    // An interpolated Z matrix is the answer as it stands and returns before the checks below.
    case TParameter::Z: out.Z = m; return out;
    case TParameter::Y: out.Z = MeaningfulInverse(m, n); break;
    case TParameter::S: {
        // The conversion takes one scalar reference resistance, so ports with differing references
        // are refused rather than converted.
        const long double r = net.References.front();
        if (std::any_of(net.References.begin(), net.References.end(), [r](long double x) { return x != r; })) {
            out.Problem = TImpedanceProblem::UnequalReference;
            out.English = QStringLiteral("the ports' reference resistances differ; only an equal one is supported");
            out.Russian = QStringLiteral("опорные сопротивления портов различны; поддерживается только одинаковое");
            return out;
        }
        out.Z = ZOfS(m, n, r);
        break;
    }
    }
    // Values next to an open circuit can still pass double's range.
    for (const TComplexL& z : out.Z)
        if (!std::isfinite(static_cast<double>(z.real())) || !std::isfinite(static_cast<double>(z.imag())))
            out.Z.clear();
    return out.Z.empty() ? NoImpedance(n, hz, sep) : out;
}

} // namespace Duna::Touchstone
