#include "feedsystem/LayoutCurrents.h"

#include "feedsystem/FeedSystemSetup.h"
#include "geometry/ArrayGeometry.h"

namespace Duna::FeedSystem {

std::optional<std::vector<Array::TComplexD>> ActualLayoutCurrents(const Design::TDesign& design)
{
    // Only f0 is drawn: the sweep's sources are not looked up.
    const TSystemSetup setup = SetupFromDesign(design, TSweepLookup::HeldOnly);
    if (!setup.Ok())
        return std::nullopt;
    const TNetworkResult r = Analyse(setup.System);
    if (!r.Ok())
        return std::nullopt;
    std::vector<Array::TComplexD> currents(size_t(Geometry::ElementCount(design.Geometry)));
    for (size_t k = 0; k < setup.Rows.size(); ++k) {
        const size_t element = size_t(setup.Rows[k] - 1);
        if (element < currents.size())
            currents[element] = {double(r.Elements[k].Current.real()), double(r.Elements[k].Current.imag())};
    }
    return currents;
}

} // namespace Duna::FeedSystem
