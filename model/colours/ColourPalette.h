// Readable deviation colours: a default palette and the choice between black
// and white text on a colour.
#pragma once

#include "colours/ColourFile.h"

namespace Duna::Shell {

// Seven band colours, 1..7, from red for the widest deviations (band 1,
// 10-20 %) through yellow to green for the closest match (band 7). Black
// text reads on bands 1 to 6; band 7 carries white text up to 0.1 % and
// black text above, so it is a mid-tone that reads with both.
TDevColors DefaultDevColours();

// The contrast ratio of two colours as the web accessibility guidelines
// define it, from 1 (the same luminance) to 21 (black on white). Only the
// red, green and blue bytes count.
double ContrastRatio(Platform::TColor a, Platform::TColor b);

// Black or white, whichever contrasts more with the background.
Platform::TColor TextColourOn(Platform::TColor background);

} // namespace Duna::Shell
