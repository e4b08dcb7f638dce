// Qt's own texts (the edit boxes' context menu, the buttons of message boxes,
// the colour and file dialogs) in Russian, as the rest of the window. The
// program's own texts are Russian already and are not translated.
#pragma once

class QLocale;
class QTranslator;

namespace Platform {

// Loads Qt's base translation for locale from Qt's translation folder and
// installs it on the running application, which owns it. Returns it, or
// nothing when Qt has no translation for that language (then Qt's English
// texts stay).
QTranslator* InstallQtTranslations(const QLocale& locale);

// Qt's Russian translation, whatever the system's language: the window is
// Russian throughout, so "Undo" or "Cancel" among its texts would be
// foreign. Only the texts change; numbers keep the system's format.
QTranslator* InstallRussianQtTranslations();

} // namespace Platform
