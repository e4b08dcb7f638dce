/*
 * Shows the cut list for the form's checked rows, worked out from the form's table and from the
 * cut-list settings kept in the form's document. Edits flow one way: a change in any control goes
 * to InputsEdited, which reads all the controls into settings through Inputs and stores them in
 * the form only when they differ; then Refresh recomputes the list, and ShowList paints the field
 * tints, the hints, the buttons and the table. The window observes the form's document from its
 * constructor to its destructor. Row evaluations only refresh the list, while an opened design or
 * changed settings reload the controls through SetSettings. Per-row arrays are indexed from 1 to
 * RowCount.
 */
#include "cutlist/CutListWindow.h"

#include "geometry/Reach.h"

#include "DunamainXP.h"

#include "Application.h"
#include "numbers/NumberText.h"
#include "SideWindow.h"
#include "TableExport.h"
#include "Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Duna {

using namespace CutList;

namespace {

// The dynamic property set on each field: true while that field's hint is non-empty, false once it
// is cleared.
const char* const InvalidProperty = "invalid";

// A bad field is tinted and carries its hint; a good one is plain again.
void MarkField(QLineEdit* edit, const QString& hint)
{
    const bool bad = !hint.isEmpty();
    edit->setProperty(InvalidProperty, bad);
    edit->setStyleSheet(bad ? QStringLiteral("QLineEdit { background-color: #ffd6d6; }") : QString());
    edit->setToolTip(hint);
}

} // namespace

// CreateControls runs first because MakeSideWindow is handed Table and SetSettings fills the
// controls it creates. Observe comes last, so no notification reaches a half-built window.
CutListWindow::CutListWindow(TForm1* form) : QWidget(form, Qt::Window), m_form(form)
{
    setObjectName(QStringLiteral("CutListWindow"));
    setWindowTitle(QStringLiteral("Длины отрезков"));
    CreateControls();
    Platform::MakeSideWindow(this, Table);
    // The settings are the form's: those of an earlier window of this form,
    // of a design, or the defaults.
    SetSettings(form->SideSettings().CutList);

    // Follow the table for as long as this window lives.
    form->Observe(this);
}

CutListWindow::~CutListWindow()
{
    // Unobserve comes before anything else, so the document never calls back into a window being
    // destroyed.
    m_form->Unobserve(this);
    // Without this window the list of solutions has no metres.
    m_form->SideWindowsChanged();
}

// A new evaluation of the rows changes lengths and checks but not the settings, so the controls
// are left alone.
void CutListWindow::RowsEvaluated() { Refresh(); }

// A newly opened design brings its own settings, which replace whatever the controls show.
void CutListWindow::DesignOpened() { SetSettings(m_form->SideSettings().CutList); }

void CutListWindow::SettingsChanged()
{
    // Comparing first keeps a notification from rewriting controls that already hold these values,
    // including m_typedVf; when they match, only the list is recomputed.
    if (!(Inputs() == m_form->SideSettings().CutList))
        SetSettings(m_form->SideSettings().CutList);
    else
        Refresh(); // the layout's minimums may have moved
}

