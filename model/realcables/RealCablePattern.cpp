#include "realcables/RealCablePattern.h"

#include "feedsystem/LayoutCurrents.h"

namespace Duna::RealCables {

std::optional<Geometry::TFedDrive> FedDrive(const Design::TDesign& design)
{
    // Which element a row's current lands on is the feed system's rule; the
    // powers come from the same analysis.
    std::optional<FeedSystem::TLayoutDrive> drive = FeedSystem::ActualLayoutDrive(design);
    if (!drive)
        return std::nullopt;
    const FeedSystem::TNetworkResult& r = drive->Network;
    Geometry::TFedDrive fed;
    fed.Currents = std::move(drive->Currents);
    fed.JunctionPower = double(r.InputPower);
    long double elements = 0;
    for (const FeedSystem::TElementResult& e : r.Elements)
        elements += e.Power;
    fed.ElementPower = double(elements);
    return fed;
}

} // namespace Duna::RealCables
