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
