// The L-network that matches the junction to a 50-ohm feeder at f0: a
// series reactance and a shunt one. With Re Zj below 50 ohms the series
// element sits at the junction and the shunt across the feeder; otherwise
// the shunt sits across the junction and the series element on the
// feeder's side. Either way there are two solutions, the two signs of the
// reactance the first element adds; the builder picks by the parts at hand.
#pragma once

#include "feedsystem/CableLoss.h"

#include <array>

namespace Duna::FeedSystem {

inline constexpr long double FeederZ0 = 50.0L;

// One reactance of the network and the part that makes it at f0.
struct TReactance {
    // Ohms; for the shunt element infinite (Absent) when none is needed, for
    // the series element 0.
    long double X = 0;
    bool Absent = false;
    bool Inductor = false;
    long double Value = 0; // µH for an inductor, pF for a capacitor
};

struct TLSolution {
    TReactance Series;
    TReactance Shunt;
};

enum class TMatchOutcome { Ok, NoResistance };
QString MatchOutcomeText(TMatchOutcome outcome);
const char* MatchOutcomeTextEnglish(TMatchOutcome outcome);

struct TLMatch {
    TMatchOutcome Outcome = TMatchOutcome::Ok;
    long double Swr = 0;              // of Zj on the feeder, before matching
    bool SeriesAtJunction = false;    // Re Zj < 50
    std::array<TLSolution, 2> Solutions{};
    bool Ok() const { return Outcome == TMatchOutcome::Ok; }
};

// Re Zj <= 0 gives NoResistance and no network.
TLMatch MatchToFeeder(Complex zj, long double f0MHz);

// The part for a reactance at mhz: an inductor for X > 0, a capacitor for
// X < 0, Absent for 0.
TReactance PartFor(long double x, long double mhz);

} // namespace Duna::FeedSystem
