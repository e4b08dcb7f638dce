#include "HelpViewer.h"

#include "Application.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace Platform {

namespace {

// The one open viewer. It is a window owned by the program's window, so it
// closes with it and never keeps the program running on its own.
QPointer<QWidget> g_viewer;

QWidget* NewViewer(QWidget* parent, const QString& text)
{
    auto* viewer = new QWidget(parent, Qt::Window);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(ApplicationTitle() + QStringLiteral(" — Help"));
    viewer->resize(640, 560);
    auto* layout = new QVBoxLayout(viewer);
    auto* browser = new QTextBrowser(viewer);
    browser->setMarkdown(text);
    browser->setOpenExternalLinks(false);
    layout->addWidget(browser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, viewer);
    QObject::connect(buttons, &QDialogButtonBox::rejected, viewer, &QWidget::close);
    layout->addWidget(buttons);
    return viewer;
}

} // namespace

QWidget* ShowHelpContents(QWidget* parent, const QString& helpFile)
{
    if (!g_viewer || g_viewer->parentWidget() != parent) {
        QFile file(helpFile);
        if (!file.open(QIODevice::ReadOnly)) {
            ModalScope modal;
            QMessageBox::warning(parent, ApplicationTitle(),
                                 QStringLiteral("Cannot open the help file \"%1\".").arg(helpFile));
            return nullptr;
        }
        g_viewer = NewViewer(parent, QString::fromUtf8(file.readAll()));
    }
    QWidget* viewer = g_viewer;
    if (viewer->isMinimized())
        viewer->showNormal();
    else
        viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

} // namespace Platform
