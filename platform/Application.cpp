#include "Application.h"

#include "Ui.h"

#include <QApplication>
#include <QWidget>

namespace Platform {

namespace {
int g_depth = 0;
int g_modalsOpened = 0;
}

QString ApplicationTitle() { return QStringLiteral("ORVET-DUNA"); }

void KeepPixelLayout()
{
    // No device-pixel scaling from the desktop's DPI or a scale factor,
    // and fonts, menus and the style's metrics computed for 96 dpi, so a
    // pixel of the layout is a pixel of the screen on every desktop.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_FONT_DPI", "96");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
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
