/*
 * Maps a row number to its colour: rows 1 to 3 red, blue and green, any other row fuchsia.
 */
#include "FormState.h"

#include "Controls.h"

namespace Duna {

Platform::TColor RowColor(int row)
{
    switch (row) {
    case 1:
        return Platform::clRed;
    case 2:
        return Platform::clBlue;
    case 3:
        return Platform::clGreen;
    default:
        return Platform::clFuchsia;
    }
}

} // namespace Duna
