// Everything that waits for the user or reaches outside the program goes
// through one replaceable interface: message boxes, the colour and save
// dialogs, the shell's open request and the help request. Tests install a
// scripted implementation, so nothing blocks and nothing leaves the sandbox.
#pragma once

#include "colours/Colour.h"

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace Platform {

class IPlatformUi {
public:
    virtual ~IPlatformUi() = default;
    // Modal, one OK button, captioned with the application title.
    virtual void MessageBox(QWidget* parent, const QString& text) = 0;
    // Modal, a question with the buttons Yes and No, captioned with the
    // application title; No is the default and Escape answers No. True for
    // Yes.
    virtual bool Question(QWidget* parent, const QString& text) = 0;
    // Modal colour picker opened at initial. Returns the colour chosen, or
    // nothing when the user cancelled.
    virtual std::optional<TColor> ChooseColor(QWidget* parent, TColor initial) = 0;
    // Modal save dialog opened with initialName; default extension "txt",
    // a prompt before an existing file is replaced. Nothing when cancelled.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& initialName) = 0;
    // Modal open dialog showing the files that match filter (for example
    // "Проекты ORVET-DUNA (*.duna)"). Nothing when cancelled.
    virtual std::optional<QString> OpenFileName(QWidget* parent, const QString& filter) = 0;
    // Modal save dialog for files other than the report: filter as above,
    // defaultSuffix added when the name has none, a prompt before an existing
    // file is replaced. Nothing when cancelled.
    virtual std::optional<QString> SaveFileNameAs(QWidget* parent, const QString& initialName, const QString& filter,
                                                  const QString& defaultSuffix) = 0;
    // Put text on the desktop's clipboard.
    virtual void SetClipboardText(const QString& text) = 0;
    // Ask the desktop to open a document with its associated program. When
    // that fails, failed runs: at once when the document is missing or no
    // launcher is there, or later, from the event loop and through the
    // handler guard, when the launcher finds no program that opens it. It
    // never runs once parent is gone.
    virtual void ShellOpen(QWidget* parent, const QString& document, std::function<void()> failed) = 0;
    // Show the contents of a help file. False when it cannot be shown (the
    // file is missing or unreadable); nothing has been shown then, and the
    // caller tells the user.
    virtual bool ShowHelp(QWidget* parent, const QString& helpFile) = 0;
    // Let the user choose and set up the printer. False: cancelled, nothing
    // to print.
    virtual bool SetUpPrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The interface in force (the real one unless a test installed another).
IPlatformUi& Ui();
// Install ui (not owned); nullptr goes back to the real one.
void SetUi(IPlatformUi* ui);

} // namespace Platform
