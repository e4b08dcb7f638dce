// The element impedance window's NEC-2 run: the layout's matrix lands in
// the impedance boxes when the background run ends, and a run cancelled
// while it goes leaves the boxes as they were, the window usable.
#include "FormFixture.h"

#include "Controls.h"
#include "drive/DriveWindow.h"
#include "drive/NecRun.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>

using namespace Duna;

namespace {

class NecRunTest : public FormFixture {
protected:
    TDriveWindow* Open()
    {
        // A pair of quarter-wave monopoles of 1 mm wire, a quarter wave apart.
        Design::TGeometrySettings g;
        g.Present = true;
        g.InWavelengths = true;
        g.WireRadiusMm = QStringLiteral("1");
        g.Elements[2].X = QString(QStringLiteral("0.25")).replace('.', QChar(Platform::DecimalSeparator()));
        form->SetGeometrySettings(g);
        CutList::TCutListSettings c = form->SideSettings().CutList;
        c.Frequency = QString(QStringLiteral("3.55")).replace('.', QChar(Platform::DecimalSeparator()));
        form->SetCutListSettings(c);
        form->DriveImpedances->trigger();
        QCoreApplication::processEvents();
        return form->findChild<TDriveWindow*>();
    }
    // Events run until the run is over (the runner's own limit ends a hang).
    static void WaitForEnd(const TNecPanel* p)
    {
        const QDeadlineTimer limit(60000);
        while (p->Running() && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

TEST_F(NecRunTest, LayoutMatrixGoesIntoTheBoxes)
{
    if (Nec::FindEngine(QStringLiteral("nec2c")).isEmpty())
        GTEST_SKIP() << "nec2c is not installed";
    TDriveWindow* w = Open();
    ASSERT_NE(w, nullptr);
    TNecPanel* p = w->NecPanel;
    Click(p->RunButton);
    EXPECT_TRUE(p->Running());
    EXPECT_FALSE(p->RunButton->isEnabled());
    WaitForEnd(p);
    EXPECT_FALSE(p->Running());
    auto value = [](QLineEdit* e) { return e->text().replace(',', '.').toDouble(); };
    EXPECT_NEAR(value(w->SelfR(1)), 38.468, 0.05) << p->Status->text().toStdString();
    EXPECT_NEAR(value(w->SelfX(2)), 22.167, 0.05);
    EXPECT_NEAR(value(w->MutualR(1, 2)), 20.865, 0.05);
    EXPECT_NEAR(value(w->MutualX(1, 2)), -16.190, 0.05);
    // Kept by the document, as typed values are.
    EXPECT_EQ(form->SideSettings().Drive.Self[1].R, w->SelfR(1)->text());
}

TEST_F(NecRunTest, CancelLeavesTheBoxesAndTheWindowUsable)
{
    QTemporaryDir dir;
    const QString engine = dir.filePath(QStringLiteral("hanging-nec2c"));
    QFile f(engine);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexec sleep 60\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    TDriveWindow* w = Open();
    ASSERT_NE(w, nullptr);
    TNecPanel* p = w->NecPanel;
    p->SetEngine(engine, 30000);
    Type(w->SelfR(1), QStringLiteral("50"));
    Click(p->RunButton);
    ASSERT_TRUE(p->Running());
    EXPECT_TRUE(p->Progress->isVisible());
    EXPECT_TRUE(p->CancelButton->isEnabled());
    // The window answers while the engine runs.
    Type(w->SelfX(1), QStringLiteral("7"));
    EXPECT_EQ(form->SideSettings().Drive.Self[1].X, QStringLiteral("7"));
    Click(p->CancelButton);
    WaitForEnd(p);
    EXPECT_EQ(p->Status->text(), QStringLiteral("Расчёт NEC отменён"));
    EXPECT_EQ(w->SelfR(1)->text(), QStringLiteral("50"));
    EXPECT_FALSE(p->Progress->isVisible());
    EXPECT_TRUE(p->RunButton->isEnabled());
}

} // namespace
