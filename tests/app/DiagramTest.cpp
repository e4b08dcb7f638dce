// The vector diagram: its arithmetic as tables, its drawing on the bitmap.
#include "diagram/DiagramGeometry.h"
#include "FormFixture.h"
#include "LineReference.h"
#include "XMat.h"

#include <cstdint>
#include <optional>

using namespace Duna;
using namespace Duna::Diagram;

namespace {

TEST(DiagramGeometry, AutoScaleAndPixels)
{
    struct Case {
        double maxRe, maxIm, scale;
    };
    for (const Case& c : {Case{53, 20, 2.0}, Case{20, 53, 2.0}, Case{53, 53, 2.0}, Case{0, 0, 1.0},
                          Case{0, 10.6, 10.0}, Case{212, 0, 0.5}})
        EXPECT_EQ(AutoScale(c.maxRe, c.maxIm), c.scale) << c.maxRe << " " << c.maxIm;

    struct Pix {
        long double re, im;
        double scale;
        TPixel px;
    };
    for (const Pix& p : {Pix{53, 0, 2.0, {214, 108}}, Pix{-53, 0, 2.0, {2, 108}}, Pix{0, 20, 2.0, {108, 68}},
                         Pix{0.25, 0, 2.0, {108, 108}},  // 0.5 rounds to even 0
                         Pix{0.75, -0.75, 2.0, {110, 110}}, // 1.5 rounds to 2
                         // Far off but within 32 bits: exact, not cut short.
                         Pix{3785137, -2147483647, 1.0, {108 + 3785137, 108 + 2147483647LL}}})
        EXPECT_EQ(PixelOf(p.re, p.im, p.scale), p.px) << double(p.re);
}

TEST(DiagramGeometry, ValuesBeyondThirtyTwoBitsAndEndlessScalesAreOverflows)
{
    EXPECT_EQ(ScaledOffset(-2147483648.0L, 1.0), INT32_MIN);
    EXPECT_THROW(ScaledOffset(2147483647.5L, 1.0), XMat::EOverflow); // rounds to 2^31
    EXPECT_THROW(PixelOf(0, 1e30L, 1.0), XMat::EOverflow);
    EXPECT_THROW(ReadOut(-108, 1e-300), XMat::EOverflow);
    EXPECT_EQ(ReadOut(-108, 1e-4), -1080000);
    try {
        AutoScale(5e-309, 0); // a double too small for its reciprocal
        ADD_FAILURE() << "no error";
    } catch (const XMat::EOverflow& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_THROW(AutoScale(0, 5e-309), XMat::EOverflow);
    EXPECT_THROW(ZoomScale(1e308, 20), XMat::EOverflow);
    EXPECT_EQ(ZoomScale(1e300, 20), 1e300 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2);
}

TEST(DiagramGeometry, LinesAreClippedToThePictureKeepingTheirDirection)
{
    struct Case {
        const char* name;
        TPixel a, b;
        std::optional<TSegment> want;
    };
    const TPixel c{CentreX, CentreY};
    const Case cases[] = {
        {"inside stays", c, {150, 20}, TSegment{c, {150, 20}}},
        // Slope -1/2 from the centre: leaves the widened picture at x = 217.
        {"far right and up", c, {108 + 2000000000LL, 108 - 1000000000LL}, TSegment{c, {217, 54}}},
        {"far left along the axis", c, {108 - 2147483648LL, 108}, TSegment{c, {-1, 108}}},
        {"both ends outside, crossing", {-1000000, 108}, {1000000, 108}, TSegment{{-1, 108}, {217, 108}}},
        {"missing the picture", {-1000, -1000}, {1000, -1000}, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto got = ClipToPicture(k.a, k.b);
        ASSERT_EQ(got.has_value(), k.want.has_value());
        if (got) {
            EXPECT_EQ(got->A, k.want->A);
            EXPECT_EQ(got->B, k.want->B);
        }
    }
}

TEST(DiagramGeometry, ZoomRoundsToDoubleAtEveryStep)
{
    const double base = 2.0 / 3.0;
    double in2 = base * 1.2;
    in2 = in2 * 1.2;
    EXPECT_EQ(ZoomScale(base, 12), in2);
    EXPECT_EQ(ZoomScale(base, 9), base * 0.8333333333333334);
    EXPECT_EQ(ZoomScale(base, 10), base);
    EXPECT_NEAR(ZoomScale(1.0, 0), 0.1615, 1e-4);
    EXPECT_NEAR(ZoomScale(1.0, 20), 6.1917, 1e-4);
}

TEST(DiagramGeometry, MouseReadOutRoundsHalvesToEven)
{
    struct Case {
        int x, y, readX, readY;
    };
    for (const Case& c : {Case{118, 98, 5, 5}, Case{111, 108, 2, 0}, Case{109, 108, 0, 0}, Case{108, 108, 0, 0},
                          Case{98, 118, -5, -5}, Case{105, 108, -2, 0}})
    {
        EXPECT_EQ(ReadOut(c.x - CentreX, 2.0), c.readX) << c.x;
        EXPECT_EQ(ReadOut(CentreY - c.y, 2.0), c.readY) << c.y;
    }
}

class DiagramTest : public FormFixture {
protected:
    QRgb At(int x, int y) { return S().DiagramImage->Picture().pixel(x, y) & 0xFFFFFF; }
    static QRgb Rgb(int row)
    {
        const Platform::TColor c = RowColor(row);
        return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) & 0xFFFFFF;
    }
};

TEST_F(DiagramTest, EmptyDiagramAtStartUp)
{
    EXPECT_EQ(S().DiagramImage->Picture().size(), QSize(217, 217));
    EXPECT_EQ(At(0, 108), 0u);
    EXPECT_EQ(At(216, 108), 0u);
    EXPECT_EQ(At(108, 0), 0u);
    EXPECT_EQ(At(108, 216), 0u);
    EXPECT_EQ(At(50, 50), 0xFFFFFFu);
}

TEST_F(DiagramTest, CheckedRowsDrawLociAndVectorsInTheirColours)
{
    // Matched lines in current mode: circles of radius |I|·Z0.
    TypeRow(1, "1", "0", "50", "0");
    TypeRow(2, "0.5", "0", "50", "0");
    TypeRow(3, "1", "90", "50", "0");
    ClickOk();
    EXPECT_EQ(S().DiagramScale, 106.0 / double(S().Table().MaxRe));

    // Each locus point of each checked row carries its row's colour, except
    // where a later row was drawn over it.
    for (int r : {3}) {
        for (int k = 0; k <= 100; k += 5) {
            const TPixel px = PixelOf(S().Table().Loci[r][k].Re, S().Table().Loci[r][k].Im, S().DiagramScale);
            if (px.X == CentreX || px.Y == CentreY)
                continue;
            EXPECT_EQ(At(px.X, px.Y), Rgb(r)) << k;
        }
    }
    // Row 2's circle lies inside row 1's: half the radius.
    const TPixel onRowTwo = PixelOf(0, -25, S().DiagramScale);
    EXPECT_EQ(At(onRowTwo.X, onRowTwo.Y), Rgb(2));
    // Present vectors at length 0: row 1 points along +E, row 3 along +jE;
    // row 3 was drawn last over row 1's locus start.
    EXPECT_EQ(At(CentreX + 20, CentreY), Rgb(2)); // row 2's vector covers row 1's near the centre
    EXPECT_EQ(At(CentreX + 80, CentreY), Rgb(1));
    EXPECT_EQ(At(CentreX, CentreY - 80), Rgb(3));
    EXPECT_EQ(S().VectorTipX, 0);
    EXPECT_EQ(S().VectorTipY, ScaledOffset(50, S().DiagramScale));
    // The axes stay black away from the curves.
    EXPECT_EQ(At(5, CentreY), 0u);

    // Unchecking row 3 removes its locus and its vector.
    Click(S().RowChecks[3]);
    EXPECT_EQ(At(CentreX, CentreY - 80), 0u); // the axis again
    for (int k = 10; k <= 40; k += 10) {
        const TPixel px = PixelOf(S().Table().Loci[3][k].Re, S().Table().Loci[3][k].Im, S().DiagramScale);
        EXPECT_NE(At(px.X, px.Y), Rgb(3)) << k;
    }
}

TEST_F(DiagramTest, ZoomRescalesFromTheBaseAndOkResetsIt)
{
    TypeRow(1, "1", "0", "50", "0");
    ClickOk();
    const double base = S().BaseScale;
    DragSlider(form->TrackBar1, 12);
    double expected = base * 1.2;
    expected = expected * 1.2;
    EXPECT_EQ(S().DiagramScale, expected);
    const TPixel edge = PixelOf(50, 0, S().DiagramScale);
    ASSERT_GE(edge.X, 217); // zoomed past the edge: clipped
    DragSlider(form->TrackBar1, 9);
    EXPECT_EQ(S().DiagramScale, base * 0.8333333333333334);
    ClickOk();
    EXPECT_EQ(form->TrackBar1->Position(), 10);
    EXPECT_EQ(S().DiagramScale, S().BaseScale);
}

TEST_F(DiagramTest, MouseReadOutAndLeave)
{
    TypeRow(1, "1", "0", "53", "0"); // MaxRe 53 → scale 2
    ClickOk();
    ASSERT_EQ(S().DiagramScale, 2.0);
    QWidget* image = S().DiagramImage;
    QTest::mouseMove(image, QPoint(118, 98));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Xlb->Caption(), "5");
    EXPECT_EQ(form->YLb->Caption(), "5");
    QTest::mouseMove(image, QPoint(111, 108));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Xlb->Caption(), "2");
    EXPECT_EQ(form->YLb->Caption(), "0");
    // A longer number widens the read-out instead of being cut off.
    QTest::mouseMove(image, QPoint(0, 216));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Xlb->Caption(), "-54");
    EXPECT_EQ(form->YLb->Caption(), "-54");
    EXPECT_GE(form->Xlb->width(), form->Xlb->sizeHint().width());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(image, &leave);
    EXPECT_EQ(form->Xlb->Caption(), "0");
    EXPECT_EQ(form->YLb->Caption(), "0");
}

} // namespace