void CutListWindow::CreateControls()
{
    auto* top = new QVBoxLayout(this);

    auto* general = new QHBoxLayout;
    general->addWidget(new QLabel(QStringLiteral("Частота, МГц:"), this));
    FrequencyEdit = new QLineEdit(this);
    FrequencyEdit->setObjectName(QStringLiteral("FrequencyEdit"));
    FrequencyEdit->setMaximumWidth(90);
    general->addWidget(FrequencyEdit);
    WavelengthLabel = new QLabel(this);
    // Room for the usual wavelengths from the start, so that neither a bad
    // frequency (no text) nor a good one moves the fields beside it.
    WavelengthLabel->setMinimumWidth(WavelengthLabel->fontMetrics().horizontalAdvance(QStringLiteral("λ = 9999.999 м")));
    general->addWidget(WavelengthLabel);
    general->addSpacing(16);
    general->addWidget(new QLabel(QStringLiteral("Припуск на разъем, мм (на каждый конец):"), this));
    AllowanceEdit = new QLineEdit(this);
    AllowanceEdit->setObjectName(QStringLiteral("AllowanceEdit"));
    AllowanceEdit->setMaximumWidth(60);
    general->addWidget(AllowanceEdit);
    general->addStretch();
    top->addLayout(general);

    auto* rows = new QGridLayout;
    rows->addWidget(new QLabel(QStringLiteral("Кабель"), this), 0, 1);
    rows->addWidget(new QLabel(QStringLiteral("VF"), this), 0, 2);
    rows->addWidget(new QLabel(QStringLiteral("Мин. длина, м"), this), 0, 3);
    for (int r = 1; r <= RowCount; ++r) {
        auto* label = new QLabel(QStringLiteral("Строка %1").arg(r), this);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Platform::ToQColor(RowColor(r)));
        label->setPalette(p);
        rows->addWidget(label, r, 0);
        // Each row's box lists the same cables in the same order, so an index means the same cable
        // in every row.
        CableBoxes[r] = new QComboBox(this);
        // The list shows the impedance; the settings keep the index, design
        // files the name.
        for (const TCable& cable : Cables())
            CableBoxes[r]->addItem(CableLabel(cable));
        rows->addWidget(CableBoxes[r], r, 1);
        VfEdits[r] = new QLineEdit(this);
        VfEdits[r]->setMaximumWidth(60);
        rows->addWidget(VfEdits[r], r, 2);
        MinimumEdits[r] = new QLineEdit(this);
        MinimumEdits[r]->setMaximumWidth(80);
        MinimumEdits[r]->setPlaceholderText(QStringLiteral("нет"));
        rows->addWidget(MinimumEdits[r], r, 3);
        Z0Buttons[r] = new QPushButton(QStringLiteral("Z0 в таблицу"), this);
        // Shown only for a row whose Z0 is not the cable's; its place is
        // kept so the grid does not move.
        QSizePolicy keep = Z0Buttons[r]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        Z0Buttons[r]->setSizePolicy(keep);
        Z0Buttons[r]->hide();
        rows->addWidget(Z0Buttons[r], r, 4);
        // r is captured by value, so each button, box and edit acts on its own row.
        connect(Z0Buttons[r], &QPushButton::clicked, this, Platform::Guarded([this, r] { Z0ToTable(r); }));

        connect(CableBoxes[r], &QComboBox::activated, this, Platform::Guarded([this, r] { CableChanged(r); }));
        connect(VfEdits[r], &QLineEdit::textEdited, this, Platform::Guarded([this, r] {
                    // The typed factor is kept apart from the edit, because ShowVfEdit overwrites
                    // the edit with a listed cable's nominal factor; switching back to «другой»
                    // brings the typed text back.
                    m_typedVf[r] = VfEdits[r]->text();
                    InputsEdited();
                }));
        connect(MinimumEdits[r], &QLineEdit::textEdited, this, Platform::Guarded([this] { InputsEdited(); }));
    }
    rows->setColumnStretch(5, 1);
    top->addLayout(rows);

    HalfWaveBox = new QCheckBox(QStringLiteral("+λ/2 ко всем"), this);
    top->addWidget(HalfWaveBox, 0, Qt::AlignLeft);

    // The column count comes from the headings, so the table and CellTexts must agree on it.
    Table = new QTableWidget(0, int(ColumnHeadings().size()), this);
    Table->setHorizontalHeaderLabels(ColumnHeadings());
    AttachTableExport(Table, QStringLiteral("отрезки.csv"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->setVisible(false);
    // Fitted to their contents, the note taking what is left.
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Only the last column stretches; the export attached above copies the texts whatever the
    // widths.
    Table->horizontalHeader()->setSectionResizeMode(Table->columnCount() - 1, QHeaderView::Stretch);
    Table->setMinimumHeight(150);
    top->addWidget(Table, 1);

    HintLabel = new QLabel(this);
    HintLabel->setWordWrap(true);
    top->addWidget(HintLabel);

    NoteLabel = new QLabel(
        QStringLiteral("Целая длина волны, добавленная к одной линии, ничего не меняет в точке соединения: "
                       "напряжение на входе линии остается тем же. Так линия дотягивается до далекого элемента "
                       "(колонка «+λ»). Половина длины волны, добавленная ко всем линиям сразу, поворачивает все "
                       "напряжения на 180°, и они остаются равными друг другу. «+λ/2 ко всем» меняет только "
                       "длины в этой таблице; движки главного окна остаются на месте."),
        this);
    NoteLabel->setWordWrap(true);
    top->addWidget(NoteLabel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    CopyButton = new QPushButton(QStringLiteral("Копировать"), this);
    SaveButton = new QPushButton(QStringLiteral("Сохранить…"), this);
    CloseButton = Platform::NewCloseButton(this);
    buttons->addWidget(CopyButton);
    buttons->addWidget(SaveButton);
    buttons->addWidget(CloseButton);
    top->addLayout(buttons);

    connect(FrequencyEdit, &QLineEdit::textEdited, this, Platform::Guarded([this] { InputsEdited(); }));
    connect(AllowanceEdit, &QLineEdit::textEdited, this, Platform::Guarded([this] { InputsEdited(); }));
    connect(HalfWaveBox, &QCheckBox::clicked, this, Platform::Guarded([this] { InputsEdited(); }));
    connect(CopyButton, &QPushButton::clicked, this, Platform::Guarded([this] { CopyClick(); }));
    connect(SaveButton, &QPushButton::clicked, this, Platform::Guarded([this] { SaveClick(); }));

    resize(860, 520);
}

TCutListSettings CutListWindow::Settings() const { return m_form->SideSettings().CutList; }

// Vf is taken from m_typedVf, not from the edit, so a listed cable's displayed nominal factor
// never enters the settings.
TCutListSettings CutListWindow::Inputs() const
{
    TCutListSettings s;
    s.Frequency = FrequencyEdit->text();
    s.Allowance = AllowanceEdit->text();
    s.HalfWaveToAll = HalfWaveBox->isChecked();
    for (int r = 1; r <= RowCount; ++r) {
        s.Rows[r].Cable = CableBoxes[r]->currentIndex();
        s.Rows[r].Vf = m_typedVf[r];
        s.Rows[r].MinimumLength = MinimumEdits[r]->text();
    }
    return s;
}

void CutListWindow::SetSettings(const TCutListSettings& settings)
{
    FrequencyEdit->setText(settings.Frequency);
    AllowanceEdit->setText(settings.Allowance);
    HalfWaveBox->setChecked(settings.HalfWaveToAll);
    for (int r = 1; r <= RowCount; ++r) {
        const int cable = settings.Rows[r].Cable;
        // An index outside the list becomes the first cable; for example, index 7 with five cables
        // shows cable 0.
        CableBoxes[r]->setCurrentIndex(cable >= 0 && cable < CableBoxes[r]->count() ? cable : 0);
        m_typedVf[r] = settings.Rows[r].Vf;
        MinimumEdits[r]->setText(settings.Rows[r].MinimumLength);
        ShowVfEdit(r);
    }
    // As the controls hold them (a cable beyond the list is the first).
    InputsEdited();
}

void CutListWindow::InputsEdited()
{
    const TCutListSettings inputs = Inputs();
    // Storing only on a difference keeps an edit that changes nothing from reaching the form's
    // document.
    if (!(inputs == m_form->SideSettings().CutList))
        m_form->SetCutListSettings(inputs);
    Refresh();
}

void CutListWindow::CableChanged(int row)
{
    ShowVfEdit(row);
    InputsEdited();
}

// A listed cable shows its nominal factor, read-only; "другой" shows the
// factor the user typed for it.
void CutListWindow::ShowVfEdit(int row)
{
    const int cable = CableBoxes[row]->currentIndex();
    // Only «другой» makes the edit editable; for any listed cable it is disabled as well as
    // read-only.
    const bool other = cable == OtherCable();
    VfEdits[row]->setReadOnly(!other);
    VfEdits[row]->setEnabled(other);
    VfEdits[row]->setText(other ? m_typedVf[row]
                                : ShortNumberText(Cables()[cable].Vf, 2, Platform::DecimalSeparator()));
}

void CutListWindow::Refresh()
{
    // Read through the const overload of State, so a refresh only reads the form's table.
    const TFormState& s = std::as_const(*m_form).State();
    TLineStates lines{};
    for (int r = 1; r <= RowCount; ++r)
        lines[r] = {s.Table().Checked[r], s.Table().LineLen[r], s.Table().LineZ0[r].Re};
    const char sep = Platform::DecimalSeparator();
    const auto& side = m_form->SideSettings();
    // The layout's minimum lengths depend on the geometry settings and the cut-list frequency, so
    // they are recomputed on every refresh.
    m_geometric = Geometry::ReachOf(side.Geometry, side.CutList.Frequency, sep).Minimums;
    // Settings() reads the form's copy, not the controls; after InputsEdited the two are equal.
    m_list = MakeCutList(Settings(), lines, sep, m_geometric);
    ShowList();
}

void CutListWindow::ShowList()
{
    MarkField(FrequencyEdit, m_list.FrequencyHint);
    MarkField(AllowanceEdit, m_list.AllowanceHint);
    for (int r = 1; r <= RowCount; ++r) {
        MarkField(VfEdits[r], m_list.VfHint[r]);
        MarkField(MinimumEdits[r], m_list.MinimumHint[r]);
        // The layout's minimum stands in the empty cell without becoming
        // typed text: typing a minimum overrides it.
        // Without a layout the empty cell says there is no minimum, as always.
        QString geometric = GeometricMinimumText(m_geometric[r], Platform::DecimalSeparator());
        if (geometric.isEmpty())
            geometric = QStringLiteral("нет");
        MinimumEdits[r]->setPlaceholderText(geometric);
        // Wide enough to read it whole; it stays so rather than jumping.
        const int room = MinimumEdits[r]->fontMetrics().horizontalAdvance(geometric) + 16;
        // The minimum width only ever grows, so the field never shrinks back while the window is
        // open.
        MinimumEdits[r]->setMinimumWidth(std::max(MinimumEdits[r]->minimumWidth(), room));
    }
    const QString wavelength =
        m_list.FrequencyHint.isEmpty() ? QStringLiteral("λ = %1 м").arg(m_list.WavelengthText) : QString();
    WavelengthLabel->setText(wavelength);
    // A longer text than the room kept (a very low frequency) widens it for
    // good rather than once.
    WavelengthLabel->setMinimumWidth(
        std::max(WavelengthLabel->minimumWidth(), WavelengthLabel->fontMetrics().horizontalAdvance(wavelength)));

    // Rows that have no line in the list, such as unchecked rows, stay false, so their buttons are
    // hidden.
    std::array<bool, RowCount + 1> differs{};
    for (const TCutLine& line : m_list.Lines)
        differs[line.Row] = line.Z0Differs;
    for (int r = 1; r <= RowCount; ++r) {
        // The index is valid here because SetSettings clamps it and the boxes offer only listed
        // cables.
        const TCable& cable = Cables()[size_t(CableBoxes[r]->currentIndex())];
        Z0Buttons[r]->setVisible(differs[r]);
        Z0Buttons[r]->setToolTip(
            QStringLiteral("Записать %1 Ом в Z0 строки %2 главного окна; затем нажмите OK.")
                .arg(ShortNumberText(cable.Z0, 2, Platform::DecimalSeparator()))
                .arg(r));
    }

    Table->setRowCount(int(m_list.Lines.size()));
    for (int i = 0; i < int(m_list.Lines.size()); ++i) {
        const TCutLine& line = m_list.Lines[size_t(i)];
        const QStringList cells = CellTexts(line);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // The second and the last column are left-aligned and the rest right-aligned; the
            // first column takes the row's colour.
            if (c != 1 && c + 1 != cells.size())
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0)
                item->setForeground(Platform::ToQColor(RowColor(line.Row)));
            Table->setItem(i, c, item);
        }
    }

    const QStringList hints = m_list.Hints();
    QPalette p = HintLabel->palette();
    // Hints turn the label dark red; with no hints it goes back to black.
    p.setColor(QPalette::WindowText, hints.isEmpty() ? Qt::black : QColor(192, 0, 0));
    HintLabel->setPalette(p);
    // Hints come before the no-rows text, so a bad field is reported even when no row is checked.
    if (!hints.isEmpty())
        HintLabel->setText(hints.join(QStringLiteral("; ")));
    else if (m_list.Lines.empty())
        HintLabel->setText(QStringLiteral("Нет отмеченных строк: нажмите OK в главном окне."));
    else
        HintLabel->clear();

    // Copy and save are enabled together on the same test that CopyClick and SaveClick check
    // again.
    CopyButton->setEnabled(m_list.Exportable());
    SaveButton->setEnabled(m_list.Exportable());
}

