// Qt's own texts (the buttons of message boxes, the colour and file dialogs)
// in the user's language. The program's own texts are not translated.
#pragma once

class QLocale;
class QTranslator;

namespace Platform {

// Loads Qt's base translation for locale from Qt's translation folder and
// installs it on the running application, which owns it. Returns it, or
// nothing when Qt has no translation for that language (then Qt's English
// texts stay).
QTranslator* InstallQtTranslations(const QLocale& locale);

} // namespace Platform
