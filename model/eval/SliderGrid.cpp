#include "eval/SliderGrid.h"

#include "numbers/NumberText.h"

#include <limits>

namespace Duna::Eval {

long double LengthForPosition(int position, long double lenMin, long double lenStep)
{
    return (static_cast<long double>(position) * lenStep + lenMin) / 100.0L;
}

int PositionForLength(long double length, long double lenMin, long double lenStep)
{
    return Platform::RoundHalfEvenClamped((length - lenMin / 100.0L) * 100.0L / lenStep,
                                          std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

long double LenMinOf(int lowerArrow) { return 10.0L * lowerArrow; }

long double LenStepOf(int lowerArrow, int upperArrow)
{
    return (10.0L * upperArrow - LenMinOf(lowerArrow)) / 100.0L;
}

} // namespace Duna::Eval
