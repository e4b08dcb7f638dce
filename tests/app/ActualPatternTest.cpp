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
    QString N(const char* text) const { return QString::fromUtf8(text).replace('.', QChar(GetParam())); }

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
    // Worked apart from the program (a few lines of complex arithmetic):
    // at 3.55 MHz the 100 m minimum adds two wavelengths, so the lines are
    // 2.2204 and 2.4262 wavelengths of RG-213 at VF 0.66, losing
    // 0.5574 sqrt(f) + 0.005643 f = 1.0703 dB/100 m. Solving
    // (diag(cosh gl) Z + diag(Z0 sinh gl)) I = Vj (1, 1) with the impedance
    // window's Z gives I2/I1 = 0.9127∠−93.93° (−0.79 dB, −3.9° off). Two
    // elements λ/4 apart: P(phi) = |I1 + I2 exp(j (pi/2) cos phi)|^2, the
    // largest at 0°, so F/B = P(0) / P(180) = 24.866 dB: the rear fills in.
    // Over one element on the power into the elements (R11 36.5395, R12
    // 20.3788) the gain is 3.165 dB; the lines take 31.40 % of the power into
    // the junction (93.911 against 64.427 W for I1 = 1 A), 1.636 dB, which
    // leaves 1.528 dB on the junction's power.
    const Array::TArrayFigures& actual = w->ActualPattern().Figures;
    EXPECT_NEAR(actual.FrontToBackDb, 24.8656, 0.0005);
    EXPECT_NEAR(actual.GainDb, 1.5283, 0.0005);
    EXPECT_EQ(w->ActualFrontToBack->text(), N("24.87"));
    EXPECT_EQ(w->ActualGain->text(), N("1.528"));

    // Lossless lines of the same lengths: the currents nearly as designed,
    // and no loss between the junction and the elements.
    Design::TFeedSystemSettings f = form->SideSettings().FeedSystem;
    for (Design::TLineLoss& l : f.Loss)
        l = {Design::TLossSource::Lossless, QString()};
    form->SetFeedSystemSettings(f);
    EXPECT_EQ(w->ActualGain->text(), w->Gain->text());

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
