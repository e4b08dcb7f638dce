// The deviation colours: the panel, the colour dialog and the colour file.
#include "colours/ColourFile.h"
#include "colours/ColourPalette.h"
#include "DunamainXP.h"

#include "Application.h"

#include <QDir>

namespace Duna {

using namespace Platform;

namespace {

// A band box in its colour, its text in black or white, whichever reads.
void ShowBand(TEdit* band, TColor colour)
{
    band->SetColor(colour);
    band->SetFontColor(Shell::TextColourOn(colour));
}

} // namespace

void TForm1::LoadDevColors()
{
    // The current directory's file first, as always; without one, the
    // colours the user last confirmed anywhere, so only a first start ever
    // asks for colours.
    const Shell::TColourLoad load =
        Shell::LoadStartupColours(ColourFileName, Shell::UserColourFilePath(), m_state->Doc.DevColors).Load;
    switch (load.Result) {
    case Shell::TColourLoad::Loaded:
        break;
    case Shell::TColourLoad::NotFound:
        // The bands show the default palette, so the OK the message asks
        // for saves colours that read.
        ShowMessage(QStringLiteral("  File \"dunacl.cl\" не найден\rПроизведите настройку цветов"));
        N1Click(nullptr);
        break;
    case Shell::TColourLoad::ReadError:
        // The colours read in full are kept; start-up goes on.
        ShowMessage(load.Error);
        break;
    }
}

void TForm1::N1Click(QObject*)
{
    for (int k = 1; k <= 7; ++k)
        ShowBand(Edits[k], m_state->Doc.DevColors[k]);
    Panel1->raise();
    Panel1->show();
}

void TForm1::Edit1Click(QObject* Sender)
{
    auto* edit = ControlOf<TEdit>(Sender);
    if (!edit)
        return;
    const int k = edit->Tag - 90;
    if (k < 1 || k > 7)
        return;
    // A cancelled dialog leaves the colour it was opened with.
    const TColor chosen = Ui().ChooseColor(this, edit->Color()).value_or(edit->Color());
    ShowBand(edit, chosen);
    m_state->Doc.DevColors[k] = chosen;
}

void TForm1::DefaultColoursClick(QObject*)
{
    // As if each band's colour had been chosen in the dialog: in force at
    // the next evaluation, written to the colour file by the panel's OK.
    const Shell::TDevColors colours = Shell::DefaultDevColours();
    for (int k = 1; k <= 7; ++k) {
        ShowBand(Edits[k], colours[k]);
        m_state->Doc.DevColors[k] = colours[k];
    }
}

void TForm1::Button3Click(QObject*)
{
    Panel1->hide();
    Panel1->lower();
    const QString error = Shell::SaveColourFile(ColourFileName, m_state->Doc.DevColors);
    if (!error.isEmpty())
        ShowMessage(error);

    // The user's copy, for starts from other folders. Written also when the
    // current directory refused its file: the colours are kept somewhere.
    const QString userCopy = Shell::UserColourFilePath();
    if (userCopy.isEmpty())
        return;
    const QString copyError = Shell::SaveUserColourFile(userCopy, m_state->Doc.DevColors);
    if (!copyError.isEmpty())
        ShowMessage(QStringLiteral("Не удалось сохранить цвета для других каталогов\r%1\r%2")
                        .arg(QDir::toNativeSeparators(userCopy), copyError));
}

} // namespace Duna
