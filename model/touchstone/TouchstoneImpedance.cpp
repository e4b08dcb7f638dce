#include "touchstone/TouchstoneImpedance.h"

#include <algorithm>
#include <cmath>

namespace Duna::Touchstone {

namespace {

QString Mhz(long double hz, char sep = '.')
{
    return QString::number(static_cast<double>(hz / 1e6L), 'g', 10).replace(QLatin1Char('.'), QLatin1Char(sep));
}

} // namespace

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
    for (const TComplexL& v : inv)
        if (!std::isfinite(v.real()) || !std::isfinite(v.imag()))
            return {};
    return inv;
}

TImpedanceOutcome ImpedanceAt(const TNetwork& net, long double hz, char sep)
{
    TImpedanceOutcome out;
    const std::vector<long double>& f = net.Frequencies;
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
    const auto N = static_cast<size_t>(n);
    // The two measured points around hz (the same one at a measured point).
    const size_t hi = static_cast<size_t>(std::lower_bound(f.begin(), f.end(), hz) - f.begin());
    std::vector<TComplexL> m = net.Matrices[hi];
    if (f[hi] != hz) {
        const size_t lo = hi - 1;
        const long double t = (hz - f[lo]) / (f[hi] - f[lo]);
        for (size_t k = 0; k < m.size(); ++k)
            m[k] = net.Matrices[lo][k] + t * (net.Matrices[hi][k] - net.Matrices[lo][k]);
    }
    auto none = [&out, hz, sep] {
        out.Problem = TImpedanceProblem::NoImpedance;
        out.English = QStringLiteral("no impedance at %1 MHz: the network is an open circuit there").arg(Mhz(hz));
        out.Russian = QStringLiteral("на %1 МГц сопротивления нет: цепь там разомкнута").arg(Mhz(hz, sep));
        out.Z.clear();
        return out;
    };
    switch (net.Parameter) {
    case TParameter::Z: out.Z = m; return out;
    case TParameter::Y: out.Z = Inverse(m, n); return out.Z.empty() ? none() : out;
    case TParameter::S: break;
    }
    const long double r = net.References.front();
    if (std::any_of(net.References.begin(), net.References.end(), [r](long double x) { return x != r; })) {
        out.Problem = TImpedanceProblem::UnequalReference;
        out.English = QStringLiteral("the ports' reference resistances differ; only an equal one is supported");
        out.Russian = QStringLiteral("опорные сопротивления портов различны; поддерживается только одинаковое");
        return out;
    }
    // Z = R (I + S)(I - S)^-1.
    std::vector<TComplexL> plus = m;
    std::vector<TComplexL> minus(N * N);
    for (size_t k = 0; k < N * N; ++k)
        minus[k] = -m[k];
    for (size_t i = 0; i < N; ++i) {
        plus[i * N + i] += 1;
        minus[i * N + i] += 1;
    }
    const std::vector<TComplexL> inv = Inverse(minus, n);
    if (inv.empty())
        return none();
    out.Z.assign(N * N, 0);
    for (size_t i = 0; i < N; ++i)
        for (size_t j = 0; j < N; ++j) {
            TComplexL sum = 0;
            for (size_t k = 0; k < N; ++k)
                sum += plus[i * N + k] * inv[k * N + j];
            out.Z[i * N + j] = r * sum;
        }
    return out;
}

} // namespace Duna::Touchstone
