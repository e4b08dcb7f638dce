// The main window's own state beside the document it shows, under the names
// the handlers use. One object per window, so every window (and every test)
// starts fresh. Per-row arrays are indexed 1..4; index 0 is unused.
#pragma once

#include "FeedTypes.h"
#include "RowColours.h"
#include "Ui.h"
#include "document/Document.h"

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

// The table's state is the document's session (FeedRows, LineLen, the loci,
// the profiles, the mode, the search settings, Calculated, ColouredBy...);
// the window adds what belongs to its picture and its controls.
struct TFormState {
    explicit TFormState(Document::TDocument& document) : Doc(document) {}

    // The design the window shows; the form owns it.
    Document::TDocument& Doc;
    Session::TSession& Table() { return Doc.Table(); }
    const Session::TSession& Table() const { return Doc.Table(); }

    double DiagramScale = 1.0;
    double BaseScale = 1.0;
    int32_t VectorTipX = 0;
    int32_t VectorTipY = 0;
    int32_t MouseReadX = 0;
    int32_t MouseReadY = 0;
    bool StartingUp = true;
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
};

} // namespace Duna
