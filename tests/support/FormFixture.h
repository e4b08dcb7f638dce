// A fresh main window per test: scripted dialogs, a chosen decimal
// separator, and a temporary current directory holding the colour file.
#pragma once

#include "DunamainXP.h"
#include "FakeUi.h"
#include "numbers/NumberText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <ostream>

#include "ClassicDesign.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class FormFixture : public ::testing::Test {
protected:
    // Called before the window exists; the default writes a colour file so
    // start-up is silent.
    virtual void PrepareDirectory() { WriteColourFile(DefaultColours()); }
    virtual char Separator() const { return '.'; }

    static std::array<uint32_t, 7> DefaultColours()
    {
        return {0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF8000, 0x800000};
    }

    void WriteColourFile(const std::array<uint32_t, 7>& colours)
    {
        QFile f(QDir(m_dir.path()).filePath(QStringLiteral("dunacl.cl")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (uint32_t c : colours) {
            const char bytes[4] = {char(c & 0xFF), char((c >> 8) & 0xFF), char((c >> 16) & 0xFF),
                                   char((c >> 24) & 0xFF)};
            f.write(bytes, 4);
        }
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_oldDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        // The user's settings folder, so no test reads or writes the real
        // one and each starts without a colour copy.
        ASSERT_TRUE(m_config.isValid());
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        Platform::SetDecimalSeparator(Separator());
        PrepareDirectory();
        form = std::make_unique<Duna::TForm1>();
        form->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        form.reset();
        QDir::setCurrent(m_oldDir);
        if (m_oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }

    Duna::TFormState& S() { return form->State(); }
    Platform::TEdit* Cell(int row, Duna::TRowColumn col) { return form->RowEdit(row, col); }
    QString Text(int row, Duna::TRowColumn col) { return form->RowEdit(row, col)->Text(); }

    // Choosing a range in the tolerance box as the user does.
    void ChooseTolerance(int item)
    {
        QComboBox* box = form->ZCb->Native();
        box->setCurrentIndex(item);
        emit box->activated(item);
    }

    // Typing into a cell as the user does: select all, type.
    void Type(QWidget* w, const QString& text)
    {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, text);
    }

    void TypeRow(int row, const QString& mag, const QString& phase, const QString& r, const QString& x)
    {
        Type(Cell(row, Duna::DriveMagEdit), mag);
        Type(Cell(row, Duna::DrivePhaseEdit), phase);
        Type(Cell(row, Duna::REdit), r);
        Type(Cell(row, Duna::XEdit), x);
    }

    void Click(QWidget* w, QPoint at = QPoint())
    {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
    }
    // The rule-keeping controls keep their Qt widget to themselves; the
    // user's mouse and keys reach it all the same.
    template <class Control, class = decltype(std::declval<Control*>()->Native())>
    void Click(Control* c, QPoint at = QPoint())
    {
        Click(static_cast<QWidget*>(c->Native()), at);
    }
    template <class Control, class = decltype(std::declval<Control*>()->Native())>
    void SliderKeys(Control* c, Qt::Key key, int times)
    {
        SliderKeys(static_cast<QWidget*>(c->Native()), key, times);
    }
    void ClickOk() { Click(form->Button1); }
    // The classic design typed into rows 1 and 2 in current mode, then OK.
    void TypeClassicDesign()
    {
        Click(form->IRb);
        for (int i = 0; i < 2; ++i) {
            const ClassicDesign::Row& r = ClassicDesign::kRows[i];
            TypeRow(i + 1, r.Magnitude, r.Phase, r.R, r.X);
        }
        ClickOk();
    }
    // The lower (left) and upper (right) arrow of a range-arrow control.
    void ClickLeftArrow(QWidget* w) { Click(w, QPoint(3, 6)); }
    void ClickRightArrow(QWidget* w) { Click(w, QPoint(w->width() - 4, 6)); }
    void SpinUp(int row) { Click(form->SpinButtons[row], QPoint(7, 3)); }
    void SpinDown(int row) { Click(form->SpinButtons[row], QPoint(7, 16)); }
    // Moves a slider as the keyboard does: one position per key, and the
    // key's release ends the scroll.
    void SliderKeys(QWidget* slider, Qt::Key key, int times)
    {
        slider->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(slider, key);
    }
    // Sets a slider to a position as a drag does: the new position, then
    // the end of the drag.
    void DragSlider(Platform::TTrackBar* slider, int position)
    {
        slider->Native()->setSliderDown(true);
        slider->Native()->setSliderPosition(position);
        slider->Native()->setSliderDown(false);
        QTest::mouseRelease(slider->Native(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    }

    FakeUi ui;
    std::unique_ptr<Duna::TForm1> form;

private:
    QTemporaryDir m_dir;
    QString m_oldDir;
    QTemporaryDir m_config;
    QByteArray m_oldConfig;
};
