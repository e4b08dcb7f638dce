#include "realcables/RealCablePattern.h"

#include "feedsystem/FeedSystemSetup.h"
#include "feedsystem/LayoutCurrents.h"

namespace Duna::RealCables {

std::optional<Geometry::TFedDrive> FedDrive(const Design::TDesign& design)
{
    // Which element a row's current lands on is the feed system's rule; the
    // powers come from the same analysis run once more (a system of at most
    // four lines at one frequency).
    std::optional<std::vector<Array::TComplexD>> currents = FeedSystem::ActualLayoutCurrents(design);
    if (!currents)
        return std::nullopt;
    const FeedSystem::TSystemSetup setup = FeedSystem::SetupFromDesign(design, FeedSystem::TSweepLookup::HeldOnly);
    const FeedSystem::TNetworkResult r = FeedSystem::Analyse(setup.System);
    if (!r.Ok())
        return std::nullopt;
    Geometry::TFedDrive fed;
    fed.Currents = std::move(*currents);
    fed.JunctionPower = double(r.InputPower);
    long double elements = 0;
    for (const FeedSystem::TElementResult& e : r.Elements)
        elements += e.Power;
    fed.ElementPower = double(elements);
    return fed;
}

} // namespace Duna::RealCables