void CutListWindow::Z0ToTable(int row)
{
    const TCable& cable = Cables()[size_t(CableBoxes[row]->currentIndex())];
    // A cable without a positive Z0 writes nothing into the table.
    if (cable.Z0 <= 0)
        return;
    // The Z0 goes in as typed text, with the platform's decimal separator, so it is read exactly
    // like the user's own typing.
    TypeZ0(*m_form, row, ShortNumberText(cable.Z0, 2, Platform::DecimalSeparator()));
}

void TypeZ0(TForm1& form, int row, const QString& text)
{
    // Goes through the form's TypeInputText, so the document holds the text as a typed input; as
    // the button's tooltip says, the user still presses OK.
    form.TypeInputText(row, Z0Box, text);
}

void CutListWindow::CopyClick()
{
    if (m_list.Exportable())
        Platform::Ui().SetClipboardText(ExportText(m_list));
}

void CutListWindow::SaveClick()
{
    if (!m_list.Exportable())
        return;
    const auto name = Platform::Ui().SaveFileNameAs(this, QStringLiteral("отрезки.txt"),
                                                    QStringLiteral("Текст (*.txt);;CSV (*.csv)"),
                                                    QStringLiteral("txt"));
    if (!name)
        return;
    // A name ending in ".csv", in any letter case, gets CSV; any other name gets plain text.
    const bool csv = name->endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    // Both forms are written as UTF-8.
    const QByteArray bytes = (csv ? ExportCsv(m_list) : ExportText(m_list)).toUtf8();
    // Written whole or not at all: an old file of that name stays as it was
    // when the write fails.
    QSaveFile file(*name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Platform::ShowMessage(QStringLiteral("Не удалось записать файл %1").arg(*name));
}

// Returns the open window if there is one and never creates one.
CutListWindow* FindCutListWindow(const TForm1& form) { return form.OpenedCutListWindow(); }

// Creates the window on first use; later calls return the same one.
CutListWindow* CutListWindowOf(TForm1& form) { return form.CutListWindowMade(); }

} // namespace Duna
