/*
 * Shows a measured Touchstone network at an operating frequency the user types, then writes its
 * values either into one row's R and X or into the drive settings' impedance matrix. The
 * constructor builds the labels, a plot for a one-port file and, for the matrix target only, one
 * port box per row; every edit of the frequency or a port box re-runs Refresh. Refresh recomputes
 * m_measured and enables "Вставить" only when it succeeds, and Insert calls Refresh again before
 * writing, so it never acts on an older result. ImportMeasured picks and reads the file, refuses a
 * multi-port file for a row, and opens the dialog.
 */
#include "measure/MeasureDialog.h"

#include "DunamainXP.h"
#include "Application.h"
#include "SideWindow.h"
#include "Ui.h"
#include "measure/MeasurePlot.h"
#include "numbers/NumberText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Duna::Measure {

namespace {

char Sep() { return Platform::DecimalSeparator(); }

QString Mhz(long double hz) { return OhmsText(hz / 1e6L, Sep()); }

// "46,154 − j19,231 Ом"
QString ZText(Touchstone::TComplexL z)
{
    // A negative reactance whose text already reads "0" is shown as "+ j0", not "− j0".
    const bool minus = z.imag() < 0 && OhmsText(z.imag(), Sep()) != QStringLiteral("0");
    return OhmsText(z.real(), Sep()) + (minus ? QStringLiteral(" − j") : QStringLiteral(" + j")) +
           OhmsText(minus ? -z.imag() : z.imag(), Sep()) + QStringLiteral(" Ом");
}

} // namespace

