// The classic two-element 90-degree array of the help file, the design many
// tests start from: drive impedances 21 - j20 and 51 + j20 ohm, currents
// 1 at 0 and at -90 degrees, 50-ohm lines, driven by current. Its second
// best solution is the published recipe (about 84 and 155 degrees).
#pragma once

#include <initializer_list>
#include <string>

namespace ClassicDesign {

// A row as the user types it, and the same row as numbers.
struct Row {
    const char* Magnitude;
    const char* Phase;
    const char* R;
    const char* X;
    const char* Z0;
    long double magnitude, degrees, r, x, z0;
};

inline constexpr Row kRows[2] = {
    {"1", "0", "21", "-20", "50", 1.0L, 0.0L, 21.0L, -20.0L, 50.0L},
    {"1", "-90", "51", "20", "50", 1.0L, -90.0L, 51.0L, 20.0L, 50.0L},
};

inline constexpr bool kCurrentMode = true;

// The recipe's slider positions (wavelength x 10000) of rows 1 and 2.
inline constexpr int kRecipe[2] = {2239, 4293};

// The rows as orvet-duna-cli's --row options, fields joined by `sep`
// ("--row 1:1,0,21,-20,50 --row 2:..."); without the line impedance when
// `withZ0` is false.
inline std::string RowOptions(char sep = ',', bool withZ0 = true)
{
    std::string out;
    for (int i = 0; i < 2; ++i) {
        const Row& r = kRows[i];
        if (i > 0)
            out += ' ';
        out += "--row " + std::to_string(i + 1) + ':';
        for (const char* field : {r.Magnitude, r.Phase, r.R, r.X})
            (out += field) += sep;
        if (withZ0)
            out += r.Z0;
        else
            out.pop_back();
    }
    return out;
}

} // namespace ClassicDesign
