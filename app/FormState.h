// All state of the main window, under the names the handlers use. One
// object per window, so every window (and every test) starts fresh.
// Per-row arrays are indexed 1..4; index 0 is unused.
#pragma once

#include "FeedTypes.h"
#include "Ui.h"
#include "search/SearchWindows.h"

#include <QString>

#include <array>
#include <cstdint>

namespace Platform {
class TEdit;
class TComboBox;
class TCheckBox;
class TMyTrackBar;
class TScroller;
class TLabel;
class TMImage;
} // namespace Platform

class QImage;

namespace Duna {

struct TFormState {
    std::array<TFeedRow, RowCount + 1> FeedRows{};
    std::array<TComplex, RowCount + 1> LineZ0{};
    std::array<long double, RowCount + 1> LineLen{};
    std::array<long double, RowCount + 1> LenMin{};
    std::array<long double, RowCount + 1> LenMax{};
    std::array<long double, RowCount + 1> LenStep{};
    std::array<int32_t, RowCount + 1> FineCount{};
    std::array<std::array<TComplex, LociPoints>, RowCount + 1> Loci{};
    std::array<TProfileRow, RowCount + 1> Profile{};
    double MaxRe = 0.0;
    double MaxIm = 0.0;
    double DiagramScale = 1.0;
    double BaseScale = 1.0;
    int32_t VectorTipX = 0;
    int32_t VectorTipY = 0;
    int32_t MouseReadX = 0;
    int32_t MouseReadY = 0;
    bool CurrentMode = false;
    bool LenAsFraction = false;
    bool InputsChanged = false;
    // A recalculation without "OK" has read inputs the profile table was not
    // built from; the search builds it again before it reads it.
    bool ProfileStale = false;
    bool StartingUp = true;
    int32_t CheckedCount = 0;
    int32_t SearchWindow = Eval::DefaultSearchWindow;
    bool SearchRunning = false;
    double Tolerance = 0.0;
    double ToleranceEnd = 0.0;
    std::array<Platform::TColor, 8> DevColors{}; // 1..7
    bool DecimalComma = false;
    QString ReportFileName;

    // The controls created at start-up; the window owns them.
    std::array<std::array<QWidget*, 12>, RowCount + 1> RowControls{}; // [row][column 1..11]
    std::array<Platform::TCheckBox*, RowCount + 1> RowChecks{};
    std::array<Platform::TMyTrackBar*, RowCount + 1> LenBars{};
    std::array<Platform::TScroller*, RowCount + 1> MinArrows{};
    std::array<Platform::TScroller*, RowCount + 1> MaxArrows{};
    std::array<Platform::TLabel*, 9> RangeLabels{}; // 1..8
    std::array<Platform::TLabel*, RowCount + 1> LenLabels{};
    Platform::TMImage* DiagramImage = nullptr;
    QImage* DiagramBitmap = nullptr;

    // The row the E and jE cells' colours were measured from: the active
    // row whose evaluation coloured them last (0: none yet).
    int ColouredBy = 0;
    // OK has calculated the table with row 1 active; Reset clears it. The
    // Search button is enabled by the same rule.
    bool Calculated = false;
};

// Row colours: red, blue, green, fuchsia.
Platform::TColor RowColor(int row);

} // namespace Duna