TMeasureDialog::TMeasureDialog(TForm1& form, QWidget* parent, TImportTarget target, QString path,
                               Touchstone::TNetwork network)
    : QDialog(parent), m_form(form), m_target(target), m_path(std::move(path)), m_network(std::move(network))
{
    // Qt deletes the dialog once it closes, so the pointer ImportMeasured returns is valid only
    // while it is open.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(target.Row ? QStringLiteral("Из файла измерений: строка %1").arg(target.Row)
                              : QStringLiteral("Из файла измерений: сопротивления элементов"));
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    auto* form_ = new QFormLayout;
    auto* file = new QLabel(QFileInfo(m_path).fileName());
    file->setToolTip(m_path);
    form_->addRow(QStringLiteral("Файл:"), file);
    // front and back are read unchecked, so the network must hold at least one frequency.
    const auto& f = m_network.Frequencies;
    RangeLabel = new QLabel(QStringLiteral("%1 – %2 МГц, точек: %3, портов: %4")
                                .arg(Mhz(f.front()), Mhz(f.back()))
                                .arg(f.size())
                                .arg(m_network.Ports));
    form_->addRow(QStringLiteral("Измерено:"), RangeLabel);
    FrequencyEdit = new QLineEdit(form.SideSettings().CutList.Frequency);
    FrequencyEdit->setFixedWidth(80);
    form_->addRow(QStringLiteral("Рабочая частота, МГц:"), FrequencyEdit);
    ImpedanceLabel = new QLabel;
    ImpedanceLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ImpedanceLabel->setWordWrap(true);
    ImpedanceLabel->setMinimumWidth(300);
    form_->addRow(QStringLiteral("Z:"), ImpedanceLabel);
    top->addLayout(form_);

    // Plot stays null for files of more ports; Refresh checks it before setting the mark.
    if (m_network.Ports == 1) {
        Plot = new TMeasurePlot;
        std::vector<TPlotPoint> points;
        for (size_t k = 0; k < f.size(); ++k) {
            // Frequencies whose impedance fails are skipped, so the curve joins the neighbouring
            // points; Z[0] is the one-port's only entry.
            const Touchstone::TImpedanceOutcome z = Touchstone::ImpedanceAt(m_network, f[k]);
            if (z.Ok())
                points.push_back({static_cast<double>(f[k] / 1e6L), static_cast<double>(z.Z[0].real()),
                                  static_cast<double>(z.Z[0].imag())});
        }
        Plot->SetPoints(std::move(points));
        top->addWidget(Plot);
    }
    // Row 0 is the impedance window; for a row target PortBoxes stays all null and Ports returns
    // all zeros.
    if (!target.Row) {
        top->addWidget(new QLabel(QStringLiteral("Порт файла для каждой строки (элемента):")));
        auto* grid = new QGridLayout;
        const TPortOfRow defaults = DefaultPorts(m_network.Ports);
        for (int r = 1; r <= RowCount; ++r) {
            auto* box = new QComboBox;
            box->addItem(QStringLiteral("—"));
            for (int p = 1; p <= m_network.Ports; ++p)
                box->addItem(QStringLiteral("порт %1").arg(p));
            // Item 0 is "—" and item p is port p, so the combo index is the port number itself.
            box->setCurrentIndex(defaults[static_cast<size_t>(r)]);
            PortBoxes[static_cast<size_t>(r)] = box;
            // Each row takes two grid columns: row 1 uses columns 0 and 1, row 4 columns 6 and 7.
            grid->addWidget(new QLabel(QStringLiteral("Строка %1:").arg(r)), 0, 2 * r - 2);
            grid->addWidget(box, 0, 2 * r - 1);
            // A port change re-runs Refresh, which re-checks the port assignment and the Insert
            // button.
            connect(box, &QComboBox::currentIndexChanged, this, [this] { Platform::RunHandler([this] { Refresh(); }); });
        }
        top->addLayout(grid);
    }
    auto* buttons = new QDialogButtonBox;
    InsertButton = buttons->addButton(QStringLiteral("Вставить"), QDialogButtonBox::AcceptRole);
    CancelButton = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    connect(InsertButton, &QPushButton::clicked, this, [this] { Platform::RunHandler([this] { Insert(); }); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    top->addWidget(buttons);
    // Enter in the frequency box only ends the typing: "Вставить" writes
    // over the row's values and is pressed on purpose.
    Platform::NoDefaultButton(this);
    connect(FrequencyEdit, &QLineEdit::textChanged, this, [this] { Platform::RunHandler([this] { Refresh(); }); });
    // Fills the impedance label and the button state for the starting frequency.
    Refresh();
}

TPortOfRow TMeasureDialog::Ports() const
{
    // Zero-initialised, so a row without a box maps to 0, meaning no port.
    TPortOfRow map{};
    for (int r = 1; r <= RowCount; ++r)
        if (PortBoxes[static_cast<size_t>(r)])
            map[static_cast<size_t>(r)] = PortBoxes[static_cast<size_t>(r)]->currentIndex();
    return map;
}

bool TMeasureDialog::Refresh()
{
    // Cleared first so an unreadable frequency leaves no earlier result for Insert.
    m_measured = {};
    const std::optional<long double> mhz = FrequencyMhz(FrequencyEdit->text(), Sep());
    if (Plot)
        Plot->SetMark(mhz ? std::optional<double>(static_cast<double>(*mhz)) : std::nullopt);
    bool ok = false;
    if (!mhz) {
        ImpedanceLabel->setText(QStringLiteral("введите рабочую частоту в МГц"));
    } else {
        m_measured = ImpedanceAt(m_network, *mhz, QFileInfo(m_path).fileName(), Sep());
        if (!m_measured.Ok) {
            ImpedanceLabel->setText(m_measured.Russian);
        } else {
            const int n = m_measured.Ports;
            QStringList lines;
            // Only the upper triangle is listed, stored row-major: with n = 2 the lines are Z11,
            // Z12 and Z22 at indices 0, 1 and 3; a one-port gets no prefix.
            for (int i = 0; i < n; ++i)
                for (int j = i; j < n; ++j)
                    lines << (n == 1 ? QString() : QStringLiteral("Z%1%2 = ").arg(i + 1).arg(j + 1)) +
                                 ZText(m_measured.Z[static_cast<size_t>(i * n + j)]);
            // A port problem is appended under the values and keeps Insert disabled.
            const QString problem = m_target.Row ? QString() : PortProblem(Ports(), n);
            ImpedanceLabel->setText(lines.join(QLatin1Char('\n')) + (problem.isEmpty() ? QString() : "\n" + problem));
            ok = problem.isEmpty();
        }
    }
    InsertButton->setEnabled(ok);
    return ok;
}

void TMeasureDialog::Insert()
{
    if (!Refresh())
        return;
    const char sep = Sep();
    const QString frequency = FrequencyEdit->text().trimmed();
    Design::TMeasurementNotes notes = m_form.SideSettings().Measurements;
    if (m_target.Row) {
        // ImportMeasured admits only one-port files for a row, so Z[0] is the whole measurement.
        const Drive::TImpedanceTexts z = ImpedanceTexts(m_measured.Z[0], sep);
        // As typed: the text and the edit notification typing raises.
        for (const auto& [column, text] : {std::pair{REdit, z.R}, std::pair{XEdit, z.X}})
            m_form.TypeInputText(m_target.Row, column, text);
        notes.Rows[static_cast<size_t>(m_target.Row)] = {m_path, frequency, 0, 0, z.R, z.X};
    } else {
        const TPortOfRow map = Ports();
        // The current drive settings are taken and the measured matrix placed by the confirmed
        // port map, then the notes are derived from the result.
        const Drive::TDriveSettings filled =
            WithMatrix(m_form.SideSettings().Drive, m_measured.Z, m_measured.Ports, map, sep);
        m_form.SetDriveSettings(filled);
        notes = NotedMatrix(notes, map, m_measured.Ports, m_path, frequency, filled);
    }
    // Notes are written for both targets before the dialog closes.
    m_form.SetMeasurementNotes(notes);
    accept();
}

TMeasureDialog* ImportMeasured(TForm1& form, QWidget* parent, TImportTarget target)
{
    const std::optional<QString> path = Platform::Ui().OpenFileName(
        parent, QStringLiteral("Файлы Touchstone (*.s1p *.s2p *.s3p *.s4p *.S1P *.S2P *.S3P *.S4P);;Все файлы (*)"));
    if (!path)
        return nullptr;
    const QString name = QFileInfo(*path).fileName();
    const Touchstone::TReadOutcome read = Touchstone::ReadFile(*path);
    if (!read.Ok()) {
        Platform::Ui().MessageBox(parent, Touchstone::RussianMessage(read, name));
        return nullptr;
    }
    const int ports = read.Network->Ports;
    // A row takes one impedance, so any file of more ports ends here with a message and no dialog.
    if (target.Row && ports != 1) {
        Platform::Ui().MessageBox(parent, QStringLiteral("%1: в файле портов: %2; для строки нужен файл одного порта (.s1p)")
                                              .arg(name)
                                              .arg(ports));
        return nullptr;
    }
    auto* dialog = new TMeasureDialog(form, parent, target, *path, *read.Network);
    // open shows it window-modal and returns at once; the dialog lives on until closed.
    dialog->open();
    return dialog;
}

} // namespace Duna::Measure
