// Qt's own texts in a Russian window: the program's start-up (which this
// binary's main runs, as the program does) installs Qt's Russian
// translation whatever the system's language, and leaves the numbers in the
// system's format. The tests run under LC_ALL=C.
#include "QtTranslations.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The menu's item texts without their key hints ("&Копировать\tCtrl+C").
QStringList ItemTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* a : menu.actions())
        if (!a->isSeparator())
            texts << a->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

TEST(QtTranslations, EditMenuAndStandardButtonsAreRussianUnderAnyLocale)
{
    QLineEdit edit(QStringLiteral("7.1"));
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    EXPECT_EQ(ItemTexts(*menu), QStringList({"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                                             "В&ставить", "Удалить", "Выделить всё"}));
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                         QDialogButtonBox::No);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), "Отмена");
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text(), "&Да");
    EXPECT_EQ(box.button(QDialogButtonBox::No)->text(), "&Нет");

    // Only the texts: the numbers keep the system's format.
    EXPECT_EQ(QLocale().name(), QLocale::system().name());
    EXPECT_EQ(QLocale().decimalPoint(), QLocale::system().decimalPoint());
}

// The loader itself: a language Qt has no translation for gives nothing
// and changes no text.
TEST(QtTranslations, ALanguageWithoutQtsTranslationKeepsTheTexts)
{
    const QString before = QCoreApplication::translate("QPlatformTheme", "Cancel");
    EXPECT_EQ(Platform::InstallQtTranslations(QLocale(QLocale::Swahili, QLocale::Kenya)), nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), before);
}

} // namespace
