#include "feedsystem/LMatch.h"

#include "feedsystem/FeedNetwork.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Duna::FeedSystem {

QString MatchOutcomeText(TMatchOutcome outcome)
{
    return outcome == TMatchOutcome::Ok
               ? QString()
               : QStringLiteral("Активная часть сопротивления в точке питания не больше нуля: согласовать нельзя");
}

const char* MatchOutcomeTextEnglish(TMatchOutcome outcome)
{
    return outcome == TMatchOutcome::Ok ? "" : "the junction's resistance is not positive: no matching network";
}

TReactance PartFor(long double x, long double mhz)
{
    TReactance r;
    r.X = x;
    const long double omega = 2.0L * std::numbers::pi_v<long double> * mhz; // rad/µs
    if (x == 0 || !std::isfinite(x)) {
        r.Absent = true;
        return r;
    }
    r.Inductor = x > 0;
    // X = omega L with L in µH; X = -1 / (omega C) with C in pF and omega
    // in rad/µs gives 1e6 / (omega |X|).
    r.Value = r.Inductor ? x / omega : 1e6L / (omega * -x);
    return r;
}

TLMatch MatchToFeeder(Complex zj, long double f0MHz)
{
    TLMatch m;
    const long double r = zj.real(), x = zj.imag();
    if (!(r > 0)) {
        m.Outcome = TMatchOutcome::NoResistance;
        return m;
    }
    m.Swr = Swr(zj, FeederZ0);
    const long double inf = std::numeric_limits<long double>::infinity();
    if (r < FeederZ0) {
        // Series first brings Zj to r +- j r q, whose admittance has the
        // feeder's conductance; the shunt cancels the rest.
        m.SeriesAtJunction = true;
        const long double q = std::sqrt(FeederZ0 / r - 1.0L);
        for (int s = 0; s < 2; ++s) {
            const long double sign = s == 0 ? 1.0L : -1.0L;
            m.Solutions[size_t(s)].Series = PartFor(sign * r * q - x, f0MHz);
            m.Solutions[size_t(s)].Shunt = PartFor(-sign * FeederZ0 / q, f0MHz);
        }
        return m;
    }
    // Shunt first brings the admittance to g +- j b' whose resistance is the
    // feeder's; the series element cancels the rest. g <= 1/r <= 1/50 here.
    const Complex y = 1.0L / zj;
    const long double g = y.real(), b = y.imag();
    // At Re Zj = 50 the root is of a difference of equal numbers; what is
    // left of it is rounding, and a match needs no shunt there.
    long double b1Squared = g / FeederZ0 - g * g;
    if (b1Squared < 1e-15L * g * g)
        b1Squared = 0;
    const long double b1 = std::sqrt(b1Squared);
    for (int s = 0; s < 2; ++s) {
        const long double sign = s == 0 ? 1.0L : -1.0L;
        const long double bShunt = sign * b1 - b;
        m.Solutions[size_t(s)].Shunt = PartFor(bShunt == 0 ? inf : -1.0L / bShunt, f0MHz);
        m.Solutions[size_t(s)].Series = PartFor(sign * b1 * FeederZ0 / g, f0MHz);
    }
    return m;
}

} // namespace Duna::FeedSystem
