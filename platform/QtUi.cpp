// The real dialogs and desktop requests.
#include "Application.h"
#include "Controls.h"
#include "HelpViewer.h"
#include "Ui.h"

#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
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

// xdg-open tells by its exit status whether a program took the document (0)
// or not (3: none found, 4: it failed), but Qt starts it detached and only
// knows that it started, leaving the user a line on stderr. So it runs as
// our child and its end is watched. It may live as long as the viewer it
// started, so nothing waits for it; when the program ends, only the
// launcher is stopped and a viewer it started stays open.
void WatchLauncher(QWidget* parent, const QString& launcher, const QString& path, std::function<void()> failed)
{
    auto* process = new QProcess(qApp);
    process->setProgram(launcher);
    process->setArguments({path});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);

    const bool owned = parent != nullptr;
    QPointer<QWidget> owner(parent);
    auto report = [process, owned, owner, failed = std::move(failed)] {
        process->disconnect();
        process->deleteLater();
        if (!owned || owner)
            RunHandler(failed);
    };
    QObject::connect(process, &QProcess::finished, process, [process, report](int code, QProcess::ExitStatus status) {
        if (code == 0 && status == QProcess::NormalExit) {
            process->disconnect();
            process->deleteLater();
            return;
        }
        report();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [report](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            report();
    });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, process, [process] {
        process->disconnect();
        if (process->state() != QProcess::NotRunning) {
            process->kill(); // the launcher's shell only; a viewer it started stays open
            process->waitForFinished();
        }
    });
    process->start();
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

    bool Question(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::Question, ApplicationTitle(), text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        ModalScope modal;
        return box.exec() == QMessageBox::Yes;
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

    void ShellOpen(QWidget* parent, const QString& document, std::function<void()> failed) override
    {
        const QString path = QFileInfo(document).absoluteFilePath();
        if (!QFileInfo(path).isFile()) {
            failed();
            return;
        }
        const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (launcher.isEmpty()) {
            // Qt's own way (a desktop portal, a known browser) only tells
            // whether it could ask.
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
                failed();
            return;
        }
        WatchLauncher(parent, launcher, path, std::move(failed));
    }

    // Not modal: the viewer opens beside the window and the program goes
    // on at once. The viewer would report an unreadable file in words of
    // its own; the caller says it in the program's.
    bool ShowHelp(QWidget* parent, const QString& helpFile) override
    {
        QFile probe(helpFile);
        if (!probe.open(QIODevice::ReadOnly))
            return false;
        probe.close();
        return ShowHelpContents(parent, helpFile) != nullptr;
    }

    bool SetUpPrinter(QWidget* parent, QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

QtUi g_realUi;
IPlatformUi* g_ui = nullptr;

} // namespace

IPlatformUi& Ui() { return g_ui ? *g_ui : g_realUi; }
void SetUi(IPlatformUi* ui) { g_ui = ui; }

} // namespace Platform
