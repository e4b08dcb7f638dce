#include "DunamainXP.h"

namespace Duna {

namespace {
QString g_helpFile;
}

void SetApplicationHelpFile(const QString& path) { g_helpFile = path; }
QString ApplicationHelpFile() { return g_helpFile; }

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), m_state(std::make_unique<TFormState>())
{
    setWindowTitle(QStringLiteral("ORVET-DUNA  "));
    setFixedSize(701, 386);
}

TForm1::~TForm1() = default;

} // namespace Duna
