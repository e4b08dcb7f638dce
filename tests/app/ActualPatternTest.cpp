// The geometry window's second trace: the pattern of the currents the built
// feed system delivers, worked out by the shared model code whether or not
// the analysis window is open. The worked two-element example at λ/4: two
// wavelengths more of RG-213 on each line spoil the rear null; lossless
// lines at the lengths the search found keep it nearly as designed.
#include "FeedSystemExample.h"
#include "FormFixture.h"

#include "design/DesignWindow.h"
#include "feedsystem/FeedSystemWindow.h"
#include "geometry/GeometryWindow.h"

#include <QAction>
#include <QLabel>

#include <cmath>

using namespace Duna;

namespace {

class ActualPatternTest : public FormFixture, public ::testing::WithParamInterface<char> {
protected:
    char Separator() const override { return GetParam(); }

    // The example with its two elements a quarter wave apart.
    TGeometryWindow* Open(Design::TLossSource loss, const char* minimumMetres)
    {
        Design::TDesign d = FeedSystemExample(GetParam());
        d.Geometry.Present = true;
        d.Geometry.InWavelengths = true;
        d.Geometry.Count = 2;
        d.Geometry.Elements[2].X = QString::fromLatin1("0.25").replace('.', QChar(GetParam()));
        for (Design::TLineLoss& l : d.FeedSystem.Loss)
            l = {loss, QString()};
        for (int r : {1, 2})
            d.CutListSettings.Rows[size_t(r)].MinimumLength = QString::fromLatin1(minimumMetres);
        ApplyDesign(*form, d);
        form->ArrayGeometry->trigger();
        QCoreApplication::processEvents();
        return form->findChild<TGeometryWindow*>();
    }
};

TEST_P(ActualPatternTest, RealCablesSpoilTheNullTheDesignMakes)
{
    TGeometryWindow* w = Open(Design::TLossSource::Cable, "100");
    ASSERT_NE(w, nullptr);
    // Not opened: the analysis comes from the model, not from its window.
    EXPECT_EQ(form->findChild<TFeedSystemWindow*>(), nullptr);
    ASSERT_EQ(w->Pattern().Status, Geometry::TPatternStatus::Ok) << w->Status->text().toStdString();
    ASSERT_EQ(w->ActualPattern().Status, Geometry::TPatternStatus::Ok);
    // 1∠0°, 1∠−90° at λ/4: a null straight back.
    EXPECT_EQ(w->FrontToBack->text(), QStringLiteral("∞"));
    EXPECT_TRUE(std::isinf(w->Pattern().Figures.FrontToBackDb));
    // −0.79 dB and −3.9° off: the rear fills in.
    const double actualFb = w->ActualPattern().Figures.FrontToBackDb;
    EXPECT_TRUE(std::isfinite(actualFb));
    EXPECT_LT(actualFb, 40.0);
    EXPECT_FALSE(w->ActualFrontToBack->text().isEmpty());
    EXPECT_NE(w->ActualFrontToBack->text(), w->FrontToBack->text());
    EXPECT_FALSE(w->ActualGain->text().isEmpty());

    // The table's currents changed: the second trace follows.
    const double before = w->ActualPattern().Figures.GainDb;
    Design::TFeedSystemSettings f = form->SideSettings().FeedSystem;
    for (Design::TLineLoss& l : f.Loss)
        l = {Design::TLossSource::Lossless, QString()};
    form->SetFeedSystemSettings(f);
    EXPECT_NE(w->ActualPattern().Figures.GainDb, before);

    // A cable the model has no loss for: no analysis, no second trace.
    CutList::TCutListSettings cut = form->SideSettings().CutList;
    cut.Rows[2].Cable = *CutList::FindCable(QStringLiteral("RG-59"));
    f.Loss[2] = {Design::TLossSource::Cable, QString()};
    form->SetFeedSystemSettings(f);
    form->SetCutListSettings(cut);
    EXPECT_NE(w->ActualPattern().Status, Geometry::TPatternStatus::Ok);
    EXPECT_TRUE(w->ActualFrontToBack->text().isEmpty());
}

TEST_P(ActualPatternTest, LosslessAtTheSearchedLengthsNearlyAsDesigned)
{
    TGeometryWindow* w = Open(Design::TLossSource::Lossless, "");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->ActualPattern().Status, Geometry::TPatternStatus::Ok);
    const Array::TArrayFigures& design = w->Pattern().Figures;
    const Array::TArrayFigures& actual = w->ActualPattern().Figures;
    EXPECT_NEAR(actual.GainDb, design.GainDb, 0.01);
    // The cardioid's top is flat: a hundredth of a degree of phase moves
    // its maximum by about one degree and the rear figure by a tenth of a dB.
    EXPECT_NEAR(actual.FrontToRearDb, design.FrontToRearDb, 0.2);
    EXPECT_NEAR(actual.MaxAzimuthDeg, design.MaxAzimuthDeg, 2.0);
    // +0.0033 dB and +0.011° leave the null some 50 dB down.
    EXPECT_GT(actual.FrontToBackDb, 45.0);
    EXPECT_EQ(w->ActualGain->text(), w->Gain->text());
}

INSTANTIATE_TEST_SUITE_P(Separators, ActualPatternTest, ::testing::Values('.', ','));

} // namespace
