// The real dialogs and desktop requests.
#include "Application.h"
#include "Controls.h"
#include "HelpViewer.h"
#include "Ui.h"

#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

namespace Platform {

namespace {

// Both save dialogs ask before overwriting and start on the offered name;
// each caller constructs its dialog (the report's one starts in the offered
// name's folder).
std::optional<QString> RunSaveDialog(QFileDialog& dialog, const QString& initialName, const QString& filter,
                                     const QString& defaultSuffix)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!initialName.isEmpty())
        dialog.selectFile(initialName);
    ModalScope modal;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

class QtUi final : public IPlatformUi {
public:
    void MessageBox(QWidget* parent, const QString& text) override
    {
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), shown, QMessageBox::Ok, parent);
        ModalScope modal;
        box.exec();
    }

    std::optional<TColor> ChooseColor(QWidget* parent, TColor initial) override
    {
        ModalScope modal;
        const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent);
        if (!chosen.isValid())
            return std::nullopt;
        return FromQColor(chosen);
    }

    std::optional<QString> SaveFileName(QWidget* parent, const QString& initialName) override
    {
        QFileDialog dialog(parent, QString(), initialName);
        return RunSaveDialog(dialog, initialName, QStringLiteral(".txt (*.txt)"), QStringLiteral("txt"));
    }

    std::optional<QString> OpenFileName(QWidget* parent, const QString& filter) override
    {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(filter);
        ModalScope modal;
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    }

    std::optional<QString> SaveFileNameAs(QWidget* parent, const QString& initialName, const QString& filter,
                                          const QString& defaultSuffix) override
    {
        QFileDialog dialog(parent);
        return RunSaveDialog(dialog, initialName, filter, defaultSuffix);
    }

    void SetClipboardText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }

    void ShellOpen(QWidget*, const QString& document) override
    {
        // The outcome is not looked at: a missing document or one without
        // an associated program is for the desktop to report.
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(document).absoluteFilePath()));
    }

    // Not modal: the viewer opens beside the window and the program goes
    // on at once.
    void ShowHelp(QWidget* parent, const QString& helpFile) override { ShowHelpContents(parent, helpFile); }
};

QtUi g_realUi;
IPlatformUi* g_ui = nullptr;

} // namespace

IPlatformUi& Ui() { return g_ui ? *g_ui : g_realUi; }
void SetUi(IPlatformUi* ui) { g_ui = ui; }

} // namespace Platform
