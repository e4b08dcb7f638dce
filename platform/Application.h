// The application object's part of the window: its title, the general error
// handler and the guard every event handler runs through.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <utility>

class QWidget;

namespace Platform {

QString ApplicationTitle();

// The window is laid out in pixels and is not rescaled for the screen's
// resolution; only a QT_SCALE_FACTOR the user set scales it, uniformly.
// Call before the application object exists.
void KeepPixelLayout();

// Whether text is a scale factor Qt can apply: a finite number above zero.
bool IsScaleFactor(const QByteArray& text);

// The rest of the start-up, once the application object exists: Qt's own
// texts in Russian and the program's style. The program and the widget
// tests start through this one function, so the tests see what the user
// sees.
void SetUpApplication();

// A message box captioned with the application title. A carriage return
// alone breaks a line.
void ShowMessage(const QString& text);

// The general error handler: the error's text in a message box.
void HandleException(const std::exception& e);

// Handler nesting. A handler started by the user runs at depth 0: an error
// it throws ends it and is shown by the general error handler, and the
// program goes on. A handler that runs because code changed a control (a
// check box set from code, a range arrow moved from code) runs nested, so
// its error stops the command that changed the control as well.
class HandlerDepth {
public:
    static int Current();
    HandlerDepth();
    ~HandlerDepth();
    HandlerDepth(const HandlerDepth&) = delete;
    HandlerDepth& operator=(const HandlerDepth&) = delete;
};

// Modal loops start a fresh outermost level: a handler run from inside a
// modal dialog must not throw into the dialog's event loop. A control that
// repeats while the mouse holds it stops when a modal window opens: the
// window takes the mouse, so the release never reaches the control.
class ModalScope {
public:
    // Counts the modal windows opened so far.
    static int Opened();
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    int m_saved;
};

// Returns false when the handler ended in an error (which has been shown).
template <class F>
bool RunHandler(F&& f)
{
    if (HandlerDepth::Current() > 0) {
        HandlerDepth nested;
        std::forward<F>(f)();
        return true;
    }
    try {
        HandlerDepth outer;
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        HandleException(e);
        return false;
    }
}

// A slot that runs f through the guard, whatever the signal passes: the
// side windows' controls connect their handlers through it.
template <class F>
auto Guarded(F f)
{
    return [f](auto&&...) { RunHandler(f); };
}

} // namespace Platform
