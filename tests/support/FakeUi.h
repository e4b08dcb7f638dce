// A scripted stand-in for the dialogs and desktop requests: it records what
// the window asked and answers from a queue, so nothing blocks.
#pragma once

#include "Ui.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

class FakeUi : public Platform::IPlatformUi {
public:
    FakeUi() { Platform::SetUi(this); }
    ~FakeUi() override { Platform::SetUi(nullptr); }

    void MessageBox(QWidget*, const QString& text) override { Messages << text; }

    // A question nobody scripted is answered No.
    bool Question(QWidget*, const QString& text) override
    {
        Questions << text;
        if (QuestionAnswers.empty())
            return false;
        const bool answer = QuestionAnswers.front();
        QuestionAnswers.pop_front();
        return answer;
    }

    std::optional<Platform::TColor> ChooseColor(QWidget*, Platform::TColor initial) override
    {
        ColourDialogOpenedWith.push_back(initial);
        if (ColourAnswers.empty())
            return std::nullopt;
        const auto answer = ColourAnswers.front();
        ColourAnswers.pop_front();
        return answer;
    }

    std::optional<QString> SaveFileName(QWidget*, const QString& initialName) override
    {
        SaveDialogOpenedWith << initialName;
        if (SaveAnswers.empty())
            return std::nullopt;
        const auto answer = SaveAnswers.front();
        SaveAnswers.pop_front();
        return answer;
    }

    std::optional<QString> OpenFileName(QWidget*, const QString& filter) override
    {
        OpenDialogFilters << filter;
        return Next(OpenAnswers);
    }

    std::optional<QString> SaveFileNameAs(QWidget*, const QString& initialName, const QString& filter,
                                          const QString& defaultSuffix) override
    {
        SaveAsDialogs << (initialName + QLatin1Char('|') + filter + QLatin1Char('|') + defaultSuffix);
        return Next(SaveAsAnswers);
    }

    void SetClipboardText(const QString& text) override { Clipboard = text; }

    // How the scripted desktop answers a request to open a document.
    enum class ShellOutcome { Opens, FailsAtOnce, FailsLater };
    void ShellOpen(QWidget*, const QString& document, std::function<void()> failed) override
    {
        OpenedDocuments << document;
        if (ShellAnswer == ShellOutcome::FailsAtOnce)
            failed();
        else if (ShellAnswer == ShellOutcome::FailsLater)
            LateShellFailures.push_back(std::move(failed));
    }
    bool ShowHelp(QWidget*, const QString& helpFile) override
    {
        HelpShown << helpFile;
        return !HelpFails;
    }

    // The scripted print dialog prints into a PDF file, or is cancelled
    // when no file is named.
    bool SetUpPrinter(QWidget*, QPrinter& printer) override
    {
        ++PrinterDialogs;
        if (PrintToPdf.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrintToPdf);
        return true;
    }

    QStringList Messages;
    QStringList Questions;
    int PrinterDialogs = 0;
    QString PrintToPdf;
    std::deque<bool> QuestionAnswers;

    // The next scripted answer; a dialog nobody scripted is cancelled.
    static std::optional<QString> Next(std::deque<std::optional<QString>>& answers)
    {
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer.swap(answers.front());
            answers.pop_front();
        }
        return answer;
    }

    std::deque<std::optional<Platform::TColor>> ColourAnswers;
    std::deque<Platform::TColor> ColourDialogOpenedWith;
    std::deque<std::optional<QString>> SaveAnswers;
    QStringList SaveDialogOpenedWith;
    QStringList OpenedDocuments;
    std::deque<std::optional<QString>> OpenAnswers;
    QStringList OpenDialogFilters;
    std::deque<std::optional<QString>> SaveAsAnswers;
    QStringList SaveAsDialogs; // "initial name|filter|suffix"
    QString Clipboard;
    QStringList HelpShown;
    ShellOutcome ShellAnswer = ShellOutcome::Opens;
    // FailsLater: the failures not yet reported; a test runs them as the
    // event loop would.
    std::deque<std::function<void()>> LateShellFailures;
    bool HelpFails = false;
};
