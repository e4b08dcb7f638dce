// The main window.
#pragma once

#include "FormState.h"

#include <QMainWindow>

#include <memory>

namespace Duna {

void SetApplicationHelpFile(const QString& path);
QString ApplicationHelpFile();

class TForm1 : public QMainWindow {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TFormState& State() { return *m_state; }

private:
    std::unique_ptr<TFormState> m_state;
};

} // namespace Duna
