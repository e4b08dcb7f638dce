// The designs the benchmarks run on: four rows on 50-ohm lines with their
// profiles built once, so the search and the solver time the same set-up.
#pragma once

#include "search/ProfileBuilder.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace Bench {

using Duna::TComplex;
using Duna::TFeedRow;
using Duna::TProfileRow;

inline const long double kPi = std::acos(-1.0L);

inline TComplex Polar(long double modulus, long double degrees)
{
    return XMat::ComplexMake(0.0L, 0.0L, modulus, degrees * kPi / 180.0L);
}

inline TComplex Rect(long double re, long double im)
{
    return XMat::ComplexMake(re, im, 0.0L, 0.0L);
}

struct TBenchDesign {
    std::array<TFeedRow, 4> Rows;
    TComplex Z0 = Rect(50, 0);
    std::array<std::unique_ptr<TProfileRow>, 4> Profile;

    TBenchDesign(const std::array<TFeedRow, 4>& rows, bool currentMode) : Rows(rows)
    {
        for (std::size_t r = 0; r < 4; ++r) {
            Profile[r] = std::make_unique<TProfileRow>();
            Duna::Search::BuildProfileRow(Rows[r], Z0, currentMode, *Profile[r]);
        }
    }

    std::vector<const TProfileRow*> Profiles() const
    {
        return {Profile[0].get(), Profile[1].get(), Profile[2].get(), Profile[3].get()};
    }
};

} // namespace Bench
