#include "HelpViewer.h"

#include "Application.h"
#include "SideWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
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
    viewer->setWindowTitle(ApplicationTitle() + QStringLiteral(" — Справка"));
    viewer->resize(640, 560);
    // Beside the program's window on a small screen it may open smaller
    // than asked, but not below this: narrower the text is hard to follow.
    viewer->setMinimumSize(360, 240);
    auto* layout = new QVBoxLayout(viewer);
    auto* browser = new QTextBrowser(viewer);
    browser->setMarkdown(text);
    browser->setOpenExternalLinks(false);
    layout->addWidget(browser);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(NewCloseButton(viewer));
    layout->addLayout(buttons);
    MakeSideWindow(viewer);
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
    ShowSideWindow(viewer);
    return viewer;
}

} // namespace Platform
