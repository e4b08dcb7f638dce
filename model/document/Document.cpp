#include "document/Document.h"

#include "document/DeviationBands.h"
#include "measure/MeasuredImpedance.h"
#include "session/RowTextsOps.h"
#include "session/SessionTable.h"
#include "session/TableInputs.h"

#include <algorithm>

namespace Duna::Document {

using Design::TDesign;
using Design::TRowDesign;

void TDocument::Observe(IDocumentObserver* observer) { m_observers.push_back(observer); }

void TDocument::Unobserve(IDocumentObserver* observer)
{
    // Only marked while the observers are being called: the loop walks the
    // list by index.
    std::replace(m_observers.begin(), m_observers.end(), observer, static_cast<IDocumentObserver*>(nullptr));
    if (m_notifying == 0)
        std::erase(m_observers, nullptr);
}

template <class Call>
void TDocument::Notify(const Call& call)
{
    // An observer may make a window (which registers) or close one (which
    // leaves) while it is told.
    ++m_notifying;
    struct Done {
        TDocument& document;
        ~Done()
        {
            if (--document.m_notifying == 0)
                std::erase(document.m_observers, nullptr);
        }
    } done{*this};
    for (std::size_t k = 0; k < m_observers.size(); ++k)
        if (IDocumentObserver* o = m_observers[k])
            call(*o);
}

void TDocument::RowsEvaluated()
{
    Notify([](IDocumentObserver& o) { o.RowsEvaluated(); });
}

void TDocument::UnitChanged()
{
    Notify([](IDocumentObserver& o) { o.UnitChanged(); });
}

void TDocument::TableInputsChanged()
{
    Notify([](IDocumentObserver& o) { o.TableInputsChanged(); });
}

void TDocument::SettingsChanged()
{
    Notify([](IDocumentObserver& o) { o.SettingsChanged(); });
}

void TDocument::DesignOpened()
{
    Notify([](IDocumentObserver& o) { o.DesignOpened(); });
}

void TDocument::DriveModeToggled()
{
    Notify([](IDocumentObserver& o) { o.DriveModeToggled(); });
}

void TDocument::SetCutListSettings(const CutList::TCutListSettings& settings)
{
    m_settings.CutList = settings;
    SettingsChanged();
}

void TDocument::SetDriveSettings(const Drive::TDriveSettings& settings)
{
    m_settings.Drive = settings;
    SettingsChanged();
}

void TDocument::SetMeasurementNotes(const Design::TMeasurementNotes& notes)
{
    m_settings.Measurements = notes;
    SettingsChanged();
}

void TDocument::SetGeometrySettings(const Design::TGeometrySettings& geometry)
{
    m_settings.Geometry = geometry;
    SettingsChanged();
}

void TDocument::SetFeedSystemSettings(const Design::TFeedSystemSettings& settings)
{
    m_settings.FeedSystem = settings;
    SettingsChanged();
}

void TDocument::TypeInput(int r, TRowColumn column, const QString& text)
{
    Session::SetInputText(m_table, r, column, text);
    // A Z0 typed into its box is a change of the inputs the rows on screen
    // were not computed from.
    if (column == Z0Box)
        m_table.InputsChanged = true;
    Notify([&](IDocumentObserver& o) { o.InputTyped(r, column, text); });
}

int SavedColouringRow(const Session::TSession& s, const std::array<Platform::TColor, 8>& devColors)
{
    if (s.ColouredBy < 1 || s.ColouredBy > RowCount)
        return 0;
    // The values as the cells show them.
    std::array<double, RowCount + 1> E{}, J{};
    for (int i = 1; i <= RowCount; ++i) {
        long double e = 0, j = 0;
        if (!Platform::TryStrToFloat(s.Cells[i][EEdit].toStdString(), Platform::DecimalSeparator(), e) ||
            !Platform::TryStrToFloat(s.Cells[i][JEEdit].toStdString(), Platform::DecimalSeparator(), j))
            return 0;
        E[i] = static_cast<double>(e);
        J[i] = static_cast<double>(j);
    }
    // Every deviation is 0 or more, so the colours do not depend on the
    // ones the cell had before.
    auto colours = [&](int32_t d) {
        const TBandColours c = BandColours(d, BandWhite, devColors);
        return std::pair(c.Background, c.Font);
    };
    auto sameCell = [&](const std::array<double, RowCount + 1>& v, int i, int a) {
        const bool taking = s.Checked[i];
        return colours(taking ? Deviation(v[i], v[a]) : NotTakingPart) ==
               colours(taking ? Deviation(v[i], v[s.ColouredBy]) : NotTakingPart);
    };
    for (int a = 1; a <= RowCount; ++a) {
        if (!s.Active(a))
            continue;
        bool all = true;
        for (int i = 1; i <= RowCount && all; ++i)
            all = sameCell(E, i, a) && sameCell(J, i, a);
        if (all)
            return a;
    }
    return 0;
}

TDesign DesignOf(const TDocument& document)
{
    const Session::TSession& s = document.Table();
    const TSideSettings& side = document.Settings();
    TDesign d;
    for (int r = 1; r <= RowCount; ++r) {
        TRowDesign& row = d.Rows[r];
        const Eval::TRowInputTexts& in = s.Inputs[r];
        row.Magnitude = in.Magnitude;
        row.Phase = in.Phase;
        row.R = in.R;
        row.X = in.X;
        row.Z0 = in.Z0;
        row.Checked = s.Checked[r];
        row.MinArrow = s.MinArrow[r];
        row.MaxArrow = s.MaxArrow[r];
        row.Slider = s.Slider[r];
        row.FineCount = s.FineCount[r];
        row.LineLen = s.LineLen[r];
    }
    d.CurrentMode = s.CurrentMode;
    d.LenAsFraction = s.LenAsFraction;
    d.ToleranceItem = s.ToleranceItem;
    d.ToleranceText = document.ToleranceText();
    d.SearchWindow = s.SearchWindow;
    d.Separator = Platform::DecimalSeparator();
    d.ColouredBy = SavedColouringRow(s, document.DevColors);
    // The document's, whether their windows are open, closed or never opened.
    d.CutListSettings = side.CutList;
    d.DriveSettings = side.Drive;
    Measure::TRowImpedanceTexts typed;
    for (int r = 1; r <= RowCount; ++r)
        typed[static_cast<size_t>(r)] = {d.Rows[r].R, d.Rows[r].X};
    d.Measurements = Measure::StillMeasured(side.Measurements, typed, d.DriveSettings);
    d.Geometry = side.Geometry;
    d.FeedSystem = side.FeedSystem;
    d.WorkbenchTool = side.WorkbenchTool;
    return d;
}

Eval::TParallelTexts ParallelOf(const Session::TSession& s, char sep)
{
    std::array<Eval::TParallelInput, RowCount + 1> rows{};
    for (int i = 1; i <= RowCount; ++i)
        rows[i] = {s.Inputs[i].Magnitude, s.Checked[i], s.Cells[i][RtrEdit], s.Cells[i][XtrEdit]};
    // The magnitudes under the separator they were read with at "OK" (a
    // design's own, for the command line), the cells under the shown one.
    return Eval::ParallelImpedanceTexts(rows, s.InputSeparator, sep);
}

TSideSettings SettingsOf(const TDesign& design)
{
    return {design.CutListSettings, design.DriveSettings, design.Measurements, design.Geometry,
            design.FeedSystem, design.WorkbenchTool};
}

namespace {

// Every row at its length, as the window evaluates them once a design is
// opened, the row the colours were measured from last, the parallel
// impedance after each; a fault in the line formulas stops it there, as it
// stops the window.
void EvaluateOpened(TDocument& document, int colouredBy, char sep)
{
    Session::TSession& s = document.Table();
    auto evaluate = [&](int r) {
        if (!s.Active(r))
            return false;
        Eval::TRowTexts t;
        if (Session::EvaluateRow(s, r, sep, t))
            return true;
        s.ColouredBy = r;
        document.Parallel = ParallelOf(s, sep);
        return false;
    };
    for (int r = 1; r <= RowCount; ++r)
        if (evaluate(r))
            return;
    if (colouredBy >= 1 && colouredBy <= RowCount)
        evaluate(colouredBy);
}

} // namespace

TDocument OpenDocument(const TDesign& design)
{
    TDocument document;
    document.Table() = Session::OpenSession(design);
    // With an item chosen the box shows the item's text, whatever text the
    // file kept beside it.
    const int item = design.ToleranceItem;
    document.SetToleranceText(item >= 0 && item < int(ToleranceItemTexts().size()) ? ToleranceItemTexts()[size_t(item)]
                                                                                   : design.ToleranceText);
    if (document.Table().Calculated)
        EvaluateOpened(document, design.ColouredBy, Platform::DecimalSeparator());
    const TSideSettings side = SettingsOf(design);
    document.SetCutListSettings(side.CutList);
    document.SetDriveSettings(side.Drive);
    document.SetMeasurementNotes(side.Measurements);
    document.SetGeometrySettings(side.Geometry);
    document.SetFeedSystemSettings(side.FeedSystem);
    document.SetWorkbenchTool(side.WorkbenchTool);
    return document;
}

} // namespace Duna::Document
