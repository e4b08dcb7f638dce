#include "HelpViewer.h"

#include "Application.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace Platform {

void ShowHelpContents(QWidget* parent, const QString& helpFile)
{
    QFile file(helpFile);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(parent, ApplicationTitle(),
                             QStringLiteral("Cannot open the help file \"%1\".").arg(helpFile));
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());

    QDialog dialog(parent);
    dialog.setWindowTitle(ApplicationTitle() + QStringLiteral(" — Help"));
    dialog.resize(640, 560);
    auto* layout = new QVBoxLayout(&dialog);
    auto* browser = new QTextBrowser(&dialog);
    browser->setMarkdown(text);
    browser->setOpenExternalLinks(false);
    layout->addWidget(browser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

} // namespace Platform
