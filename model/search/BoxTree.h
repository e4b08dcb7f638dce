// The tree of bounding boxes the fast search and the fast solver stand on:
// boxes over a row's values in double precision, LeafSize values to a leaf,
// each level above merging pairs, so that a query dismisses or takes whole
// stretches of positions at once. The margin arguments of both need every
// value in the normal double range; SafeEntry tells which values are.
#pragma once

#include "FeedTypes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Duna::Search {

inline constexpr double SmallestSafe = 1e-200;
inline constexpr double LargestSafe = 1e200;

inline bool SafeValue(long double v)
{
    const long double a = std::fabs(v);
    return a == 0.0L || (a >= SmallestSafe && a <= LargestSafe);
}

inline bool SafeEntry(const TComplex& c)
{
    return SafeValue(c.Re) && SafeValue(c.Im) && SafeValue(c.Modulus);
}

struct TBox {
    double LoRe, HiRe, LoIm, HiIm;
};

inline TBox Merge(const TBox& a, const TBox& b)
{
    return {std::min(a.LoRe, b.LoRe), std::max(a.HiRe, b.HiRe), std::min(a.LoIm, b.LoIm),
            std::max(a.HiIm, b.HiIm)};
}

inline constexpr int LeafSize = 8;

// The levels of boxes over n points, leaves first, root last; boxOf(j) is
// the box of point j alone.
template <class BoxOf>
std::vector<std::vector<TBox>> BuildBoxLevels(int n, BoxOf boxOf)
{
    std::vector<std::vector<TBox>> levels;
    std::vector<TBox> level((n + LeafSize - 1) / LeafSize);
    for (std::size_t b = 0; b < level.size(); ++b) {
        const int first = static_cast<int>(b) * LeafSize;
        const int last = std::min(first + LeafSize, n);
        TBox box = boxOf(first);
        for (int j = first + 1; j < last; ++j)
            box = Merge(box, boxOf(j));
        level[b] = box;
    }
    levels.push_back(std::move(level));
    while (levels.back().size() > 1) {
        const std::vector<TBox>& below = levels.back();
        std::vector<TBox> up((below.size() + 1) / 2);
        for (std::size_t b = 0; b < up.size(); ++b)
            up[b] = 2 * b + 1 < below.size() ? Merge(below[2 * b], below[2 * b + 1]) : below[2 * b];
        levels.push_back(std::move(up));
    }
    return levels;
}

} // namespace Duna::Search
