#include "Application.h"

#include "QtTranslations.h"
#include "Ui.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

#include <cmath>

namespace Platform {

namespace {
int g_depth = 0;
int g_modalsOpened = 0;
}

QString ApplicationTitle() { return QStringLiteral("ORVET-DUNA"); }

bool IsScaleFactor(const QByteArray& text)
{
    bool ok = false;
    const double factor = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(factor) && factor > 0;
}

void KeepPixelLayout()
{
    // No device-pixel scaling from the desktop's DPI, and fonts, menus and
    // the style's metrics computed for 96 dpi, so a pixel of the layout is a
    // pixel of the screen on every desktop. A QT_SCALE_FACTOR the user set
    // stays: it scales the whole window, fonts included, uniformly (one
    // factor for every screen, unlike the per-screen factors a desktop
    // exports on its own).
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (!IsScaleFactor(qgetenv("QT_SCALE_FACTOR")))
        qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_FONT_DPI", "96");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}

void SetUpApplication()
{
    InstallRussianQtTranslations(); // the context menus, standard buttons and dialogs
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void ShowMessage(const QString& text) { Ui().MessageBox(QApplication::activeWindow(), text); }

void HandleException(const std::exception& e) { ShowMessage(QString::fromUtf8(e.what())); }

int HandlerDepth::Current() { return g_depth; }
HandlerDepth::HandlerDepth() { ++g_depth; }
HandlerDepth::~HandlerDepth() { --g_depth; }

int ModalScope::Opened() { return g_modalsOpened; }
ModalScope::ModalScope() : m_saved(g_depth)
{
    g_depth = 0;
    ++g_modalsOpened;
}
ModalScope::~ModalScope() { g_depth = m_saved; }

} // namespace Platform
