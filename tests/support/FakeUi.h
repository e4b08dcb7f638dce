// A scripted stand-in for the dialogs and desktop requests: it records what
// the window asked and answers from a queue, so nothing blocks.
#pragma once

#include "Ui.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

class FakeUi : public Platform::IPlatformUi {
public:
    FakeUi() { Platform::SetUi(this); }
    ~FakeUi() override { Platform::SetUi(nullptr); }

    void MessageBox(QWidget*, const QString& text) override { Messages << text; }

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

    void ShellOpen(QWidget*, const QString& document) override { OpenedDocuments << document; }
    void ShowHelp(QWidget*, const QString& helpFile) override { HelpShown << helpFile; }

    QStringList Messages;
    std::deque<std::optional<Platform::TColor>> ColourAnswers;
    std::deque<Platform::TColor> ColourDialogOpenedWith;
    std::deque<std::optional<QString>> SaveAnswers;
    QStringList SaveDialogOpenedWith;
    QStringList OpenedDocuments;
    QStringList HelpShown;
};
